/*
 * Formats each message as one timestamped line and sends it to standard error, or to the innermost
 * capture while one is active, and also to the log file when one is open. A single mutex guards
 * the descriptor, the capture pointer and the captured entries, so lines logged by different
 * threads do not mix. The shared state sits in function-local statics, built on first use, so
 * logging also works while other statics are still being initialised.
 */
#include "platform/io/Log.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/io/Files.h"
#include "platform/time/Clock.h"

namespace platform {
namespace {

std::mutex& logMutex() {
  static std::mutex mutex;
  return mutex;
}

// The log file's descriptor, -1 with none; opened by setLogFile under the lock.
int& logFile() {
  static int fd = -1;
  return fd;
}

ScopedLogCapture*& activeCapture() {
  static ScopedLogCapture* capture = nullptr;
  return capture;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

// UTC with milliseconds: 1500 ms splits into 1 s and 500 ms and gives 1970-01-01T00:00:01.500Z.
std::string timestamp() {
  const int64_t millis = unixMillisNow();
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
  // gmtime_r fills this local buffer; plain gmtime shares one between threads, and this runs
  // before logLine takes the lock.
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char withMillis[40];
  std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", text, static_cast<int>(millis % 1000));
  return withMillis;
}

}  // namespace

void logLine(LogLevel level, std::string_view text) {
  const std::string line = timestamp() + " [" + levelName(level) + "] " + std::string(text) + "\n";
  std::lock_guard lock(logMutex());
  if (ScopedLogCapture* capture = activeCapture()) {
    capture->entries_.push_back({level, std::string(text)});
  } else {
    std::fputs(line.c_str(), stderr);
  }
  if (logFile() >= 0) {
    // A line lost to a full disk is not worth stopping for; the next one is tried again.
    const ssize_t written = ::write(logFile(), line.data(), line.size());
    static_cast<void>(written);
  }
}

void logInfo(std::string_view text) {
  logLine(LogLevel::Info, text);
}
void logWarning(std::string_view text) {
  logLine(LogLevel::Warning, text);
}
void logError(std::string_view text) {
  logLine(LogLevel::Error, text);
}

bool setLogFile(const std::filesystem::path& path) {
  std::lock_guard lock(logMutex());
  if (logFile() >= 0) ::close(logFile());
  // Reset before anything can fail or return, so a closed descriptor is never written to.
  logFile() = -1;
  if (path.empty()) return true;
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::string why;
  // The lock is held here and is not recursive, so nothing called from this function may log.
  logFile() = openRegularFileForWriting(path, true, why);
  return logFile() >= 0;
}

ScopedLogCapture::ScopedLogCapture() {
  std::lock_guard lock(logMutex());
  // Captures nest like a stack: each remembers the one before it and restores it at the end, so
  // they must be destroyed in reverse order of creation.
  previous_ = activeCapture();
  activeCapture() = this;
}

ScopedLogCapture::~ScopedLogCapture() {
  std::lock_guard lock(logMutex());
  activeCapture() = previous_;
}

std::vector<LogEntry> ScopedLogCapture::entries() const {
  // Returns a copy made under the lock, since other threads may still be adding entries.
  std::lock_guard lock(logMutex());
  return entries_;
}

bool ScopedLogCapture::contains(LogLevel level, std::string_view part) const {
  std::lock_guard lock(logMutex());
  for (const LogEntry& entry : entries_) {
    if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace platform
