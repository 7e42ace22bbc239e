#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "platform/threading/ChildProcess.h"

// An external program run with its standard streams redirected, for the development harnesses. The
// program is started from an argument list, never through a shell: the arguments text is split at spaces
// and no part of it is ever interpreted.
class QmProcess {
 public:
  using LineCallback = std::function<void(const std::string&)>;

  QmProcess() = default;
  ~QmProcess();
  QmProcess(const QmProcess&) = delete;
  QmProcess& operator=(const QmProcess&) = delete;

  // `path` names the program itself (nothing is searched for); false when it cannot be started.
  bool start(const std::string& path, const std::string& arguments);
  bool isOpen() const { return _process != nullptr; }
  // Nothing: the program ends with this object.
  void stop() {}
  // One line to the program's input; false without a program or for a text with CR or LF.
  bool write(const std::string& str);
  // The next output line, waiting for it; the empty text without a program or once its output ended.
  std::string readLine();
  // The next output line, or the empty text when none comes within `timeoutMs`.
  std::string readLine(int timeoutMs);
  std::future<std::string> readLineAsync();
  // Writes the line, then reads until a line begins with `answerStartsWith`, and yields that line.
  std::future<std::string> write(const std::string& line, const std::string& answerStartsWith);
  // From now on each non-empty output line goes to onNewLine, on the process reader's thread.
  void startAsyncListener();

  LineCallback onNewLine;

  // A file or folder name joined to a folder, the Linux way.
  static std::string joinPath(const std::string& folder, const std::string& name);

 private:
  void onLine(std::string_view line);
  std::string waitLine(std::chrono::milliseconds timeout, bool forever);

  std::mutex _mutex;
  std::condition_variable _lineArrived;
  std::deque<std::string> _lines;
  bool _ended = false;
  bool _listening = false;
  std::unique_ptr<platform::ChildProcess> _process;  // last: its threads call into the members above
};

// Older path: kept only because the design keeps it; the running game never calls it. Wire no screen to it.
// The second launcher of the older design started its program through the shell; here both start it
// directly, so it is the same class.
using QmProcess2 = QmProcess;
