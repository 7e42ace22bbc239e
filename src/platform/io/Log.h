#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The program's log: every line goes to standard error and, once a log file is set, to that file.
// Safe to call from any thread. Never pass secrets (tokens, ids) here.
void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);
void logLine(LogLevel level, std::string_view text);

// Runs `action`; an exception it throws is logged as an error naming `what` instead of leaving the
// caller, so one failing hook, routine or callback does not take its thread down.
template <typename Action>
void guarded(const char* what, Action&& action) {
  try {
    action();
  } catch (const std::exception& e) {
    logError(std::string(what) + " failed: " + e.what());
  } catch (...) {
    logError(std::string(what) + " failed with an unknown exception");
  }
}

// Appends to this file from now on (created with its folder when missing); an empty path stops it.
// Returns false when the file cannot be opened: logging then goes on to standard error alone.
bool setLogFile(const std::filesystem::path& path);

struct LogEntry {
  LogLevel level;
  std::string text;
};

// Test seam: while an instance exists, lines are also kept in it, and standard error is spared.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  std::vector<LogEntry> entries() const;
  bool contains(LogLevel level, std::string_view part) const;

 private:
  friend void logLine(LogLevel, std::string_view);
  ScopedLogCapture* previous_;
  std::vector<LogEntry> entries_;
};

}  // namespace platform
