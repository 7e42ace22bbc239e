#include <gtest/gtest.h>

#include <string>

#include "Debug/QmProcess.h"
#include "chessapi/ChessBoard.h"

namespace {

bool legalIn(const tarnlock::ChessBoard& board, const std::string& bestmove) {
  const std::string move = bestmove.substr(9);
  for (const auto& m : board.getLegalMoves())
    if (m.toEngineString() == move) return true;
  return false;
}

TEST(LevelUciTest, EachEngineOfTheLadderAnswersWithALegalMove) {
  // Level 3 (the first engine with random moves), 11 (the first engine's handicap), 17 (our own engine), and
  // a level given an Elo of its own.
  const char* const position =
      "position startpos moves e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e5";
  tarnlock::ChessBoard board;
  for (const char* move :
       {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4", "c5d4", "f3d4", "g8f6", "b1c3", "a7a6", "c1e3", "e7e5"})
    board.playAt(board.getMoveFromEngineString(move), true);
  for (const char* level : {"3", "11", "17", "5 --elo 650"}) {
    QmProcess program;
    ASSERT_TRUE(program.start(QmProcess::joinPath(CHESS_BINARY_DIR, "tools/level-uci/level-uci"),
                              std::string("--level ") + level));
    EXPECT_EQ(program.write("uci", "uciok").get(), "uciok") << level;
    program.write(position);
    const std::string best = program.write("go movetime 50", "bestmove").get();
    EXPECT_TRUE(legalIn(board, best)) << level << ": " << best;
    program.write("quit");
  }
}

}  // namespace
