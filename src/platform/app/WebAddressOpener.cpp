/*
 * Starts a separate program to show a web address and returns without waiting for it. The address
 * must first pass isPlainHttpsAddress; the opener's name is then copied under the mutex, the
 * process is spawned, and a detached thread collects its exit status. True means only that the
 * opener was started, not that a page appeared.
 */
#include "platform/app/WebAddressOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/io/Log.h"
#include "platform/net/WebAddress.h"

extern char** environ;

namespace platform {
namespace {

std::mutex openerMutex;
std::string& openerProgram() {
  static std::string program = "xdg-open";
  return program;
}

}  // namespace

void setWebAddressOpener(std::string program) {
  const std::lock_guard lock(openerMutex);
  openerProgram() = program.empty() ? "xdg-open" : std::move(program);
}

bool openWebAddress(std::string_view address) {
  if (!isPlainHttpsAddress(address)) {
    logWarning("Not opening a web address that is not a plain https address");
    return false;
  }
  // A private copy keeps the lock short, and argv needs a buffer that setWebAddressOpener cannot
  // change meanwhile.
  std::string program;
  {
    const std::lock_guard lock(openerMutex);
    program = openerProgram();
  }
  std::string argument(address);
  std::vector<char*> argv{program.data(), argument.data(), nullptr};

  // The browser gets no standard input of ours.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    logError("Could not start the web browser opener " + program + ": " + std::strerror(error));
    return false;
  }
  // Without waitpid the finished child would stay a zombie.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace platform
