/*
 * Hands out a script line by line from one buffer, which either holds the whole text from the
 * start or is filled from a descriptor on demand. next() reads more only when the buffer has no
 * whole line, and an unfinished line stays buffered until the rest arrives or the input ends.
 */
#include "platform/ui/ScriptSource.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::ui {

// Starting as ended keeps readAvailable() from touching the descriptor -1.
ScriptSource ScriptSource::fromText(std::string text) {
  return ScriptSource(std::move(text), -1, true);
}

ScriptSource ScriptSource::fromDescriptor(int fd) {
  return ScriptSource({}, fd, false);
}

void ScriptSource::readAvailable() {
  while (!ended_) {
    pollfd ready{fd_, POLLIN, 0};
    // A timeout of 0 makes poll return at once, so read is called only when it has something to
    // report.
    const int polled = poll(&ready, 1, 0);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return;  // nothing written yet (or a failing descriptor, seen by read below next time)
    char chunk[4096];
    const ssize_t got = read(fd_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // Zero means that the writer closed its end; a read error ends the script the same way.
    if (got <= 0) {
      ended_ = true;
      return;
    }
    buffer_.append(chunk, static_cast<size_t>(got));
    if (buffer_.find('\n') != std::string::npos) return;
  }
}

ScriptSource::Next ScriptSource::next(std::string& line) {
  size_t end = buffer_.find('\n');
  if (end == std::string::npos) {
    readAvailable();
    end = buffer_.find('\n');
  }
  if (end == std::string::npos) {
    if (!ended_) return Next::Waiting;
    if (buffer_.empty()) return Next::Ended;
    end = buffer_.size();  // a last line without a line break
  }
  line = buffer_.substr(0, end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  buffer_.erase(0, std::min(end + 1, buffer_.size()));
  return Next::Line;
}

}  // namespace platform::ui
