/*
 * Drives the engine console through its own handlers, with a scripted engine behind it. What the
 * console sends is recorded in the journal, and what the engine answers is injected with send()
 * and reaches the widgets on the next frame. The tests read both ends: the exact UCI lines
 * written, and the labels, best move and log shown. Searches need start() first, except in the
 * last test, which checks the console without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Debug/QmDebugUci.h"
#include "chessapi/endpoint/ScriptedEngine.h"
#include "platform/time/Clock.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/UiTestSupport.h"

namespace {

using Lines = std::vector<std::string>;
using namespace platform;
using namespace platform::ui;

// The console on plain widgets, its log in a 400 x 300 view; start() starts it over a scripted engine.
class QmDebugUciTest : public platform::ui::testing::UiTest {
 protected:
  QmDebugUciTest() {
    GameObject& root = canvas();
    // The fields are filled while the component is still detached, so the console has its widgets
    // and its engine factory before it joins the scene.
    auto owned = std::make_unique<QmDebugUci>();
    owned->statusEngineLifeTime = &label(root, "Life");
    owned->statusProcessingMove = &label(root, "Processing");
    owned->bestMoveText = &label(root, "BestMove");
    owned->fen = &box(root, "Fen", {0, 0, 400, 40}).gameObject().addComponent<InputField>();
    RectTransform& view = box(root, "Log", {0, 100, 400, 300});
    auto& scroll = view.gameObject().addComponent<ScrollRect>();
    RectTransform& content = addWidget(view.gameObject(), "Content");
    // Anchored and pivoted at the top edge, the content grows downwards as its fitter follows the
    // text's preferred height. This gives the scroll view something to scroll.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.gameObject().addComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::Fit::PreferredSize;
    owned->output = &content.gameObject().addComponent<Text>();
    scroll.content = &content;
    owned->outputScrollRect = &scroll;
    owned->createEngine = [this] {
      auto scripted = std::make_unique<ScriptedEngine>(journal);
      // Ownership goes to the console. This pointer only lets the test inject answers, and each
      // new start replaces it.
      engine = scripted.get();
      return scripted;
    };
    console = owned.get();
    root.attachComponent(std::move(owned));
  }
  // The console's engine writes to the journal until the console is gone.
  ~QmDebugUciTest() override { runtime_.destroyImmediate(*console); }

  void start() {
    console->onStartEngine();
    // Drops what starting the engine wrote, so the tests compare only the lines sent afterwards.
    journal.written.clear();
  }

  Text& label(GameObject& parent, const std::string& name) {
    return addWidget(parent, name).gameObject().addComponent<Text>();
  }
  const std::string& log() const { return console->output->text(); }
  const Text& processing() const { return *console->statusProcessingMove; }

  // A member of this fixture is destroyed before the base fixture's runtime_. The destructor
  // therefore removes the console first, while the journal still exists.
  ScriptedEngine::Journal journal;
  ScriptedEngine* engine = nullptr;
  QmDebugUci* console = nullptr;
};

TEST_F(QmDebugUciTest, AGoSearchesTheFieldsPositionOrTheStartPositionAtFullStrength) {
  struct Case {
    std::string field;
    std::string sent;
  };
  const Case cases[] = {
      {"", std::string("position fen ") + tarnlock::Fen::StartPosition},
      {"4k3/8/8/8/8/8/4R3/4K3 b - - 0 1", "position fen 4k3/8/8/8/8/8/4R3/4K3 b - - 0 1"},
  };
  for (const Case& c : cases) {
    start();
    console->fen->setText(c.field);
    console->onGoMillis(500);
    // The order matters: the limit is switched on to set the rating and then off again, so the
    // last option before the go leaves the engine at full strength.
    EXPECT_EQ(journal.written, (Lines{c.sent, "setoption name uci_limitstrength value true",
                                      "setoption name uci_elo value 1700",
                                      "setoption name uci_limitstrength value false", "go movetime 500"}))
        << c.field;
    EXPECT_EQ(processing().text(), "Processing");
    EXPECT_EQ(processing().color, QmDebugUci::kGreen);
  }
}

TEST_F(QmDebugUciTest, AFieldThatIsNotAPositionTheEngineCanTakeIsNeverSentAndIsLogged) {
  struct Case {
    std::string field;
    std::string logged;
  };
  // The line feed in the first field would reach the engine as a second command, "go infinite".
  // The log shows control characters escaped, so a refused field stays on one line.
  const Case cases[] = {
      {"8/8/8/8/8/8/8/8 w - - 0 1\ngo infinite",
       "FEN refused, not sent to the engine: 8/8/8/8/8/8/8/8 w - - 0 1\\ngo infinite\n"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\r",
       "FEN refused, not sent to the engine: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\\r\n"},
      {"not a position", "FEN refused, not sent to the engine: not a position\n"},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    journal.written.clear();
    console->onClearLogs();
    console->fen->setText(c.field);
    console->onGoDepth(3);
    // The strength option still goes out, but neither a position nor a go follows it.
    EXPECT_EQ(journal.written, (Lines{"setoption name uci_limitstrength value false"}));
    frame();
    EXPECT_NE(log().find(c.logged), std::string::npos) << log();
    // 0000 is the null move of UCI, shown where a best move would be; the space stands before the
    // search time.
    EXPECT_EQ(console->bestMoveText->text().substr(0, 5), "0000 ");
    EXPECT_EQ(processing().text(), "Not Processing") << "the refused search has answered";
  }
}

TEST_F(QmDebugUciTest, TheBestMoveShowsAloneWithItsSearchTimeAndEndsProcessing) {
  start();
  for (const char* line : {"bestmove e2e4", "bestmove e2e4 ponder e7e5"}) {
    SCOPED_TRACE(line);
    platform::ScopedFakeClock clock(1'000'000);
    frame();
    console->onGoMillis(2000);
    // The fake clock moves only here, so the search lasts exactly 1503 ms and shows as
    // 00:00:01.503.
    clock.advance(1503);
    engine->send("info depth 1 score cp 20 pv e2e4");
    engine->send(line);
    frame();
    // The ponder move of the second line is left out, so both answers give the same text.
    EXPECT_EQ(console->bestMoveText->text(), "e2e4 (00:00:01.503)");
    EXPECT_EQ(processing().text(), "Not Processing");
    EXPECT_EQ(processing().color, QmDebugUci::kRed);
    EXPECT_NE(log().find(": BESTMOVE e2e4"), std::string::npos);
  }
}

TEST_F(QmDebugUciTest, TheLogKeepsItsLastTenThousandCharactersAndShowsItsEnd) {
  frame();
  const std::string tail = "the newest line";
  // 400 lines of 41 characters make 16,400 before any time stamp, well over the ten thousand kept.
  for (int i = 0; i < 400; ++i) console->addLog(std::string(40, static_cast<char>('a' + i % 26)), "\n");
  console->addLog(tail, "\n");
  frame();
  EXPECT_EQ(log().size(), QmDebugUci::kMaxOutput);
  EXPECT_EQ(log().substr(log().size() - tail.size() - 1), tail + "\n");
  EXPECT_GT(console->output->rectTransform().rect().height, 1000) << "the content grew with the log";
  // A normalized position of 0 is the bottom of the scroll range.
  EXPECT_NEAR(console->outputScrollRect->verticalNormalizedPosition(), 0, 1e-3) << "the end is in view";

  // Cut inside a character (after the time stamp, each "é" takes two bytes), the log starts at the next one.
  console->onClearLogs();
  EXPECT_TRUE(log().empty());
  std::string wide;
  for (int i = 0; i < 6000; ++i) wide += "é";
  console->addLog(wide, "\n");
  frame();
  // The last 10,000 bytes are the line feed and 9,999 bytes of two-byte characters, an odd number.
  // The half character at the front is dropped, which leaves 9,999.
  EXPECT_EQ(log().size(), QmDebugUci::kMaxOutput - 1);
  EXPECT_EQ(log().substr(0, 2), "é");
}

TEST_F(QmDebugUciTest, StopsAndTheirLabels) {
  start();
  EXPECT_EQ(console->statusEngineLifeTime->text(), "Running");
  EXPECT_EQ(console->statusEngineLifeTime->color, QmDebugUci::kGreen);
  console->onGoMillis(100);
  console->onStopProcessingMove(true);
  EXPECT_EQ(journal.written.back(), "stop");
  EXPECT_EQ(processing().text(), "Not Processing");
  // An engine answers a stop with a best move, which arrives after the label has already changed.
  engine->send("bestmove d2d4");
  frame();
  EXPECT_NE(log().find(": STOP\n\n"), std::string::npos) << "STOP ends with two line feeds";
  EXPECT_EQ(console->bestMoveText->text(), "") << "the stopped search's move is swallowed";
  console->onStopEngine();
  EXPECT_EQ(console->statusEngineLifeTime->text(), "Not Running");
  EXPECT_EQ(console->statusEngineLifeTime->color, QmDebugUci::kRed);
  EXPECT_EQ(journal.stops, 1);
  // 3,723,004 ms is one hour (3,600,000), two minutes (120,000), three seconds and 4 ms.
  EXPECT_EQ(QmDebugUci::millisToString(3'723'004), "01:02:03.004");
}

TEST_F(QmDebugUciTest, ClearFenStopsAndSearchesTheStartPositionForEightSeconds) {
  start();
  console->fen->setText("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");
  console->onGoDepth(9);
  // Forgets the depth search's own lines, so the list below starts with the stop.
  journal.written.clear();
  console->onClearFen();
  EXPECT_EQ(console->fen->text(), "");
  EXPECT_EQ(journal.written,
            (Lines{"stop", std::string("position fen ") + tarnlock::Fen::StartPosition,
                   "setoption name uci_limitstrength value true", "setoption name uci_elo value 1700",
                   "setoption name uci_limitstrength value false", "go movetime 8000"}));
  // The first answer belongs to the stopped search and the second to the new one. Swallowing is
  // counted per stop, so the second must show.
  engine->send("bestmove e7e5");
  engine->send("bestmove e2e4");
  frame();
  EXPECT_EQ(console->bestMoveText->text().substr(0, 5), "e2e4 ")
      << "only the stopped search's move is swallowed";
}

TEST_F(QmDebugUciTest, BeforeTheEngineStartsTheLabelsAreRedAndASearchOnlyAsksForIt) {
  frame();
  EXPECT_EQ(console->statusEngineLifeTime->text(), "Not Running");
  EXPECT_EQ(processing().text(), "Not Processing");
  EXPECT_EQ(processing().color, QmDebugUci::kRed);
  console->onGoMillis(1000);
  console->onGoDepth(5);
  console->onStopProcessingMove(false);
  console->onStopEngine();
  frame();
  // Nothing can be written without an engine; the request shows up in the log alone.
  EXPECT_EQ(journal.written, Lines{});
  EXPECT_EQ(processing().text(), "Not Processing");
  EXPECT_NE(log().find(": No engine: start it first\n"), std::string::npos) << log();
}

}  // namespace
