#include "UciChild.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

extern char** environ;

UciChild::UciChild(const std::string& path) {
  std::array<int, 2> input{};
  std::array<int, 2> output{};
  if (access(path.c_str(), X_OK) != 0 || pipe(input.data()) != 0) return;
  if (pipe(output.data()) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  for (const int fd : {input[0], input[1], output[0], output[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::string program = path;
  std::array<char*, 2> args = {program.data(), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  if (spawned != 0) {
    close(input[1]);
    close(output[0]);
    return;
  }
  // A child that dies must give the caller a failed write, not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  _pid = pid;
  _toChild = fdopen(input[1], "w");
  _fromChild = fdopen(output[0], "r");
}

UciChild::~UciChild() {
  if (_toChild != nullptr) {
    std::fputs("quit\n", _toChild);
    std::fclose(_toChild);
  }
  if (_fromChild != nullptr) std::fclose(_fromChild);
  if (_pid > 0) waitpid(_pid, nullptr, 0);
}

bool UciChild::send(const std::string& text) {
  if (_toChild == nullptr) return false;
  return std::fputs(text.c_str(), _toChild) >= 0 && std::fflush(_toChild) == 0;
}

bool UciChild::readUntil(const std::function<bool(const std::string&)>& onLine) {
  if (_fromChild == nullptr) return false;
  std::string line;
  for (int c = std::fgetc(_fromChild); c != EOF; c = std::fgetc(_fromChild)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (onLine(line)) return true;
    line.clear();
  }
  return false;
}
