#pragma once

#include <string>

namespace platform::ui {

// The lines of a UI script: all of a text at once, or those of a file descriptor (standard input) as
// they are written, read without blocking so that frames go on while the writer thinks.
class ScriptSource {
 public:
  enum class Next { Line, Waiting, Ended };

  static ScriptSource fromText(std::string text);
  // The descriptor stays open; its writer ends the script by closing it.
  static ScriptSource fromDescriptor(int fd);

  // The next whole line (without its line break) when one is there.
  Next next(std::string& line);
  // The descriptor whose lines are read as they come; -1 for a whole text.
  int descriptor() const { return fd_; }

 private:
  ScriptSource(std::string text, int fd, bool ended) : buffer_(std::move(text)), fd_(fd), ended_(ended) {}
  void readAvailable();

  std::string buffer_;
  int fd_ = -1;
  bool ended_ = true;
};

}  // namespace platform::ui
