/*
 * Runs the real program as a child process without a display and checks its script mode from
 * outside. One test sends commands through standard input and reads each answer before sending the
 * next; the other names a script file that does not exist. Both end by checking the exit code.
 */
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
#include "ScriptPipe.h"
#include "platform/threading/ChildProcess.h"

namespace {

using namespace std::chrono_literals;

// The program without a display, driven through its standard input.
class ScriptMode : public ::testing::Test {
 protected:
  // The child inherits this environment, so it must be set before start().
  void SetUp() override {
    // Leaks are not checked in the child: see the program's own test.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  }

  void start(const std::vector<std::string>& arguments) { pipe_.start(arguments); }
  std::vector<std::string> ask(const std::string& command) { return pipe_.ask(command); }

  // The order matters: data_ is built from folder_, and the two references bind to members of
  // pipe_. On destruction pipe_ goes before folder_, so the child is stopped while its folder
  // object still exists.
  platform::testing::TempFolder folder_;
  std::string data_ = (folder_.path() / "data").string();
  ScriptPipe pipe_;
  std::unique_ptr<platform::ChildProcess>& child_ = pipe_.child;
  std::string& errors_ = pipe_.errors;
};

TEST_F(ScriptMode, EachCommandFromAPipeIsAnsweredBeforeTheNext) {
  start({"--offscreen", "--gallery", "--data-dir", data_, "--script", "-"});
  EXPECT_EQ(ask("until AcceptButton 120"), std::vector<std::string>{"ok"});
  // The number in an error is the command's place in the script: this is the second command and
  // the unknown one below is the third.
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

  // Closing the input ends the script, and the program then exits by itself. Failed commands do
  // not stop it earlier; they show in the exit code.
  child_->closeInput();
  ASSERT_TRUE(child_->waitForExit(60s));
  EXPECT_EQ(child_->exitStatus()->code, 1) << "two commands failed\n" << errors_;
}

TEST_F(ScriptMode, AScriptThatCannotBeReadStopsAtOnce) {
  start({"--offscreen", "--data-dir", data_, "--script", (folder_.path() / "absent.script").string()});
  ASSERT_TRUE(child_->waitForExit(60s));
  // An unreadable script gives 2, distinct from the 1 given for failed commands.
  EXPECT_EQ(child_->exitStatus()->code, 2);
  EXPECT_NE(errors_.find("Cannot read the script"), std::string::npos) << errors_;
}

}  // namespace
