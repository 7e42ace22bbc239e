#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChessGame/commands/HintSearch.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "chessapi/endpoint/ScriptedEngine.h"

namespace {

using Outcome = HintSearch::Outcome;

// The second engine, scripted: the test sends its lines from a thread of its own, as the engine's thread
// would.
class HintSearchTest : public ::testing::Test {
 protected:
  HintSearchTest() {
    ChessEngineFactory::Override scripted([this](bool corvane) {
      EXPECT_TRUE(corvane);
      auto engine = std::make_unique<ScriptedEngine>(journal);
      engine_ = engine.get();
      return engine;
    });
    uci = std::make_unique<UciHandle>(ChessEngineFactory::Create({true}));
    uci->start();
  }

  void answer(const std::string& line) {
    std::thread engineThread([this, line] { engine_->send(line); });
    engineThread.join();
  }
  bool wrote(const std::string& command) const {
    for (const std::string& line : journal.written)
      if (line == command) return true;
    return false;
  }

  ScriptedEngine::Journal journal;
  ScriptedEngine* engine_ = nullptr;
  std::unique_ptr<UciHandle> uci;
  // The search is the engine's user: it goes first.
  HintSearch search;
  const tarnlock::ChessBoard start;
};

TEST_F(HintSearchTest, ALegalAnswerIsTheHintAndAnythingElseIsRefunded) {
  struct Case {
    std::string line;
    Outcome outcome;
    std::string move;
  };
  const std::vector<Case> cases{
      {"bestmove e2e4", Outcome::move, "e2e4"},
      {"bestmove g1f3 ponder g8f6", Outcome::move, "g1f3"},
      {"bestmove 0000", Outcome::refund, ""},
      {"bestmove e7e5", Outcome::refund, ""},  // a move of the side not to move
      {"bestmove e2e5", Outcome::refund, ""},
      {"bestmove xyzzy", Outcome::refund, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    search.start(*uci, start, 500, 0);
    EXPECT_EQ(search.poll(10).outcome, Outcome::searching);
    answer(c.line);
    const HintSearch::Poll poll = search.poll(20);
    EXPECT_EQ(poll.outcome, c.outcome);
    EXPECT_EQ(poll.move, c.move);
    EXPECT_FALSE(search.searching());
    EXPECT_EQ(search.poll(30).outcome, Outcome::idle);
  }
  EXPECT_TRUE(wrote("position fen " + start.toFenString()));
  EXPECT_TRUE(wrote("go movetime 500"));
}

TEST_F(HintSearchTest, AnAnswerArrivingWhileTheScreenPollsIsTakenWhole) {
  search.start(*uci, start, 500, 0);
  std::thread engineThread([this] { engine_->send("bestmove b1c3"); });
  HintSearch::Poll poll;
  do {
    poll = search.poll(10);  // the clock stands still: only the answer ends the wait
  } while (poll.outcome == Outcome::searching);
  engineThread.join();
  EXPECT_EQ(poll.outcome, Outcome::move);
  EXPECT_EQ(poll.move, "b1c3");
}

TEST_F(HintSearchTest, AnEngineThatNeverAnswersIsGivenUpAtTwiceTheSearchTimeAndASecond) {
  search.start(*uci, start, 400, 1000);
  EXPECT_EQ(search.poll(1000 + 2 * 400 + 1000 - 1).outcome, Outcome::searching);
  EXPECT_FALSE(wrote("stop"));
  EXPECT_EQ(search.poll(1000 + 2 * 400 + 1000).outcome, Outcome::refund);
  EXPECT_TRUE(wrote("stop"));

  // Its late answer reaches no later search: the next hint is the next search's own answer.
  search.start(*uci, start, 400, 5000);
  answer("bestmove d2d4");
  EXPECT_EQ(search.poll(5010).outcome, Outcome::searching);
  answer("bestmove e2e4");
  EXPECT_EQ(search.poll(5020).move, "e2e4");
}

TEST_F(HintSearchTest, ASearchCancelledOrRestartedSwallowsItsAnswer) {
  search.start(*uci, start, 400, 0);
  search.cancel();
  answer("bestmove d2d4");
  EXPECT_EQ(search.poll(10).outcome, Outcome::idle);

  search.start(*uci, start, 400, 0);
  search.start(*uci, start, 400, 100);  // the first is given up for the second
  answer("bestmove d2d4");
  answer("bestmove c2c4");
  EXPECT_EQ(search.poll(110).move, "c2c4");
}

TEST_F(HintSearchTest, APositionNoEngineMayBeGivenIsRefundedAtOnce) {
  // Nine white queens cannot stand in a game: the handle sends nothing and answers "0000" itself.
  const tarnlock::ChessBoard impossible{tarnlock::Fen("QQQQQQQQ/8/8/8/8/8/Q7/K6k w - - 0 1")};
  journal.written.clear();
  search.start(*uci, impossible, 400, 0);
  EXPECT_EQ(search.poll(1).outcome, Outcome::refund);
  for (const std::string& line : journal.written) EXPECT_NE(line.rfind("go", 0), 0u) << line;
}

}  // namespace
