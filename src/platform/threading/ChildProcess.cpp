/*
 * Spawns a program over three pipes, then leaves the work to two threads: one writes queued lines
 * to the child, the other polls both outputs and splits them into lines. The reading thread also
 * collects the exit: it closes the write queue, which lets the writing thread finish, then
 * publishes the status under mutex_ and wakes whoever sits in waitForExit. stop() builds on that
 * wait, and the destructor on stop(), before it joins both threads.
 */
#include "platform/threading/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>

#include "platform/io/Log.h"

extern char** environ;

namespace platform {
namespace {

// The setting holds for the whole process. A write to a pipe without a reader then fails with
// EPIPE, which writeLoop handles as an error.
void ignoreSigpipeOnce() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// Resetting to -1 makes a second call harmless, so the destructor may close what writeLoop has
// already closed.
void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Splits a byte stream into lines; a lone CR before the LF is dropped, so CRLF output reads the same.
class LineSplitter {
 public:
  explicit LineSplitter(const ChildProcess::LineCallback& callback) : callback_(callback) {}

  // Chunks may end anywhere: "ab\ncd" delivers "ab" and keeps "cd", and a following "e\n" delivers
  // "cde". The delivered lines are erased only after the loop, because the views handed out point
  // into pending_.
  void feed(const char* data, size_t size) {
    pending_.append(data, size);
    size_t start = 0;
    for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
      deliver(std::string_view(pending_).substr(start, end - start));
    }
    pending_.erase(0, start);
  }

  // The stream ended: a last line without a line end still counts.
  void finish() {
    if (!pending_.empty()) deliver(pending_);
    pending_.clear();
  }

 private:
  void deliver(std::string_view line) {
    // Checked on the complete line, so a CR and LF that arrive in separate reads are still
    // recognised.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (callback_) guarded("A line callback of a child process", [&] { callback_(line); });
  }

  // Only a reference: the function lives in options_, which outlasts the readLoop call that owns
  // the splitter.
  const ChildProcess::LineCallback& callback_;
  std::string pending_;
};

// si_status is the exit code after CLD_EXITED and otherwise, for a child that was killed, the
// signal number.
ExitStatus decodeWaitStatus(const siginfo_t& info) {
  ExitStatus status;
  if (info.si_code == CLD_EXITED) {
    status.exited = true;
    status.code = info.si_status;
  } else {
    status.signal = info.si_status;
  }
  return status;
}

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(Options options, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<ChildProcess> {
    if (error) *error = why;
    return nullptr;
  };
  if (options.argv.empty() || options.argv.front().empty()) return fail("no program given");
  ignoreSigpipeOnce();

  // Close-on-exec everywhere, so other children started meanwhile inherit none of these ends;
  // the dup2 onto 0, 1 and 2 in the child clears the flag there.
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0) return fail(std::strerror(errno));
  if (pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]), ::close(in[1]);
    return fail(std::strerror(errno));
  }
  if (pipe2(err, O_CLOEXEC) != 0) {
    ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
    return fail(std::strerror(errno));
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  // We ignore SIGPIPE; the child should not inherit that.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  // These pointers lead into the strings of options, so options may be moved from only after the
  // spawn.
  for (std::string& arg : options.argv) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int spawnError = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  // Whether or not the spawn worked, the parent now gives up its copies of the child's ends. If
  // out[1] or err[1] stayed open here, readLoop would never see the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (spawnError != 0) {
    ::close(in[1]), ::close(out[0]), ::close(err[0]);
    return fail(options.argv.front() + ": " + std::strerror(spawnError));
  }

  std::unique_ptr<ChildProcess> child(new ChildProcess());
  child->options_ = std::move(options);
  child->pid_ = pid;
  child->stdinFd_ = in[1];
  child->stdoutFd_ = out[0];
  child->stderrFd_ = err[0];
  // The threads start last, since they use the options, pid and descriptors set above.
  child->reader_ = std::thread([raw = child.get()] { raw->readLoop(); });
  child->writer_ = std::thread([raw = child.get()] { raw->writeLoop(); });
  return child;
}

ChildProcess::~ChildProcess() {
  stop();
  // stop() can return while onExit is still running on the reader thread; the join waits for it.
  if (reader_.joinable()) reader_.join();
  if (writer_.joinable()) writer_.join();
  closeFd(stdinFd_);
}

bool ChildProcess::writeLine(std::string_view line) {
  if (line.find_first_of("\r\n") != std::string_view::npos) return false;
  std::string framed(line);
  framed.push_back('\n');
  return writes_.push(std::move(framed));
}

void ChildProcess::closeInput() {
  writes_.close();
}

void ChildProcess::writeLoop() {
  bool broken = false;
  while (std::optional<std::string> text = writes_.waitPop()) {
    // After the child stopped reading, the rest of the queue is drained and dropped.
    size_t sent = 0;
    while (!broken && sent < text->size()) {
      // A pipe may take only part of a line, so the loop goes on from sent; an interrupted write
      // is tried again.
      const ssize_t n = ::write(stdinFd_, text->data() + sent, text->size() - sent);
      if (n > 0) {
        sent += static_cast<size_t>(n);
      } else if (n < 0 && errno != EINTR) {
        broken = true;
      }
    }
  }
  // Reached once the queue is closed and empty. Closing the descriptor is what gives the child its
  // end of input.
  std::lock_guard lock(mutex_);
  closeFd(stdinFd_);
}

void ChildProcess::readLoop() {
  LineSplitter outLines(options_.onStdoutLine);
  LineSplitter errLines(options_.onStderrLine);
  pollfd fds[2] = {{stdoutFd_, POLLIN, 0}, {stderrFd_, POLLIN, 0}};
  LineSplitter* splitters[2] = {&outLines, &errLines};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, not just POLLIN: a hang-up without data must reach the branch
      // that gets 0 and closes the stream.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        splitters[i]->feed(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        splitters[i]->finish();
        ::close(fds[i].fd);
        // poll skips negative descriptors, so the other stream can be read on alone.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  stdoutFd_ = stderrFd_ = -1;

  // Wait without reaping first: until we reap, the pid cannot be reused, so stop() may signal it safely.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  // Nothing more can be sent; refused from before anyone learns of the exit.
  writes_.close();
  {
    // Reaping and setting reaped_ share one lock with signalChild, which therefore never signals a
    // pid that has been given back.
    std::lock_guard lock(mutex_);
    status_ = decodeWaitStatus(info);
    int ignored = 0;
    while (waitpid(pid_, &ignored, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    exited_.store(true);
  }
  // Waiters are woken before onExit runs, so waitForExit may return true before that callback is
  // done.
  exitedChanged_.notify_all();
  if (options_.onExit) guarded("The exit callback of a child process", [&] { options_.onExit(*status_); });
}

std::optional<ExitStatus> ChildProcess::exitStatus() const {
  std::lock_guard lock(mutex_);
  return status_;
}

bool ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Testing reaped_ makes a call after the exit return at once and spurious wake-ups harmless.
  return exitedChanged_.wait_for(lock, timeout, [&] { return reaped_; });
}

void ChildProcess::signalChild(int signal) {
  std::lock_guard lock(mutex_);
  if (!reaped_) ::kill(pid_, signal);
}

// With a grace of 1000 ms, a child that ignores everything gets SIGTERM after about one second and
// SIGKILL after two. For a child already reaped, the first wait returns at once and no signal is
// sent.
ExitStatus ChildProcess::stop(std::chrono::milliseconds grace) {
  closeInput();
  if (!waitForExit(grace)) {
    signalChild(SIGTERM);
    if (!waitForExit(grace)) {
      signalChild(SIGKILL);
      waitForExit(std::chrono::hours(24));
    }
  }
  return *exitStatus();
}

}  // namespace platform
