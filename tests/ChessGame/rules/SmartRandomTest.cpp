#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChessGame/rules/SmartRandom.h"

namespace {

struct Played {
  tarnlock::Move move;
  tarnlock::ChessBoard after;
};

// The user's `move` on `fen`, and the position it leaves the computer.
Played userMove(const char* fen, const char* move) {
  tarnlock::ChessBoard board{tarnlock::Fen(fen)};
  const tarnlock::Move played = board.getMoveFromEngineString(move);
  EXPECT_TRUE(board.playAt(played, true)) << move;
  return {played, board};
}

std::vector<std::string> texts(const std::vector<tarnlock::Move>& moves) {
  std::vector<std::string> out;
  for (const tarnlock::Move& move : moves) out.push_back(move.toEngineString());
  return out;
}

bool has(const std::vector<std::string>& moves, const std::string& move) {
  return std::find(moves.begin(), moves.end(), move) != moves.end();
}

TEST(SmartRandomTest, ABishopThatTookAKnightIsTakenBack) {
  const Played p = userMove("4k3/6p1/5n2/6B1/8/8/8/4K3 w - - 0 1", "g5f6");
  const auto moves = texts(SmartRandom::filter(p.after, p.after.getLegalMoves(), &p.move));
  EXPECT_EQ(moves, std::vector<std::string>{"g7f6"});
}

TEST(SmartRandomTest, AfterAPawnTookARookNoPieceIsLeftHanging) {
  // A capture by a cheaper piece does not force the recapture; Na6 would hang to the rook.
  const Played p = userMove("1n2k3/8/8/3b4/8/1r6/P7/R3K3 w - - 0 1", "a2b3");
  const auto all = texts(p.after.getLegalMoves());
  const auto moves = texts(SmartRandom::filter(p.after, p.after.getLegalMoves(), &p.move));
  ASSERT_TRUE(has(all, "b8a6"));
  EXPECT_FALSE(has(moves, "b8a6"));
  EXPECT_TRUE(has(moves, "d5b3")) << "a capture never hangs";
  EXPECT_TRUE(has(moves, "b8d7")) << "the king guards d7";
  EXPECT_GT(moves.size(), 2u);
}

TEST(SmartRandomTest, WhenEveryMoveHangsTheWholeListIsKept) {
  // Both knight moves land where the queen takes the knight for nothing, and the king cannot move.
  tarnlock::ChessBoard board{tarnlock::Fen("k7/8/1KN5/8/8/5Q2/8/7n b - - 0 1")};
  const auto legal = board.getLegalMoves();
  ASSERT_FALSE(legal.empty());
  EXPECT_EQ(texts(SmartRandom::filter(board, legal, nullptr)), texts(legal));
}

}  // namespace
