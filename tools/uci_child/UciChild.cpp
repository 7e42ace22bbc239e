/*
 * A callback from the child process queues each stdout line, and readUntil takes them out on the
 * caller's side; the exit callback closes the queue so that a waiting read can end.
 */
#include "UciChild.h"

#include <string_view>

UciChild::UciChild(const std::string& path) {
  platform::ChildProcess::Options options;
  options.argv = {path};
  options.onStdoutLine = [this](std::string_view line) { _lines.push(std::string(line)); };
  options.onExit = [this](const platform::ExitStatus&) { _lines.close(); };
  _process = platform::ChildProcess::start(std::move(options));
}

bool UciChild::send(const std::string& text) {
  if (!_process) return false;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find('\n', begin);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    if (!_process->writeLine(std::string_view(text).substr(begin, stop - begin))) return false;
    // For "a\nb", begin goes 0, 2, 4, past the size of 3, which ends the loop.
    begin = stop + 1;
  }
  return true;
}

bool UciChild::readUntil(const std::function<bool(const std::string&)>& onLine) {
  if (!_process) return false;
  while (const std::optional<std::string> line = _lines.waitPop()) {
    // Lines after the accepted one stay queued for the next call.
    if (onLine(*line)) return true;
  }
  return false;
}
