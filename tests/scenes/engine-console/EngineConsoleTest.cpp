/*
 * Works the engine console through its buttons and checks both ends: the lines written to the
 * engine and the texts on the screen. In most tests the console gets a scripted engine, whose
 * input is kept in a journal and whose answers the test sends by hand; the last test runs the
 * engines of the factory and waits for a real search. The engine factory has to be set before
 * "Start engine" is clicked, because that click creates the engine. Answers are read from the
 * screen after a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "chessapi/Fen.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "chessapi/endpoint/ScriptedEngine.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/engine-console/EngineConsole.h"

namespace {

using Lines = std::vector<std::string>;
using namespace platform;
using namespace platform::ui;

// "hh:mm:ss.fff"
bool isClockText(std::string_view text) {
  // Checks the shape alone, not whether the hours or minutes are in range. The length test comes
  // first and keeps the fixed positions valid.
  if (text.size() != 12) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Builds the pattern one character at a time: a colon at 2 and 5, a point at 8, and '0'
    // elsewhere, which stands for any digit.
    const char expected = i == 2 || i == 5 ? ':' : i == 8 ? '.' : '0';
    // The cast matters because isdigit is undefined for a negative char.
    if (expected == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != expected)
      return false;
  }
  return true;
}

// A UCI move: from and to squares, then an optional promotion letter.
bool isMoveText(std::string_view text) {
  // "e2e4" and "e7e8q" pass this step, "e7e8k" does not. The length is settled before any square
  // is read, so the indices below are in range. The null move "0000" fails the file test.
  if (text.size() != 4 &&
      !(text.size() == 5 && std::string_view("qrbn").find(text[4]) != std::string_view::npos))
    return false;
  return text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1' && text[1] <= '8' && text[2] >= 'a' &&
         text[2] <= 'h' && text[3] >= '1' && text[3] <= '8';
}

// The screen on the default window size, driven by the pointer.
class EngineConsoleTest : public platform::ui::testing::UiTest {
 protected:
  EngineConsoleTest() : screen_(scenes::EngineConsole::build(runtime_.createScene("EngineConsole"))) {
    ui_.setScreenSize({540, 960});
    frame();
  }
  // The console's engine writes to the journal until the console is gone.
  ~EngineConsoleTest() override { runtime_.destroyImmediate(console()); }

  // Swaps the console's factory for one that makes a scripted engine writing to journal_. It acts
  // on the next "Start engine", not on an engine that already runs.
  void useScriptedEngine() {
    screen_.console->createEngine = [this] {
      auto scripted = std::make_unique<ScriptedEngine>(journal_);
      // The console becomes the owner, so engine_ is a borrowed pointer, taken before the
      // unique_ptr is handed over. It must not be used after the console has let the engine go.
      engine_ = scripted.get();
      return scripted;
    };
  }
  // Finds a button by its label and taps its centre. The assertion leaves only this helper, so
  // after an unknown label the calling test records the failure and still goes on.
  void click(const std::string& label) {
    Button* button = screen_.button(label);
    ASSERT_NE(button, nullptr) << label;
    tap(centreOf(rectOf(button->gameObject())));
  }
  QmDebugUci& console() const { return *screen_.console; }
  const std::string& log() const { return console().output->text(); }

  scenes::EngineConsole screen_;
  // The scripted engine refers to this journal. Members are destroyed before the base class, so
  // the destructor above removes the console while the journal still exists.
  ScriptedEngine::Journal journal_;
  ScriptedEngine* engine_ = nullptr;
};

TEST_F(EngineConsoleTest, EveryButtonDrivesTheHandle) {
  useScriptedEngine();
  click("Start engine");
  EXPECT_EQ(journal_.written, (Lines{"uci", "setoption name Hash value 8"}));
  EXPECT_EQ(console().statusEngineLifeTime->text(), "Running");

  const std::string start = std::string("position fen ") + tarnlock::Fen::StartPosition;
  // The lines a timed search writes, after any lines expected first. timed(8000, {"stop"}) gives
  // six: the stop, the position, three strength options and "go movetime 8000".
  auto timed = [&](int millis, Lines before = {}) {
    before.insert(before.end(),
                  {start, "setoption name uci_limitstrength value true", "setoption name uci_elo value 1700",
                   "setoption name uci_limitstrength value false", "go movetime " + std::to_string(millis)});
    return before;
  };
  // A search by depth sends no Elo and only switches the strength limit off.
  auto deep = [&](int depth) {
    return Lines{start, "setoption name uci_limitstrength value false", "go depth " + std::to_string(depth)};
  };
  struct Case {
    std::string label;
    Lines written;
    std::string processing;
  };
  // The rows run in this order on one engine, and each starts from the state the one before left.
  // The scripted engine gives no answer here, so the status stays "Processing" until "Stop".
  // "Clear FEN" writes a stop and then starts an eight second search from the start position, and
  // the last two rows leave that status text as it is.
  const Case cases[] = {
      {"Go 1 s", timed(1000), "Processing"},
      {"Go 3 s", timed(3000), "Processing"},
      {"Go 8 s", timed(8000), "Processing"},
      {"Depth 5", deep(5), "Processing"},
      {"Depth 12", deep(12), "Processing"},
      {"Depth 20", deep(20), "Processing"},
      {"Stop", {"stop"}, "Not Processing"},
      {"Stop, ignore move", {"stop"}, "Not Processing"},
      {"Clear FEN", timed(8000, {"stop"}), "Processing"},
      {"Clear logs", {}, "Processing"},
      {"Stop engine", {"stop"}, "Processing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Emptied before each click, so the comparison sees only what this button wrote. "Clear logs"
    // must write nothing to the engine at all.
    journal_.written.clear();
    click(c.label);
    EXPECT_EQ(journal_.written, c.written);
    EXPECT_EQ(console().statusProcessingMove->text(), c.processing);
  }
  EXPECT_TRUE(log().empty()) << "cleared, and nothing was logged since";
  // Not a count of "stop" lines: the table expects four of those, from the two stop buttons,
  // "Clear FEN" and "Stop engine".
  EXPECT_EQ(journal_.stops, 1);
  EXPECT_EQ(console().statusEngineLifeTime->text(), "Not Running");
  // Keeps the table complete: a button added to the screen fails here until it has a row. "Start
  // engine" is let through because it was clicked before the table.
  for (const scenes::EngineConsole::Action& action : screen_.actions) {
    const bool tested = std::any_of(std::begin(cases), std::end(cases),
                                    [&](const Case& c) { return c.label == action.label; });
    EXPECT_TRUE(tested || action.label == "Start engine") << action.label << " has no case";
  }
}

TEST_F(EngineConsoleTest, AStopDeliversTheAnswerUnlessItIgnoresIt) {
  useScriptedEngine();
  click("Start engine");
  click("Depth 5");
  click("Stop");
  // The answer arrives after the stop, and the first kind of stop must still deliver it.
  engine_->send("bestmove e2e4");
  frame();
  // Six characters cover the move, the space and the bracket, and leave out the search time, which
  // varies.
  EXPECT_EQ(console().bestMoveText->text().substr(0, 6), "e2e4 (");
  click("Depth 5");
  click("Stop, ignore move");
  engine_->send("bestmove d2d4");
  frame();
  EXPECT_EQ(console().bestMoveText->text(), "");
  EXPECT_NE(log().find(": bestmove d2d4\n"), std::string::npos) << "the line itself is still logged";
}

TEST_F(EngineConsoleTest, ATypedFenIsSearchedAndOneWithALineBreakIsRefused) {
  useScriptedEngine();
  click("Start engine");
  const std::string fen = "4k3/8/8/8/8/8/4R3/4K3 b - - 0 1";
  // The tap puts the focus on the field, so the text entered next goes there.
  tap(centreOf(rectOf(console().fen->gameObject())));
  ui_.textEntered(fen);
  frame();
  journal_.written.clear();
  click("Depth 5");
  EXPECT_EQ(journal_.written.front(), "position fen " + fen);

  // Typing drops line breaks; text set on the field can still hold one.
  console().fen->setText(fen + "\ngo infinite");
  journal_.written.clear();
  click("Go 1 s");
  frame();
  // The strength options are still written, but the position and the go are held back, so nothing
  // after the line break reaches the engine as a command of its own.
  EXPECT_EQ(journal_.written,
            (Lines{"setoption name uci_limitstrength value true", "setoption name uci_elo value 1700",
                   "setoption name uci_limitstrength value false"}))
      << "no position and no go";
  // The log writes the line break as a backslash and an n, which keeps the refusal on one line.
  EXPECT_NE(log().find("FEN refused, not sent to the engine: " + fen + "\\ngo infinite\n"), std::string::npos)
      << log();
  // A refused search still ends, with the move 0000, so the screen is not left waiting for an
  // answer.
  EXPECT_EQ(console().bestMoveText->text().substr(0, 6), "0000 (");
  EXPECT_EQ(console().statusProcessingMove->text(), "Not Processing");
}

TEST_F(EngineConsoleTest, FitsTheDefaultWindowAndDraws) {
  useScriptedEngine();
  click("Start engine");
  // Sixty lines go in before anything is measured, so the layout is checked with a long log.
  for (int i = 0; i < 60; ++i)
    engine_->send("info depth " + std::to_string(i) + " score cp 20 nodes 1000 pv e2e4 e7e5");
  frame();
  const Rect screen{0, 0, 540, 960};
  // Both corners must lie within the window, and the size must exceed 20 by 10, so a widget
  // squeezed to nothing fails even though it is inside.
  auto inside = [&](const Component& widget) {
    const Rect r = rectOf(widget.gameObject()).worldBounds();
    return screen.contains(r.min()) && screen.contains(r.max()) && r.width > 20 && r.height > 10;
  };
  for (const Component* widget :
       std::vector<const Component*>{console().statusEngineLifeTime, console().statusProcessingMove,
                                     console().fen, console().bestMoveText, console().outputScrollRect}) {
    EXPECT_TRUE(inside(*widget)) << widget->gameObject().name();
  }
  for (const auto& action : screen_.actions) EXPECT_TRUE(inside(*action.button)) << action.label;
  EXPECT_GT(rectOf(console().outputScrollRect->gameObject()).worldBounds().height, 150)
      << "the log takes the room left";
  EXPECT_NEAR(console().outputScrollRect->verticalNormalizedPosition(), 0, 1e-3)
      << "the newest lines are in view";
  EXPECT_EQ(console().output->missingGlyphs(), 0);

  render::OffscreenTarget target(540, 960);
  ASSERT_TRUE(target.valid());
  ui_.setPainter(&target.painter());
  frame();
  const std::filesystem::path artefact =
      std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / "engine-console.png";
  std::filesystem::create_directories(artefact.parent_path());
  EXPECT_TRUE(target.savePng(artefact.string()));
  // The target is a local that dies at the end of this test, so the interface must stop pointing
  // at its painter first.
  ui_.setPainter(nullptr);
}

// Over each engine: a search answers through the screen, every line logged with its time stamp.
TEST_F(EngineConsoleTest, EachEngineAnswersThroughTheScreen) {
  const struct {
    const char* engine;
    EngineChoice choice;
  } engines[] = {{"first", {.useCorvane = false}}, {"second", {.useCorvane = true}}};
  for (const auto& e : engines) {
    SCOPED_TRACE(e.engine);
    // The choice is copied into the lambda, which the console keeps beyond this pass of the loop.
    console().createEngine = [choice = e.choice] { return ChessEngineFactory::Create(choice); };
    // Removes the lines of the engine before, so the stamps and searches below are looked for in
    // this engine's log alone.
    click("Clear logs");
    click("Start engine");
    ASSERT_EQ(console().statusEngineLifeTime->text(), "Running");
    click("Depth 5");
    // Polls with a frame each time, because the answer reaches the screen through frames. The
    // minute is a limit that ends the wait if no move comes. The loop relies on the move text
    // being empty once the search has begun: a move left from the first engine would end it at
    // once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (console().bestMoveText->text().empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      frame();
    }
    // The move, one space, the search time in brackets.
    const std::string& shown = console().bestMoveText->text();
    const std::size_t bracket = shown.find(" (");
    // The offsets below are counted from the bracket, so the test cannot go on without it.
    ASSERT_NE(bracket, std::string::npos) << shown;
    EXPECT_TRUE(isMoveText(std::string_view(shown).substr(0, bracket))) << shown;
    // In "e2e4 (00:00:00.123)" the space is at 4, the time starts at 6 and takes 12 characters,
    // and the closing bracket makes 19, which is 4 + 15.
    EXPECT_TRUE(isClockText(std::string_view(shown).substr(bracket + 2, 12)) &&
                shown.size() == bracket + 15 && shown.back() == ')')
        << shown;
    EXPECT_EQ(console().statusProcessingMove->text(), "Not Processing");
    std::istringstream lines(log());
    int stamped = 0;
    for (std::string line; std::getline(lines, line);) {
      // The clock test also guards the compare: it passes only with 12 characters there, and
      // compare would throw on a shorter line.
      EXPECT_TRUE(isClockText(std::string_view(line).substr(0, 12)) && line.compare(12, 2, ": ") == 0)
          << line;
      ++stamped;
    }
    // The loop checks nothing on an empty log, so a minimum number of lines is asked for.
    EXPECT_GT(stamped, 3);
    EXPECT_NE(log().find(": info depth"), std::string::npos);
    EXPECT_NE(log().find(": BESTMOVE "), std::string::npos);
    click("Stop engine");
    EXPECT_EQ(console().statusEngineLifeTime->text(), "Not Running");
  }
}

}  // namespace
