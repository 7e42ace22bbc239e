#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <sys/types.h>

// A UCI engine started as a child process with pipes on its standard input and output (no shell).
class UciChild {
 public:
  // Starts the program; isRunning() tells whether it could be started.
  explicit UciChild(const std::string& path);
  ~UciChild();
  UciChild(const UciChild&) = delete;
  UciChild& operator=(const UciChild&) = delete;

  bool isRunning() const { return _pid > 0; }
  // Sends text as it stands (the caller ends each command with a line feed).
  bool send(const std::string& text);
  // Reads lines, handing each to `onLine`, until `onLine` returns true; false at the end of the output.
  bool readUntil(const std::function<bool(const std::string&)>& onLine);

 private:
  pid_t _pid = -1;
  std::FILE* _toChild = nullptr;
  std::FILE* _fromChild = nullptr;
};
