/*
 * Starts real child processes through ChildProcess and checks what goes in, what comes out and how
 * each one ends. Most tests run the helper program at TEST_CHILD_PATH, whose first argument picks
 * its role, and gather its output in Lines, which is locked because the callbacks come from
 * another thread. A test writes lines, waits for an expected line or for the exit, and then
 * compares. Each Lines is declared before the child that reports to it, so it is destroyed after
 * that child and its callbacks.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "platform/threading/ChildProcess.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A bound that only a hung child reaches; no result depends on how long anything takes.
constexpr auto kPatience = 20s;

// Collects the lines of one stream, as the reader thread delivers them.
class Lines {
 public:
  // The callback keeps a pointer to this object, so the Lines must neither move nor die while a
  // child can still call it. The text is copied, so it no longer depends on the buffer behind the
  // view.
  ChildProcess::LineCallback callback() {
    return [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
      changed_.notify_all();
    };
  }
  // Searches all lines gathered so far, so a line that arrived before the call counts at once.
  // Returns false when kPatience runs out.
  bool waitFor(const std::string& wanted) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] {
      for (const std::string& line : lines_) {
        if (line == wanted) return true;
      }
      return false;
    });
  }
  std::vector<std::string> all() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

// Puts the program path before args, so args[0] reaches the child as argv[1], the role. A null out
// or err leaves that callback unset.
std::unique_ptr<ChildProcess> startChild(std::vector<std::string> args, Lines* out, Lines* err = nullptr) {
  ChildProcess::Options options;
  options.argv = {TEST_CHILD_PATH};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  if (out) options.onStdoutLine = out->callback();
  if (err) options.onStderrLine = err->callback();
  std::string error;
  auto child = ChildProcess::start(std::move(options), &error);
  EXPECT_NE(child, nullptr) << error;
  return child;
}

TEST(ChildProcess, DrivesTheUciEngine) {
  Lines out;
  ChildProcess::Options options;
  options.argv = {"/usr/games/stockfish"};
  options.onStdoutLine = out.callback();
  auto engine = ChildProcess::start(std::move(options));
  ASSERT_NE(engine, nullptr);
  // Each command waits for the answer to the one before; waitFor passes over whatever else the
  // engine prints before uciok.
  ASSERT_TRUE(engine->writeLine("uci"));
  EXPECT_TRUE(out.waitFor("uciok"));
  ASSERT_TRUE(engine->writeLine("isready"));
  EXPECT_TRUE(out.waitFor("readyok"));
  engine->writeLine("quit");
  ASSERT_TRUE(engine->waitForExit(kPatience));
  EXPECT_TRUE(engine->exitStatus()->exited);
  EXPECT_EQ(engine->exitStatus()->code, 0);
}

TEST(ChildProcess, WrittenLinesComeBackInOrderOnBothStreams) {
  Lines out, err;
  auto child = startChild({"echo"}, &out, &err);
  std::vector<std::string> sent;
  for (int i = 0; i < 500; ++i) sent.push_back("line " + std::to_string(i) + std::string(i % 37, '.'));
  for (const std::string& line : sent) ASSERT_TRUE(child->writeLine(line));
  child->writeLine("exit");
  ASSERT_TRUE(child->waitForExit(kPatience));
  // Comparing everything right after the exit also requires that waitForExit returns only once the
  // last line has been delivered.
  EXPECT_EQ(out.all(), sent);
  const std::vector<std::string> errors = err.all();
  // Asserted before back(), which is undefined on an empty vector.
  ASSERT_EQ(errors.size(), sent.size());
  EXPECT_EQ(errors.back(), "err:" + sent.back());
}

TEST(ChildProcess, OutputIsSplitIntoLinesWhateverTheChunks) {
  struct Case {
    const char* role;
    std::vector<std::string> lines;
  };
  // "partial" sends "first\r\nno line end": the carriage return must go, and the unfinished rest
  // must still arrive when the stream ends. "long" sends 100,000 characters, more than the 65,536
  // bytes a Linux pipe holds by default, so its line is put together from several reads.
  const Case cases[] = {
      {"partial", {"first", "no line end"}},
      {"long", {std::string(100'000, 'x'), "after"}},
  };
  for (const Case& c : cases) {
    Lines out;
    auto child = startChild({c.role}, &out);
    ASSERT_TRUE(child->waitForExit(kPatience));
    EXPECT_EQ(out.all(), c.lines) << c.role;
  }
}

TEST(ChildProcess, ArgumentsReachTheProgramUnchanged) {
  // A shell would split, expand or run these, so they survive only if the arguments go straight to
  // the program. The empty last one must come back as an empty line.
  const std::vector<std::string> args = {"two words", "$(echo hi)", "*", "; rm -rf x", "'q'", ""};
  Lines out;
  std::vector<std::string> argv = {"args"};
  argv.insert(argv.end(), args.begin(), args.end());
  auto child = startChild(argv, &out);
  ASSERT_TRUE(child->waitForExit(kPatience));
  EXPECT_EQ(out.all(), args);
}

TEST(ChildProcess, ADeadChildIsDetectedAndWritesToItFail) {
  struct Case {
    std::vector<std::string> args;
    ExitStatus expected;
  };
  // A normal end carries its code and signal 0; a death by signal has exited false, code 0 and the
  // signal number.
  const Case cases[] = {
      {{"exit", "3"}, {true, 3, 0}},
      {{"exit", "0"}, {true, 0, 0}},
      {{"abort"}, {false, 0, SIGABRT}},
  };
  for (const Case& c : cases) {
    // Declared before the child, because onExit writes here from the reader thread until the child
    // is destroyed.
    ExitStatus reported;
    std::mutex mutex;
    ChildProcess::Options options;
    options.argv = {TEST_CHILD_PATH};
    options.argv.insert(options.argv.end(), c.args.begin(), c.args.end());
    options.onExit = [&](const ExitStatus& status) {
      std::lock_guard lock(mutex);
      reported = status;
    };
    auto child = ChildProcess::start(std::move(options));
    ASSERT_NE(child, nullptr);
    // Writes racing the death hit a closed pipe; this process must live on.
    for (int i = 0; i < 200; ++i) child->writeLine(std::string(1000, 'w'));
    ASSERT_TRUE(child->waitForExit(kPatience));
    EXPECT_FALSE(child->running());
    EXPECT_FALSE(child->writeLine("too late"));
    const ExitStatus status = *child->exitStatus();
    EXPECT_EQ(status.exited, c.expected.exited) << c.args[0];
    EXPECT_EQ(status.code, c.expected.code) << c.args[0];
    EXPECT_EQ(status.signal, c.expected.signal) << c.args[0];
    child.reset();  // joins the reader, which ran onExit
    // Read without the mutex, since after the join no other thread can write it.
    EXPECT_EQ(reported.signal, c.expected.signal);
    EXPECT_EQ(reported.code, c.expected.code);
  }
}

TEST(ChildProcess, StopEndsEvenAChildThatIgnoresItsInputAndSigterm) {
  Lines out;
  auto stubborn = startChild({"stubborn"}, &out);
  // The child prints "ready" only after it has begun to ignore SIGTERM. Stopping it earlier could
  // let SIGTERM end it, and the status would not show SIGKILL.
  ASSERT_TRUE(out.waitFor("ready"));
  const ExitStatus status = stubborn->stop(50ms);
  EXPECT_FALSE(status.exited);
  EXPECT_EQ(status.signal, SIGKILL);

  // A child that leaves at the end of its input is let go without a signal.
  auto polite = startChild({"echo"}, nullptr);
  // No "exit" line is sent, so the echo loop returns 0 only if stop() closes the child's input.
  const ExitStatus politeStatus = polite->stop(kPatience);
  EXPECT_TRUE(politeStatus.exited);
  EXPECT_EQ(politeStatus.code, 0);
}

TEST(ChildProcess, AThrowingCallbackIsLoggedAndReadingGoesOn) {
  ScopedLogCapture log;
  Lines out;
  ChildProcess::Options options;
  options.argv = {TEST_CHILD_PATH, "echo"};
  // The throw comes before forward, so "bad" never reaches out; "good" arriving shows that the
  // reader thread survived.
  options.onStdoutLine = [forward = out.callback()](std::string_view line) {
    if (line == "bad") throw std::runtime_error("callback broke");
    forward(line);
  };
  options.onExit = [](const ExitStatus&) { throw std::runtime_error("exit callback broke"); };
  auto child = ChildProcess::start(std::move(options));
  ASSERT_NE(child, nullptr);
  child->writeLine("bad");
  child->writeLine("good");
  EXPECT_TRUE(out.waitFor("good"));
  child->writeLine("exit");
  ASSERT_TRUE(child->waitForExit(kPatience));
  // Joins the reader, so the exception from onExit has been logged before the log is searched.
  child.reset();
  EXPECT_TRUE(log.contains(LogLevel::Error, "callback broke"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "exit callback broke"));
}

TEST(ChildProcess, RefusesWhatCannotBeStartedOrSent) {
  std::string error;
  ChildProcess::Options missing;
  // The path does not exist, so start must return null and name the path in the error. Empty
  // options, with no program at all, are refused too, here without an error string to fill.
  missing.argv = {"/nonexistent/program"};
  EXPECT_EQ(ChildProcess::start(std::move(missing), &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/program"), std::string::npos);
  EXPECT_EQ(ChildProcess::start(ChildProcess::Options{}), nullptr);

  Lines out;
  auto child = startChild({"echo"}, &out);
  // A line break inside the text would reach the child as two lines, so writeLine refuses it;
  // "fine" then shows that a refusal leaves the child usable.
  for (const char* bad : {"two\nlines", "carriage\rreturn", "\n"}) EXPECT_FALSE(child->writeLine(bad)) << bad;
  child->writeLine("fine");
  EXPECT_TRUE(out.waitFor("fine"));
}

}  // namespace
}  // namespace platform
