/*
 * Tests UciHandle with a ScriptedEngine behind it: the option lines written before a search, the
 * list of info lines by variation, the static readers that take numbers out of those lines, and
 * the counting of stops and answers. Most tests run on one thread, where send() returns after the
 * line is handled. One test sends from a second thread while the callbacks are being replaced. The
 * last tests check that refused positions and options are never written.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "chessapi/endpoint/ScriptedUci.h"
#include "chessapi/endpoint/UciHandle.h"

namespace {

using Lines = std::vector<std::string>;
using Fixture = ScriptedUci<UciHandle>;

TEST(UciHandleTest, StrengthLinesPrecedeEachSearch) {
  struct Case {
    const char* what;
    bool byDepth;
    int bound;
    // Negative means no limit and writes the switch-off line alone; from 0 upwards the limit is
    // switched on and the value follows as uci_elo.
    int strength;
    Lines expected;
  };
  const Case cases[] = {
      {"limited by time",
       false,
       1600,
       1400,
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value 1400",
        "go movetime 1600"}},
      {"unlimited by depth", true, 12, -1, {"setoption name uci_limitstrength value false", "go depth 12"}},
      {"strength 0 is a limit",
       false,
       500,
       0,
       {"setoption name uci_limitstrength value true", "setoption name uci_elo value 0", "go movetime 500"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    if (c.byDepth) {
      f.uci->uci_go_depth(c.bound, c.strength);
    } else {
      f.uci->uci_go_millis(c.bound, c.strength);
    }
    // Comparing the whole list checks the order too: the options must be written before go to
    // apply to that search.
    EXPECT_EQ(f.journal.written, c.expected) << c.what;
    EXPECT_EQ(f.uci->isLimitingStrength(), c.strength >= 0) << c.what;
    EXPECT_TRUE(f.uci->isProcessingBestMove()) << c.what;
  }
}

TEST(UciHandleTest, InfoLinesFillTheListByVariationAndTheReadersTakeTheirValues) {
  struct Case {
    const char* line;
    // Place in getMultiPvs(): the multipv number less one, or 0 if the line has none. With multipv
    // 2 the line lands at index 1, behind an empty entry.
    std::size_t index;
    bool scoreRead;
    // The reader's multipv counts from zero, so "multipv 2" is read as 1, and a line without the
    // word as 0.
    int multipv, score;
    const char* move;
    bool depthRead;
    // The reader gives the depth less one: "depth 12" is read as 11.
    int depth;
  };
  const Case cases[] = {
      {"info depth 12 seldepth 20 multipv 2 score cp -35 nodes 1000 pv e7e5 g1f3", 1, true, 1, -35, "e7e5",
       true, 11},
      {"info depth 5 score cp 20 pv d2d4", 0, true, 0, 20, "d2d4", true, 4},
      {"info depth 9 score mate 3 pv h5f7", 0, false, 0, 0, "", true, 8},
      {"info string hello", 0, false, 0, 0, "", false, 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.uci->uci_go_depth(3, -1);
    f.engine->send(c.line);
    const Lines list = f.uci->getMultiPvs();
    ASSERT_EQ(list.size(), c.index + 1) << c.line;
    EXPECT_EQ(list[c.index], c.line);
    for (std::size_t i = 0; i < c.index; ++i) EXPECT_EQ(list[i], "");

    // No case expects -9, so the multipv check below fails if the reader leaves the variable
    // alone. That matters for the mate line, where the reader returns false but must still have
    // set multipv to 0.
    int multipv = -9, score = 0, depth = 0;
    std::string move;
    EXPECT_EQ(UciHandle::GetScoreCpFromInfoLine(c.line, multipv, score, move), c.scoreRead) << c.line;
    if (c.scoreRead) {
      EXPECT_EQ(score, c.score) << c.line;
      EXPECT_EQ(move, c.move) << c.line;
    }
    // For an info string line the test leaves open what multipv holds.
    if (std::string(c.line).find("info string") == std::string::npos) {
      EXPECT_EQ(multipv, c.multipv) << c.line;
    }
    EXPECT_EQ(UciHandle::GetDepthFromInfoLine(c.line, depth), c.depthRead) << c.line;
    if (c.depthRead) {
      EXPECT_EQ(depth, c.depth) << c.line;
    }
  }
}

// Found by fuzzing: the list grew to the variation number, so one damaged line asked for gigabytes.
TEST(UciHandleTest, AnInfoLineNumberedBeyondAnyEngineVariationLeavesTheListAlone) {
  Fixture f;
  f.uci->uci_go_depth(3, -1);
  // Makes a list of two entries, which the two lines after it must leave unchanged.
  f.engine->send("info depth 1 multipv 2 score cp 4 pv e2e4");
  f.engine->send("info depth 1 multipv 588888888:888888888888800 score cp 1 pv e2e4");
  f.engine->send("info depth 1 multipv 501 score cp 1 pv e2e4");
  EXPECT_EQ(f.uci->getMultiPvs(), (Lines{"", "info depth 1 multipv 2 score cp 4 pv e2e4"}));
  // 500 is the highest number accepted and 501, tried above, the first one refused; the list grows
  // to 500 entries, with gaps left empty.
  f.engine->send("info depth 2 multipv 500 score cp 3 pv d2d4");
  EXPECT_EQ(f.uci->getMultiPvs().size(), 500u);
}

TEST(UciHandleTest, StrictReadersRaiseOnValuesThatAreNotIntegers) {
  int multipv = 0, score = 0, depth = 0;
  std::string move;
  // The value starts with a digit, so a reader that stopped at the first bad character would take
  // it as 1; the whole word must be a number.
  EXPECT_THROW(UciHandle::GetScoreCpFromInfoLine("info depth 3 score cp 1x pv e2e4", multipv, score, move),
               std::invalid_argument);
  EXPECT_THROW(UciHandle::GetScoreCpFromInfoLine("info multipv two score cp 3 pv e2e4", multipv, score, move),
               std::invalid_argument);
  EXPECT_THROW(UciHandle::GetDepthFromInfoLine("info depth deep", depth), std::invalid_argument);
}

TEST(UciHandleTest, GoEmptiesTheInfoListOfTheEarlierSearch) {
  Fixture f;
  f.uci->uci_go_depth(3, -1);
  // Fills three entries first, so that the empty list after the second go can only come from
  // clearing.
  f.engine->send("info depth 1 multipv 3 score cp 5 pv a2a3");
  f.engine->send("bestmove a2a3");
  f.uci->uci_go_depth(3, -1);
  EXPECT_TRUE(f.uci->getMultiPvs().empty());
}

TEST(UciHandleTest, StopsSwallowOnlyTheAnswersOfRunningSearches) {
  struct Case {
    const char* what;
    Lines steps;
    Lines delivered;
  };
  const Case cases[] = {
      {"an idle hard stop leaves the next answer alone", {"stop!", "go", "bestmove e2e4"}, {"e2e4"}},
      {"a hard stop swallows the running search's answer", {"go", "stop!", "bestmove e2e4"}, {}},
      {"two hard stops in one search swallow that answer only",
       {"go", "stop!", "stop!", "bestmove e2e4", "go", "bestmove d2d4"},
       {"d2d4"}},
      {"a soft stop's answer is delivered", {"go", "stop", "bestmove g1f3"}, {"g1f3"}},
      {"no move is passed on as 0000", {"go", "bestmove 0000"}, {"0000"}},
      {"a ponder move keeps the space after the move", {"go", "bestmove e2e4 ponder e7e5"}, {"e2e4 "}},
      {"a hard stop after the answer arrived swallows nothing later",
       {"go", "bestmove e2e4", "stop!", "go", "bestmove d2d4"},
       {"e2e4", "d2d4"}},
      {"an answer nobody asked for does not hide the next search",
       {"bestmove a2a3", "go", "stop!", "bestmove e2e4"},
       {"a2a3"}},
  };
  for (const Case& c : cases) {
    // A new client for each case, so no pending answer or swallow carries over to the next.
    Fixture f;
    f.play(c.steps, [](UciHandle& uci) { uci.uci_go_millis(100, -1); });
    EXPECT_EQ(f.moves, c.delivered) << c.what;
    EXPECT_FALSE(f.uci->isProcessingBestMove()) << c.what;
  }
}

TEST(UciHandleTest, LinesReachTheOwnersCallbackFirstAndAnswersWithoutCallbacksAreStillCounted) {
  Fixture f;
  Lines events;
  f.uci->onNewLine = [&](const std::string& line) { events.push_back("line " + line); };
  f.uci->onBestMove = [&](const std::string& move) { events.push_back("move " + move); };
  f.uci->uci_go_millis(100, -1);
  f.engine->send("bestmove e2e4");
  EXPECT_EQ(events, (Lines{"line bestmove e2e4", "move e2e4"}));
  // Without callbacks the bestmove must still be counted, or the handle would report a running
  // search from then on.
  f.uci->onNewLine = nullptr;
  f.uci->onBestMove = nullptr;
  f.uci->uci_go_millis(100, -1);
  f.engine->send("bestmove d2d4");
  EXPECT_FALSE(f.uci->isProcessingBestMove());
}

TEST(UciHandleTest, TheOwnerReplacesItsCallbacksWhileTheEngineThreadCallsThem) {
  Fixture f;
  constexpr int kAnswers = 20000;
  // Each callback owns its counter, as real ones hold their owner's state: replacing a callback frees
  // what a call still running on the engine's thread would use.
  using Counter = std::shared_ptr<std::atomic<int>>;
  const Counter first = std::make_shared<std::atomic<int>>(0), second = std::make_shared<std::atomic<int>>(0),
                lines = std::make_shared<std::atomic<int>>(0);
  // The callback holds its own copy of the shared pointer, so the counter stays alive for as long
  // as the callback does.
  auto counting = [](Counter counter) { return [counter](const std::string&) { ++*counter; }; };
  f.uci->onNewLine = counting(lines);
  std::atomic<bool> done{false};
  std::thread engineThread([&] {
    // No go is written first; a bestmove that nobody asked for is still handed to the callback.
    for (int i = 0; i < kAnswers; ++i) f.engine->send("bestmove e2e4");
    done = true;
  });
  // Keeps replacing both callbacks until the sender has finished, switching between two counters
  // so that each swap installs a different target.
  for (int i = 0; !done; ++i) {
    f.uci->onBestMove = counting(i % 2 == 0 ? first : second);
    f.uci->onNewLine = counting(lines);
  }
  // The join has to come before the sum: f.moves is a plain vector, filled by the fixture's own
  // callback for answers that arrived before the first swap.
  engineThread.join();
  // Each answer ran one whole callback, whichever was set when it came.
  EXPECT_EQ(*first + *second + static_cast<int>(f.moves.size()), kAnswers);
  // Each replacement of onNewLine counts into the same counter, and the first was set before the
  // thread began, so no line may be missing.
  EXPECT_EQ(*lines, kAnswers);
}

TEST(UciHandleTest, PositionsAnEngineCannotTakeAreNeverSentAndTheirSearchAnswersNoMove) {
  const char* refused[] = {
      "8/8/8/8/8/8/8/4K3 w - - 0 1",                                     // no black king
      "k7/8/8/8/8/8/8/KK6 w - - 0 1",                                    // two white kings
      "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1",                                 // black, not to move, is in check
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\nquit",  // a second command
      "not a position",
      "4k3/8/8/8/8/8/8/s3K3 w - - 0 1",  // a lesson marker
  };
  for (const char* fen : refused) {
    Fixture f;
    f.uci->uci_position(fen);
    f.uci->uci_go_millis(100, -1);
    // The strength option still goes out, but neither the position nor the go line follows; the
    // handle then answers 0000 by itself.
    EXPECT_EQ(f.journal.written, (Lines{"setoption name uci_limitstrength value false"})) << fen;
    EXPECT_EQ(f.moves, (Lines{"0000"})) << fen;
    // A refused position leaves the handle at the start position rather than at the text it was
    // given.
    EXPECT_EQ(f.uci->getPosition(), tarnlock::Fen::startpos()) << fen;
  }
  Fixture accepted;
  // The same placement as the third refused position, but with Black to move, so the rook's check
  // on e8 is legal.
  accepted.uci->uci_position("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");
  EXPECT_EQ(accepted.journal.written, (Lines{"position fen 4k3/8/8/8/8/8/4R3/4K3 b - - 0 1"}));
  EXPECT_EQ(accepted.uci->getPosition().toString(), "4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");
}

TEST(UciHandleTest, OptionTextWithALineBreakIsRefused) {
  Fixture f;
  f.uci->uci_setoption("Hash", "8\nposition startpos");
  // A carriage return alone is refused as well, here in the option's name instead of its value.
  f.uci->uci_setoption("Clear\rHash", "");
  EXPECT_TRUE(f.journal.written.empty());
}

}  // namespace
