#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "platform/threading/ChildProcess.h"

namespace {

using namespace std::chrono_literals;

// The program without a display, driven through its standard input as another program would: one
// command written, its answer read, then the next.
class ScriptMode : public ::testing::Test {
 protected:
  void SetUp() override {
    // Leaks are not checked in the child: see the program's own test.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  }

  void start(const std::vector<std::string>& arguments) {
    platform::ChildProcess::Options options;
    options.argv = {CHESSGAME_PROGRAM};
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.onStdoutLine = [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
      arrived_.notify_all();
    };
    options.onStderrLine = [this](std::string_view line) {
      std::lock_guard lock(mutex_);
      errors_ += std::string(line) + "\n";
    };
    std::string why;
    child_ = platform::ChildProcess::start(std::move(options), &why);
    ASSERT_TRUE(child_) << why;
  }

  // The next line the program writes, or "(none)" when none comes in time.
  std::string nextLine() {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, 60s, [this] { return !lines_.empty(); })) return "(none)";
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
  }
  // The lines up to and with the answer to one command.
  std::vector<std::string> ask(const std::string& command) {
    EXPECT_TRUE(child_->writeLine(command));
    std::vector<std::string> said;
    do {
      said.push_back(nextLine());
    } while (said.back() != "ok" && said.back().rfind("error ", 0) != 0 && said.back() != "(none)");
    return said;
  }

  platform::testing::TempFolder folder_;
  std::string data_ = (folder_.path() / "data").string();
  std::unique_ptr<platform::ChildProcess> child_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> lines_;
  std::string errors_;
};

TEST_F(ScriptMode, EachCommandFromAPipeIsAnsweredBeforeTheNext) {
  start({"--offscreen", "--gallery", "--data-dir", data_, "--script", "-"});
  EXPECT_EQ(ask("until AcceptButton 120"), std::vector<std::string>{"ok"});
  EXPECT_EQ(ask("expect Nowhere"),
            std::vector<std::string>{"error 2: nothing is named or shows \"Nowhere\""});
  EXPECT_EQ(ask("frobnicate"), std::vector<std::string>{"error 3: unknown command 'frobnicate'"});
  EXPECT_EQ(ask("tap NameField"), std::vector<std::string>{"ok"});
  EXPECT_EQ(ask("type Ada"), std::vector<std::string>{"ok"});

  const std::vector<std::string> dump = ask("dump -");
  ASSERT_GE(dump.size(), 2u);
  EXPECT_EQ(dump.back(), "ok") << "the dump comes before the answer";
  bool typed = false;
  for (const std::string& line : dump)
    typed = typed || (line.find("/NameField/") != std::string::npos && line.ends_with("\t\"Ada\""));
  EXPECT_TRUE(typed) << "the typed name is on screen";

  child_->closeInput();
  ASSERT_TRUE(child_->waitForExit(60s));
  EXPECT_EQ(child_->exitStatus()->code, 1) << "two commands failed\n" << errors_;
}

TEST_F(ScriptMode, AScriptThatCannotBeReadStopsAtOnce) {
  start({"--offscreen", "--data-dir", data_, "--script", (folder_.path() / "absent.script").string()});
  ASSERT_TRUE(child_->waitForExit(60s));
  EXPECT_EQ(child_->exitStatus()->code, 2);
  EXPECT_NE(errors_.find("Cannot read the script"), std::string::npos) << errors_;
}

}  // namespace
