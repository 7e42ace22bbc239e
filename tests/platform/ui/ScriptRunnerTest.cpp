/*
 * Plays whole scripts against a small screen and checks what they do to it, what they report and
 * when they end. The runner does its work as frames pass, so each test builds one, steps frames
 * until it has ended, and then asks conclude() for the exit status, 0 or 1. Screenshots, languages
 * and window sizes go to fake hooks that record or refuse the request. Scripts come from a string
 * or from a pipe that is written to while frames run. An interactive runner answers on one stream
 * and carries on after a failed command, while the other kind stops and reports on the error
 * stream.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../TempFolder.h"
#include "UiTestSupport.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScriptRunner.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// A screen with a button that reveals "Done", an input field, a drag source and a drop target, an
// object that appears after 20 frames and one off screen.
class ScriptRunnerTest : public UiTest {
 protected:
  ScriptRunnerTest() {
    GameObject& screen = canvas("Screen");
    GameObject& button = box(screen, "PlayButton", {100, 100, 300, 100}).gameObject();
    box(button, "Label", {0, 0, 300, 100}, false).gameObject().addComponent<Text>().setText("Play");
    // The handler reads done_ when the click comes, so it may be subscribed before done_ is set
    // below.
    button.addComponent<Button>().onClick().subscribe([this] {
      ++clicks_;
      done_->setActive(true);
    });
    done_ = &box(screen, "Done", {500, 100, 100, 100}).gameObject();
    done_->setActive(false);

    // The field shows what is typed through its child "Typed", which is how a script can check
    // input with a plain expect.
    GameObject& field = box(screen, "Field", {100, 300, 600, 100}).gameObject();
    field.addComponent<InputField>().textComponent =
        &box(field, "Typed", {0, 0, 600, 100}, false).gameObject().addComponent<Text>();

    box(screen, "Source", {100, 600, 100, 100})
        .gameObject()
        .addComponent<testing::Probe>(&pointer_, "Source");
    box(screen, "Sink", {600, 900, 100, 100}).gameObject().addComponent<testing::Probe>(&pointer_, "Sink");
    late_ = &box(screen, "Late", {100, 1200, 100, 100}).gameObject();
    late_->setActive(false);
    box(screen, "Far", {1500, 100, 100, 100});
    // The count starts with the fixture and is never reset, so frames of earlier play() calls in
    // the same test also bring the 20th frame nearer.
    runtime_.addFrameHook(Runtime::Phase::Layout, [this] {
      if (++framesRun_ == 20) late_->setActive(true);
    });
  }

  struct Played {
    int status;
    std::string answers;
    std::string errors;
  };

  // Runs a script to its end and gathers the outcome. The frame limit keeps a script that never
  // ends from hanging the test. The screen, the counters and the recorded events carry over from
  // one call to the next within a test.
  Played play(ScriptSource source, bool interactive = false, int maxFrames = 2000) {
    std::ostringstream answers, errors;
    ScriptRunner runner(runtime_, ui_, std::move(source), interactive, hooks_, {answers, errors});
    for (int i = 0; i < maxFrames && !runner.ended(); ++i) frame();
    // conclude() has to run before the streams are read, since it can still write an error. The
    // braces guarantee that order: initializers in a braced list are evaluated from left to right.
    return {runner.conclude(), answers.str(), errors.str()};
  }
  Played play(const std::string& script, bool interactive = false) {
    return play(ScriptSource::fromText(script), interactive);
  }

  int clicks_ = 0;
  int framesRun_ = 0;
  std::vector<std::string> pointer_;  // what Source and Sink were told
  GameObject* done_ = nullptr;
  GameObject* late_ = nullptr;
  std::vector<std::string> shots_;
  std::vector<std::string> languages_;
  // The fakes are in the order shot, language, resize. The first answers with a bool, and any path
  // containing "refused" fails; the other two answer with the text of the error, which the runner
  // puts after the line number.
  ScriptRunner::Hooks hooks_{[this](const std::string& path) {
                               shots_.push_back(path);
                               return path.find("refused") == std::string::npos;
                             },
                             [this](const std::string& id) -> std::string {
                               languages_.push_back(id);
                               return id == "fr" ? "" : "no language has the id '" + id + "'";
                             },
                             [this](int width, int height) -> std::string {
                               // The refusal comes before the size is set, so a width of 5000
                               // leaves the screen as it was.
                               if (width > 4000) return "too wide";
                               ui_.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
                               return "";
                             }};
};

TEST_F(ScriptRunnerTest, TapsDragsTextAndKeysTakeThePointerAndKeyboardPath) {
  // "Play" is the text of the label, not the name of an object, so this also covers finding a
  // target by what it shows. The expect-not at the start proves that Done appears because of the
  // tap.
  const Played played = play(
      "expect-not Done\n"
      "tap Play\n"
      "expect Done\n"
      "tap Field\n"
      "type abc\n"
      "key backspace\n"
      "expect ab\n"
      "drag Source Sink\n"
      "until Late\n");
  EXPECT_EQ(played.errors, "");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(clicks_, 1);
  // The pointer leaves the source on its first move; drag events come one a move (repeats folded).
  std::vector<std::string> events;
  // The number of moves in a drag should not matter here, so a drag event equal to the one just
  // kept is dropped. Source:drag still appears twice in the result because Sink:enter stands
  // between the two runs.
  for (const std::string& event : pointer_) {
    if (event.ends_with(":drag") && !events.empty() && events.back() == event) continue;
    events.push_back(event);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"Source:enter", "Source:down", "Source:exit", "Source:begin",
                                              "Source:drag", "Sink:enter", "Source:drag", "Source:up",
                                              "Sink:drop", "Source:end"}))
      << "no click: the press became a drag";
  EXPECT_GE(framesRun_, 20) << "until waited for the late object";
  EXPECT_TRUE(runtime_.quitRequested()) << "the program ends with its script";
}

TEST_F(ScriptRunnerTest, AFailureNamesItsLineAndEndsTheScript) {
  struct Case {
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"wait 1\nfrobnicate\ntap Play\n", "line 2: unknown command 'frobnicate'\n"},
      {"\n# a note\nexpect Nothing\ntap Play\n", "line 3: nothing is named or shows \"Nothing\"\n"},
      {"until Late 5\ntap Play\n", "line 1: not there after 5 frames: /Screen/Late is inactive\n"},
      {"tap Far\ntap Play\n", "line 1: /Screen/Far is off screen\n"},
      {"expect-not Play\n", "line 1: /Screen/PlayButton/Label is on screen\n"},
      {"drag Play PlayButton\n", "line 1: Play and PlayButton are too close for a drag\n"},
      {"language xx\ntap Play\n", "line 1: no language has the id 'xx'\n"},
      {"shot refused.png\n", "line 1: cannot write the screenshot refused.png\n"},
      {"shot /dev/null/sub/a.png\n", "line 1: cannot make the folder /dev/null/sub: "},
      {"dump /dev/null/screen.txt\n", "line 1: cannot write the dump /dev/null/screen.txt\n"},
      {"tap \"Play\n", "line 1: unclosed quote\n"},
      {"resize 5000 700\ntap Play\n", "line 1: too wide\n"},
  };
  for (const Case& c : cases) {
    const Played played = play(c.script);
    EXPECT_EQ(played.status, 1) << c.script;
    // rfind from position 0 tests for a prefix. The row about making a folder needs this, because
    // the reason that follows the colon comes from the system.
    EXPECT_EQ(played.errors.rfind(c.error, 0), 0u) << c.script << " said: " << played.errors;
    EXPECT_EQ(played.answers, "") << c.script;
  }
  EXPECT_EQ(clicks_, 0) << "no line after a failure runs";
}

TEST_F(ScriptRunnerTest, WaitCountsFramesAndSleepRealTime) {
  EXPECT_EQ(play("wait 10\n").status, 0);
  EXPECT_EQ(framesRun_, 11) << "ten frames passed, the eleventh ends the script";

  // play() is not used here because it steps frames without a pause and could use up its 2000
  // frames before 30 milliseconds have passed. This loop sleeps a millisecond a frame and gives up
  // after ten seconds.
  std::ostringstream answers, errors;
  ScriptRunner runner(runtime_, ui_, ScriptSource::fromText("sleep 30\n"), false, hooks_, {answers, errors});
  const auto start = std::chrono::steady_clock::now();
  const int before = framesRun_;
  while (!runner.ended() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(runner.conclude(), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_GT(framesRun_, before + 1) << "frames go on while it sleeps";
}

TEST_F(ScriptRunnerTest, ShotsAndLanguagesGoThroughTheProgramsHooks) {
  platform::testing::TempFolder folder;
  // The fake shot hook only records the path and creates nothing, so a "pictures" folder found
  // afterwards was made by the runner.
  const std::string shot = (folder.path() / "pictures" / "menu.png").string();
  EXPECT_EQ(play("language fr\nshot " + shot + "\n").errors, "");
  EXPECT_EQ(languages_, std::vector<std::string>{"fr"});
  EXPECT_EQ(shots_, std::vector<std::string>{shot});
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "pictures")) << "the folder is made for it";

  const std::string dump = (folder.path() / "screen.txt").string();
  EXPECT_EQ(play("dump " + dump + "\n").status, 0);
  std::ifstream in(dump);
  // The empty braces make the end-of-stream iterator, so this reads the whole file.
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  // A dump has one row for each object listed: its path, tap or no-tap, and its text in quotes,
  // separated by tabs.
  EXPECT_NE(written.find("/Screen/PlayButton/Label\ttap\t\"Play\"\n"), std::string::npos) << written;
}

TEST_F(ScriptRunnerTest, InteractivelyEveryCommandIsAnsweredAndAFailureDoesNotEndIt) {
  const Played played = play("expect Play\nbogus\ndump -\nexpect Nothing\n\ntap Play\n", true);
  EXPECT_EQ(played.status, 1) << "a command failed";
  EXPECT_EQ(played.errors, "");
  const std::string dumped = "/Screen/PlayButton/Label\ttap\t\"Play\"\n";
  const size_t dump = played.answers.find(dumped);
  ASSERT_NE(dump, std::string::npos) << played.answers;
  // The rows before the label's show that parents are listed ahead of their children, and that
  // answers come in script order.
  EXPECT_EQ(played.answers.substr(0, dump),
            "ok\nerror 2: unknown command 'bogus'\n/Screen\tno-tap\t\"\"\n"
            "/Screen/PlayButton\ttap\t\"\"\n");
  EXPECT_NE(played.answers.find("\nok\nerror 4: nothing is named or shows \"Nothing\"\nok\n", dump),
            std::string::npos)
      << played.answers;
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ScriptRunnerTest, CommandsFromAPipeRunAsTheyAreWritten) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  std::ostringstream answers, errors;
  ScriptRunner runner(runtime_, ui_, ScriptSource::fromDescriptor(pipeEnds[0]), true, hooks_,
                      {answers, errors});
  // A failed ASSERT in this lambda leaves only the lambda, not the test.
  auto say = [&](const std::string& text) {
    ASSERT_EQ(write(pipeEnds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  };
  // Steps frames until the answers reach a given total length, counted from the start of the
  // script, or until 100 frames have gone by.
  auto framesUntilAnswered = [&](size_t answerLength) {
    int frames = 0;
    while (answers.str().size() < answerLength && frames < 100) {
      frame();
      ++frames;
    }
    return frames;
  };
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(answers.str(), "");
  EXPECT_FALSE(runner.ended()) << "frames go on while nothing is written";

  say("tap Play\n");
  framesUntilAnswered(3);
  EXPECT_EQ(answers.str(), "ok\n");
  EXPECT_EQ(clicks_, 1);
  say("expect Do");
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(answers.str(), "ok\n") << "half a line waits for the rest";
  say("ne\nexpect Nothing\n");
  framesUntilAnswered(6);
  EXPECT_EQ(answers.str(), "ok\nok\nerror 3: nothing is named or shows \"Nothing\"\n");

  // Closing the write end gives the reader its end of file. The read end stays open until the
  // runner has concluded.
  close(pipeEnds[1]);
  for (int i = 0; i < 3 && !runner.ended(); ++i) frame();
  EXPECT_TRUE(runner.ended()) << "closing the pipe ends the script";
  EXPECT_EQ(runner.conclude(), 1);
  close(pipeEnds[0]);
}

TEST_F(ScriptRunnerTest, QuittingBeforeTheScriptEndsIsAFailureOfTheLineItWasAt) {
  std::ostringstream answers, errors;
  ScriptRunner runner(runtime_, ui_, ScriptSource::fromText("wait 1\nwait 100\ntap Play\n"), false, hooks_,
                      {answers, errors});
  for (int i = 0; i < 5; ++i) frame();
  runtime_.quit();
  EXPECT_EQ(runner.conclude(), 1);
  EXPECT_EQ(errors.str(), "line 2: the program quit before the script ended\n");
  EXPECT_EQ(clicks_, 0);
}

}  // namespace
}  // namespace platform::ui

namespace platform::ui {
namespace {

TEST_F(ScriptRunnerTest, ResizeGivesTheScreenItsSizeAndLetsTheLayoutFollow) {
  EXPECT_EQ(play("resize 1000 700\n").errors, "");
  EXPECT_EQ(ui_.screenSize(), (Vec2{1000, 700}));
  EXPECT_GE(framesRun_, 4) << "three frames pass after the new size";
  // What was on screen at the old size may be off it now.
  EXPECT_NE(play("resize 1000 40\ntap Play\n").errors.find("is off screen"), std::string::npos);

  std::ostringstream answers, errors;
  // With no resize hook the command must fail with a message, since calling an empty std::function
  // would throw.
  ScriptRunner runner(runtime_, ui_, ScriptSource::fromText("resize 800 600\n"), false,
                      {hooks_.shot, hooks_.language, nullptr}, {answers, errors});
  for (int i = 0; i < 10 && !runner.ended(); ++i) frame();
  EXPECT_EQ(runner.conclude(), 1);
  EXPECT_EQ(errors.str(), "line 1: this program cannot resize its screen\n");
}

}  // namespace
}  // namespace platform::ui
