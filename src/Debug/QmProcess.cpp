/*
 * Runs a child process and passes on its output lines by one of two routes: into a queue for the
 * readLine() calls or, after startAsyncListener(), to onNewLine. The mutex guards the queue and
 * the flags that the child's callbacks share with the readers.
 */
#include "Debug/QmProcess.h"

#include <sstream>
#include <vector>

QmProcess::~QmProcess() {
  _process.reset();
}

bool QmProcess::start(const std::string& path, const std::string& arguments) {
  platform::ChildProcess::Options options;
  options.argv.push_back(path);
  // Arguments are split at white space and quotes have no effect, so no single argument can
  // contain a space; the path is kept whole.
  std::istringstream words(arguments);
  for (std::string word; words >> word;) options.argv.push_back(word);
  options.onStdoutLine = [this](std::string_view line) { onLine(line); };
  options.onExit = [this](const platform::ExitStatus&) {
    // Wakes blocked readers, which would otherwise wait forever for a line.
    std::lock_guard lock(_mutex);
    _ended = true;
    _lineArrived.notify_all();
  };
  _process = platform::ChildProcess::start(std::move(options));
  return _process != nullptr;
}

bool QmProcess::write(const std::string& str) {
  return _process && _process->writeLine(str);
}

void QmProcess::onLine(std::string_view line) {
  LineCallback listener;
  {
    std::lock_guard lock(_mutex);
    if (!_listening) {
      _lines.emplace_back(line);
      _lineArrived.notify_all();
      return;
    }
    // Copied under the lock but called after it is released, so the listener can use this object
    // without deadlock.
    listener = onNewLine;
  }
  if (listener && !line.empty()) listener(std::string(line));
}

// An empty result may mean no process, a timeout, the end of output or a truly empty line. Lines
// queued before the exit are still handed out.
std::string QmProcess::waitLine(std::chrono::milliseconds timeout, bool forever) {
  if (!_process) return {};
  std::unique_lock lock(_mutex);
  const auto ready = [&] { return !_lines.empty() || _ended; };
  if (forever) {
    _lineArrived.wait(lock, ready);
  } else if (!_lineArrived.wait_for(lock, timeout, ready)) {
    return {};
  }
  if (_lines.empty()) return {};
  std::string line = std::move(_lines.front());
  _lines.pop_front();
  return line;
}

std::string QmProcess::readLine() {
  return waitLine(std::chrono::milliseconds(0), true);
}

std::string QmProcess::readLine(int timeoutMs) {
  return waitLine(std::chrono::milliseconds(timeoutMs), false);
}

std::future<std::string> QmProcess::readLineAsync() {
  return std::async(std::launch::async, [this] { return readLine(); });
}

std::future<std::string> QmProcess::write(const std::string& line, const std::string& answerStartsWith) {
  write(line);
  return std::async(std::launch::async, [this, answerStartsWith] {
    while (true) {
      // Lines that do not start with the wanted text are consumed and lost.
      std::string answer = readLine();
      if (answer.rfind(answerStartsWith, 0) == 0) return answer;
      std::lock_guard lock(_mutex);
      if (_ended && _lines.empty()) return std::string();
    }
  });
}

// Lines already queued stay there for readLine(); the listener gets only later ones.
void QmProcess::startAsyncListener() {
  std::lock_guard lock(_mutex);
  _listening = true;
}

std::string QmProcess::joinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}
