#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/threading/ConcurrentQueue.h"

namespace platform {

// How a child process ended.
struct ExitStatus {
  bool exited = false;  // ended by returning or calling exit; `code` holds the status
  int code = 0;
  int signal = 0;  // the signal that killed it, when not exited
};

// A program run as a child process with its three standard streams piped to us. It is started with
// posix_spawn from an argument array, never through a shell, so no argument is ever reinterpreted.
//
// Output lines (without the line end) reach the callbacks on the reader thread, in order; once both
// output streams have ended and the child is gone, onExit runs on that thread too. Lines written are
// queued and sent in order by a writer thread, so writing never blocks the caller. A child that dies
// only makes writes fail: SIGPIPE is ignored in this process.
class ChildProcess {
 public:
  using LineCallback = std::function<void(std::string_view line)>;
  using ExitCallback = std::function<void(const ExitStatus&)>;

  struct Options {
    std::vector<std::string> argv;  // argv[0] is the program's path; no search of PATH is made
    LineCallback onStdoutLine;
    LineCallback onStderrLine;  // stderr is read and dropped when unset
    ExitCallback onExit;
  };

  // Starts the program. Gives nullptr and an explanation in *error when it cannot be started.
  static std::unique_ptr<ChildProcess> start(Options options, std::string* error = nullptr);

  // Stops the child (stop() with the default grace) and waits for the threads. A callback must not
  // destroy its own ChildProcess.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Queues one line; the line end is added. A text with CR or LF in it would be read as several lines
  // and is refused, and so is everything after the input was closed.
  bool writeLine(std::string_view line);

  // Closes the child's standard input once the queued lines are sent.
  void closeInput();

  bool running() const { return !exited_.load(); }
  pid_t pid() const { return pid_; }
  std::optional<ExitStatus> exitStatus() const;

  // Waits until the child has ended; false when the time ran out first.
  bool waitForExit(std::chrono::milliseconds timeout);

  // Ends the child: closes its input after the queued lines and waits up to `grace` for it to leave,
  // then asks it with SIGTERM and waits `grace` again, then kills it. Returns how it ended.
  ExitStatus stop(std::chrono::milliseconds grace = std::chrono::milliseconds(1000));

 private:
  ChildProcess() = default;
  void readLoop();
  void writeLoop();
  void signalChild(int signal);

  Options options_;
  pid_t pid_ = -1;
  int stdinFd_ = -1;
  int stdoutFd_ = -1;
  int stderrFd_ = -1;
  ConcurrentQueue<std::string> writes_;
  std::thread reader_;
  std::thread writer_;

  mutable std::mutex mutex_;
  std::condition_variable exitedChanged_;
  std::atomic<bool> exited_{false};
  std::optional<ExitStatus> status_;
  bool reaped_ = false;
};

}  // namespace platform
