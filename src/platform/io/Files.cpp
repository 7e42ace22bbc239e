/*
 * Reads, appends and replaces files through POSIX descriptors, so that the kind of file can be
 * checked on the descriptor in use and data can be forced to disk. Reading and plain writing
 * accept regular files only. Appending reports its error to the caller as text, while the other
 * operations log theirs. writeFileAtomically goes through a temporary file and a rename, so a
 * reader sees either the old contents or the new.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/io/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// write may take only part of the data, so the loop goes on from where it stopped. Empty contents
// succeed without a call.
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

std::optional<std::string> readWholeFile(const fs::path& file, std::size_t maxBytes) {
  // O_NONBLOCK: opening a named pipe with no writer must not wait; the kind is checked on the open file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is an ordinary case and gives nullopt without a log line.
    if (errno != ENOENT) logWarning("Cannot read " + file.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  const auto refuse = [&](const std::string& why) -> std::optional<std::string> {
    logWarning("Cannot read " + file.string() + ": " + why);
    ::close(fd);
    return std::nullopt;
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return refuse("not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
    return refuse("larger than " + std::to_string(maxBytes) + " bytes");
  // The reported size is only a first guess; the loop below reads until the end of the file.
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  // The file may grow while it is read: one byte past the bound is enough to refuse it.
  while (true) {
    if (filled == bytes.size()) {
      if (bytes.size() > maxBytes) return refuse("larger than " + std::to_string(maxBytes) + " bytes");
      // The buffer doubles, from 4096 at least, but stops one byte past the bound. With a bound of
      // 10000, a full 10000-byte buffer grows to 10001: end of file there accepts the file, while
      // one more byte fills it and the next pass refuses it.
      bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
    }
    const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(std::strerror(errno));
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Cuts off the part of the buffer that was never filled.
  bytes.resize(filled);
  return bytes;
}

int openRegularFileForWriting(const fs::path& file, bool append, std::string& why) {
  // O_NONBLOCK: opening a named pipe with no reader fails at once instead of waiting for one; the kind is
  // checked on the open file, and the writes that follow block again as a file's do.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : O_TRUNC);
  const int fd = ::open(file.c_str(), flags, 0644);
  if (fd < 0) {
    // ENXIO is what opening a pipe with no reader gives in this mode, so it gets the same words as
    // the check below.
    why = errno == ENXIO ? "not a regular file" : std::strerror(errno);
    return -1;
  }
  struct stat status {};
  why.clear();
  if (::fstat(fd, &status) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    why = "not a regular file";
  } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    why = std::strerror(errno);
  }
  if (why.empty()) return fd;
  ::close(fd);
  return -1;
}

bool appendToFile(const fs::path& file, std::string_view contents, std::string& why) {
  const int fd = openRegularFileForWriting(file, true, why);
  if (fd < 0) return false;
  const bool written = writeAll(fd, contents);
  // Taken before close, which may overwrite errno.
  if (!written) why = std::strerror(errno);
  const bool closed = ::close(fd) == 0;
  // A failed close can report a late write error, but it must not replace an earlier one.
  if (written && !closed) why = std::strerror(errno);
  return written && closed;
}

bool writeWholeFile(const fs::path& file, std::string_view contents) {
  std::string why;
  const int fd = openRegularFileForWriting(file, false, why);
  if (fd < 0) {
    logError("Cannot write " + file.string() + ": " + why);
    return false;
  }
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  // Saved because close may change errno; the message below uses it when the write or the sync
  // failed, and the current errno when only close did.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    logError("Cannot write " + file.string() + ": " + std::strerror(written ? errno : writeError));
    return false;
  }
  return true;
}

std::optional<fs::path> containedRelativePath(std::string_view name) {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  const fs::path relative(name);
  // The test goes by whole path parts: "a..b" is accepted, while "a/../b" is refused even though
  // it would stay inside.
  if (relative.empty() || relative.is_absolute() ||
      std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; })) {
    return std::nullopt;
  }
  return relative;
}

bool writeFileAtomically(const fs::path& target, std::string_view contents) {
  // Together with the process id this gives each write its own temporary name, so parallel writes
  // to one target do not share a file.
  static std::atomic<unsigned> counter{0};
  // A bare file name lies in the working folder, which is then the folder to sync.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code error;
  // The error is not looked at here, since the open below fails and logs when the folder is
  // missing.
  fs::create_directories(folder, error);
  // It lies beside the target because rename works only within one file system.
  const fs::path temporary =
      target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  // The rename carries this mode over, so the target ends up readable and writable by its owner
  // only.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    logError("Cannot write " + target.string() + ": " + std::strerror(errno));
    return false;
  }
  // The data must reach the disk before the rename, or a power cut could leave the target's name
  // on an incomplete file.
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    logError("Cannot write " + target.string() + ": " + std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself lasts only once the folder is synced.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

}  // namespace platform
