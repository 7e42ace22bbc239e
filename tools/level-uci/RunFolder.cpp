#include "RunFolder.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The pid in a run folder's name, or 0 when the name is not one.
pid_t pidOf(const std::string& name) {
  const std::string prefix = RunFolder::kPrefix;
  if (!name.starts_with(prefix)) return 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  long pid = 0;
  const auto [end, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || end == first || last - end != 7 || *end != '-' || pid <= 0) return 0;
  return static_cast<pid_t>(pid);
}

// Folders of this user's runs whose process is gone. A link or another user's entry is never followed.
void removeLeftovers(const fs::path& temporary) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
    const pid_t pid = pidOf(entry.path().filename().string());
    if (pid == 0 || pid == ::getpid()) continue;
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid())
      continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    fs::remove_all(entry.path(), error);
  }
}

sigset_t endingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

RunFolder::RunFolder() {
  const fs::path temporary = fs::temp_directory_path();
  removeLeftovers(temporary);
  std::string pattern = (temporary / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), "cannot make a folder in " + temporary.string());
  _path = pattern;
  // The signals wait for this thread alone; it removes the folder and ends the run as the signal would.
  const sigset_t signals = endingSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([folder = _path, signals] {
    int signal = 0;
    sigwait(&signals, &signal);
    // The run goes on meanwhile: a store opening at that moment makes the folder again, once. A few
    // rounds outlast that.
    std::error_code ignored;
    for (int round = 0; round < 20 && fs::exists(folder, ignored); ++round) {
      fs::remove_all(folder, ignored);
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::_Exit(128 + signal);
  }).detach();
}

RunFolder::~RunFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}
