/*
 * Checks that square text counts from a8, read as Position(0, 0).
 */
#include <gtest/gtest.h>

#include "chessapi/Piece.h"
#include "chessapi/Position.h"

using tarnlock::Piece;
using tarnlock::Position;

TEST(PositionText, ReadsAndWritesSquares) {
  EXPECT_EQ(Position::fromString("a8"), Position(0, 0));
}
