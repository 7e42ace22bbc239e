#include "platform/io/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

#include "platform/time/Clock.h"

namespace platform {
namespace {

std::mutex& logMutex() {
  static std::mutex mutex;
  return mutex;
}

std::ofstream& logFile() {
  static std::ofstream file;
  return file;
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

std::string timestamp() {
  const int64_t millis = unixMillisNow();
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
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
  if (logFile().is_open()) {
    logFile() << line;
    logFile().flush();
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
  logFile().close();
  logFile().clear();
  if (path.empty()) return true;
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  logFile().open(path, std::ios::app);
  return logFile().is_open();
}

ScopedLogCapture::ScopedLogCapture() {
  std::lock_guard lock(logMutex());
  previous_ = activeCapture();
  activeCapture() = this;
}

ScopedLogCapture::~ScopedLogCapture() {
  std::lock_guard lock(logMutex());
  activeCapture() = previous_;
}

std::vector<LogEntry> ScopedLogCapture::entries() const {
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
