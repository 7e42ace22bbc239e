/*
 * Drives UciHandle2 through a ScriptedUci fixture and compares the commands written and the moves
 * handed on with expected lists. The cases cover go and stop, the order of the callbacks, the
 * random moves of level 1 and text that must not reach the engine. The scripted engine answers on
 * the test's thread, so results can be checked right after send().
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/ScriptedUci.h"
#include "chessapi/endpoint/UciHandle2.h"

namespace {

using Lines = std::vector<std::string>;
using Fixture = ScriptedUci<UciHandle2>;

TEST(UciHandle2Test, SearchesWriteOnlyTheGoLine) {
  Fixture f;
  f.uci->uci_go_millis(1600);
  f.uci->uci_go_depth(12);
  f.uci->uci_go("infinite");
  EXPECT_EQ(f.journal.written, (Lines{"go movetime 1600", "go depth 12", "go infinite"}));
  // No bestmove has come for these searches, so the handle still counts as busy.
  EXPECT_TRUE(f.uci->isProcessingBestMove());
}

TEST(UciHandle2Test, StopsActOnlyOnRunningSearches) {
  struct Case {
    const char* what;
    Lines steps;
    Lines delivered;
    // Counts the "stop" lines written, not the answers swallowed: two hard stops in one search
    // write two lines but drop one answer.
    int stopLines;
  };
  const Case cases[] = {
      {"an idle stop writes nothing and leaves the next answer alone",
       {"stop!", "stop", "go", "bestmove e2e4"},
       {"e2e4"},
       0},
      {"a hard stop swallows the running search's answer", {"go", "stop!", "bestmove e2e4"}, {}, 1},
      {"two hard stops in one search swallow that answer only",
       {"go", "stop!", "stop!", "bestmove e2e4", "go", "bestmove d2d4"},
       {"d2d4"},
       2},
      {"a soft stop's answer is delivered", {"go", "stop", "bestmove g1f3"}, {"g1f3"}, 1},
      {"no move is passed on as 0000", {"go", "bestmove 0000"}, {"0000"}, 0},
      {"a ponder move keeps the space after the move", {"go", "bestmove e2e4 ponder e7e5"}, {"e2e4 "}, 0},
      {"a hard stop after the answer arrived swallows nothing later",
       {"go", "bestmove e2e4", "stop!", "go", "bestmove d2d4"},
       {"e2e4", "d2d4"},
       0},
      {"an answer nobody asked for does not hide the next search",
       {"bestmove a2a3", "go", "stop!", "bestmove e2e4"},
       {"a2a3"},
       1},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.play(c.steps, [](UciHandle2& uci) { uci.uci_go_millis(100); });
    EXPECT_EQ(f.moves, c.delivered) << c.what;
    // Each script ends with the answer to its last search; delivered or swallowed, it must end
    // that search.
    EXPECT_FALSE(f.uci->isProcessingBestMove()) << c.what;
    int stops = 0;
    for (const std::string& line : f.journal.written) stops += line == "stop" ? 1 : 0;
    EXPECT_EQ(stops, c.stopLines) << c.what;
  }
}

TEST(UciHandle2Test, LinesReachTheOwnersCallbackFirstAndInfoLinesAreOnlyPassedOn) {
  Fixture f;
  Lines events;
  f.uci->onNewLine = [&](const std::string& line) { events.push_back("line " + line); };
  // Replaces the fixture's own callback, so the moves land in events, in order with the lines.
  f.uci->onBestMove = [&](const std::string& move) { events.push_back("move " + move); };
  f.uci->uci_go_millis(100);
  f.engine->send("info depth 3 score cp 10 pv e2e4");
  f.engine->send("bestmove e2e4");
  EXPECT_EQ(events, (Lines{"line info depth 3 score cp 10 pv e2e4", "line bestmove e2e4", "move e2e4"}));
}

TEST(UciHandle2Test, AtLevelOneEachAnswerIsARandomLegalMoveOfTheLastPosition) {
  // White has seven legal moves here: d3, d4, e3 and e4 with the pawns, and Kd1, Kf1 and Kf2.
  const std::string fen = "4k3/8/8/8/8/8/3PP3/4K3 w - - 0 1";
  std::set<std::string> legal;
  for (const tarnlock::Move& move : tarnlock::ChessBoard(tarnlock::Fen(fen)).getLegalMoves()) {
    legal.insert(move.toEngineString());
  }
  ASSERT_FALSE(legal.empty());

  Fixture f;
  f.uci->setDifficulty(1);
  f.uci->uci_position(fen);
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    f.uci->uci_go_millis(100);
    f.engine->send("bestmove a1a1");  // not a move of the position: must never come through
  }
  for (const std::string& move : f.moves) {
    EXPECT_TRUE(legal.contains(move)) << move;
    seen.insert(move);
  }
  EXPECT_EQ(f.moves.size(), 60u);
  EXPECT_GT(seen.size(), 1u) << "the moves are drawn, not fixed";

  // Another level hands on the engine's move; a mate leaves no move to draw, so the engine's answer stands.
  f.moves.clear();
  f.uci->setDifficulty(2);
  f.uci->uci_go_millis(100);
  f.engine->send("bestmove e2e4");
  f.uci->setDifficulty(1);
  // The queen on e7, guarded by the king on e6, mates Black.
  f.uci->uci_position("4k3/4Q3/4K3/8/8/8/8/8 b - - 0 1");
  f.uci->uci_go_millis(100);
  f.engine->send("bestmove 0000");
  EXPECT_EQ(f.moves, (Lines{"e2e4", "0000"}));
}

TEST(UciHandle2Test, RefusedTextNeverReachesTheEngine) {
  Fixture f;
  // At level 1 a position still held would show up below as a random move in place of 0000.
  f.uci->setDifficulty(1);
  // UCI commands end at a line break, so the text after it would reach the engine as a command of
  // its own.
  f.uci->uci_setoption("Hash", "8\nposition startpos");
  f.uci->uci_setoption("Clear\rHash", "");
  f.uci->uci_go("depth 3\nquit");
  f.uci->uci_position("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\nquit");
  EXPECT_TRUE(f.journal.written.empty());

  // The search of a refused position answers no move, not a random move of the position before it.
  f.uci->uci_go_millis(100);
  // Even the go line is held back; the handle gives the answer itself, without the engine.
  EXPECT_TRUE(f.journal.written.empty());
  EXPECT_EQ(f.moves, (Lines{"0000"}));
  EXPECT_EQ(f.uci->getPosition(), tarnlock::Fen::startpos());
}

}  // namespace
