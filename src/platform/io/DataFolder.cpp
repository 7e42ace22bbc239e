#include "platform/io/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/io/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::mutex& folderMutex() {
  static std::mutex mutex;
  return mutex;
}

fs::path& chosenFolder() {
  static fs::path folder;
  return folder;
}

fs::path defaultFolder() {
  if (const char* fromEnvironment = std::getenv("CHESS_DATA_DIR"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / DataFolder::kAppName;
  }
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / DataFolder::kAppName;
}

bool writeAll(int fd, std::string_view contents) {
  size_t written = 0;
  while (written < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void DataFolder::configure(int argc, const char* const* argv) {
  const std::string_view option = "--data-dir";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == option && i + 1 < argc) {
      setPath(argv[i + 1]);
      return;
    }
    if (arg.size() > option.size() + 1 && arg.substr(0, option.size() + 1) == "--data-dir=") {
      setPath(std::string(arg.substr(option.size() + 1)));
      return;
    }
  }
}

void DataFolder::setPath(fs::path folder) {
  std::lock_guard lock(folderMutex());
  chosenFolder() = std::move(folder);
}

fs::path DataFolder::path() {
  fs::path folder;
  {
    std::lock_guard lock(folderMutex());
    folder = chosenFolder().empty() ? defaultFolder() : chosenFolder();
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) logWarning("The data folder " + folder.string() + " cannot be created: " + error.message());
  return folder;
}

std::optional<fs::path> DataFolder::file(std::string_view name) {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  const fs::path relative(name);
  if (relative.empty() ||
      std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; })) {
    return std::nullopt;
  }
  return path() / relative;
}

std::optional<std::string> DataFolder::readText(std::string_view name) {
  const auto target = file(name);
  if (!target) return std::nullopt;
  std::ifstream in(*target, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DataFolder::writeTextAtomically(std::string_view name, std::string_view contents) {
  const auto target = file(name);
  return target && writeFileAtomically(*target, contents);
}

void DataFolder::startLog() {
  constexpr uintmax_t kRotateAt = 1 << 20;
  const fs::path current = path() / "chessgame.log";
  std::error_code error;
  if (fs::exists(current, error) && fs::file_size(current, error) > kRotateAt) {
    fs::rename(current, path() / "chessgame.old.log", error);
  }
  if (!setLogFile(current)) logWarning("The log file " + current.string() + " cannot be opened");
}

bool writeFileAtomically(const fs::path& target, std::string_view contents) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  const fs::path temporary = target.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    logError("Cannot write " + target.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    logError("Cannot write " + target.string() + ": " + std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself lasts only once the folder is synced.
  const int folderFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

}  // namespace platform
