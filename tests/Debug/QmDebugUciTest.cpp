#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Debug/QmDebugUci.h"
#include "chessapi/engine/ScriptedEngine.h"
#include "platform/time/Clock.h"

namespace {

using Lines = std::vector<std::string>;

struct Console {
  ScriptedEngine::Journal journal;
  ScriptedEngine* engine = nullptr;
  QmDebugUci console;
  Console() {
    auto scripted = std::make_unique<ScriptedEngine>(journal);
    engine = scripted.get();
    console.onStartEngine(std::move(scripted));
    journal.written.clear();
  }
};

TEST(QmDebugUciTest, AGoSearchesTheFieldsPositionOrTheStartPositionAtFullStrength) {
  struct Case {
    std::string field;
    std::string sent;
  };
  const Case cases[] = {
      {"", std::string("position fen ") + tarnlock::Fen::StartPosition},
      {"4k3/8/8/8/8/8/4R3/4K3 b - - 0 1", "position fen 4k3/8/8/8/8/8/4R3/4K3 b - - 0 1"},
  };
  for (const Case& c : cases) {
    Console t;
    t.console.view().fen = c.field;
    t.console.onGoMillis(500);
    EXPECT_EQ(t.journal.written,
              (Lines{c.sent, "setoption name uci_limitstrength value true", "setoption name uci_elo value 1700",
                     "setoption name uci_limitstrength value false", "go movetime 500"}))
        << c.field;
    EXPECT_EQ(t.console.view().statusProcessingMove.text, "Processing");
    EXPECT_TRUE(t.console.view().statusProcessingMove.green);
  }
}

TEST(QmDebugUciTest, AFieldThatIsNotAPositionTheEngineCanTakeIsNeverSent) {
  Console t;
  t.console.view().fen = "8/8/8/8/8/8/8/8 w - - 0 1\ngo infinite";
  t.console.onGoDepth(3);
  EXPECT_EQ(t.journal.written, (Lines{"setoption name uci_limitstrength value false"}));
  t.console.update();
  EXPECT_EQ(t.console.view().bestMoveText.substr(0, 5), "0000 ");
}

TEST(QmDebugUciTest, TheBestMoveShowsWithItsSearchTimeAndEndsProcessing) {
  platform::ScopedFakeClock clock(1'000'000);
  Console t;
  t.console.update();
  t.console.onGoMillis(2000);
  clock.advance(1503);
  t.engine->send("info depth 1 score cp 20 pv e2e4");
  t.engine->send("bestmove e2e4");
  t.console.update();
  EXPECT_EQ(t.console.view().bestMoveText, "e2e4 (00:00:01.503)");
  EXPECT_EQ(t.console.view().statusProcessingMove.text, "Not Processing");
  EXPECT_NE(t.console.view().output.find(": BESTMOVE e2e4\n"), std::string::npos);
  EXPECT_TRUE(t.console.view().scrollToEnd);
}

TEST(QmDebugUciTest, TheLogKeepsItsLastTenThousandCharacters) {
  Console t;
  t.console.update();
  const std::string tail = "the newest line";
  for (int i = 0; i < 400; ++i) t.console.addLog(std::string(40, static_cast<char>('a' + i % 26)), "\n");
  t.console.addLog(tail, "\n");
  t.console.update();
  const std::string& output = t.console.view().output;
  EXPECT_EQ(output.size(), QmDebugUci::kMaxOutput);
  EXPECT_EQ(output.substr(output.size() - tail.size() - 1), tail + "\n");
  t.console.onClearLogs();
  EXPECT_TRUE(t.console.view().output.empty());
}

TEST(QmDebugUciTest, StopsAndTheirLabels) {
  Console t;
  EXPECT_EQ(t.console.view().statusEngineLifeTime.text, "Running");
  t.console.onGoMillis(100);
  t.console.onStopProcessingMove(true);
  EXPECT_EQ(t.journal.written.back(), "stop");
  EXPECT_EQ(t.console.view().statusProcessingMove.text, "Not Processing");
  t.console.update();
  EXPECT_NE(t.console.view().output.find(": STOP\n\n"), std::string::npos) << "STOP ends with two line feeds";
  t.console.onStopEngine();
  EXPECT_EQ(t.console.view().statusEngineLifeTime.text, "Not Running");
  EXPECT_FALSE(t.console.view().statusEngineLifeTime.green);
  EXPECT_EQ(QmDebugUci::millisToString(3'723'004), "01:02:03.004");
}

}  // namespace
