// Squares and pieces: coordinates, text, stepping, codes, colours and letters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chessapi/Piece.h"
#include "chessapi/Position.h"

namespace {

using tarnlock::Piece;
using tarnlock::Position;
using tarnlock::PositionIterator;

// Rows count downwards from the top of the board, so y is 8 minus the digit: e4 is (4, 4) and a1
// is (0, 7). Capital file letters and texts of any other length give the invalid square.
TEST(PositionText, ReadsOnlyTwoCharacterSquares) {
  const std::vector<std::pair<std::string, Position>> cases = {
      {"a8", {0, 0}}, {"h1", {7, 7}}, {"e4", {4, 4}}, {"h8", {7, 0}}, {"a1", {0, 7}}, {"E4", {}},
      {"e9", {}},     {"e0", {}},     {"e", {}},      {"e44", {}},    {"", {}},
  };
  for (const auto& [text, square] : cases) EXPECT_EQ(Position::fromString(text), square) << text;
  EXPECT_EQ(Position("e4"), Position(4, 4));
}

// One bad coordinate is replaced by a question mark while the good one stays readable, but two bad
// ones shrink to a single mark.
TEST(PositionText, WritesQuestionMarksOffTheBoard) {
  const std::vector<std::pair<Position, std::string>> cases = {
      {{0, 0}, "a8"}, {{4, 4}, "e4"}, {{3, 9}, "d?"}, {{8, 0}, "?8"}, {{0, -1}, "a?"}, {{-1, -1}, "?"},
  };
  for (const auto& [square, text] : cases) EXPECT_EQ(square.toString(), text);
}

// The cell index is 8 * y + x: e4 is 8 * 4 + 4 = 36 and a7 is 8 * 1 + 0 = 8. Off the board the
// index is -1, and indexes outside 0..63 turn back into the invalid square.
TEST(PositionNumbering, CellIndexAndByteForms) {
  EXPECT_EQ(Position("e4").toCellIndex(), 36);
  EXPECT_EQ(Position("a7").toCellIndex(), 8);
  EXPECT_EQ(Position(8, 0).toCellIndex(), -1);
  EXPECT_EQ(Position(Position::h1), Position(7, 7));
  EXPECT_EQ(Position::fromCellIndex(64), Position());
  EXPECT_EQ(Position::GET_X(63), 7);
  EXPECT_EQ(Position::GET_Y(-1), -1);
  EXPECT_EQ(Position("e4").toByte(), 4 * 16 + 4);
  // The byte form has no negative marker: a square off the board becomes 0.
  EXPECT_EQ(Position(-1, 3).toByte(), 0);
  EXPECT_EQ(Position::fromByte(Position("c6").toByte()), Position("c6"));
}

// Steps wrap from one row to the next, h8 to a7. Leaving either end gives the invalid square,
// which loops use as their stop, and stepping back from that square enters at h1, so a backward
// walk can start there.
TEST(PositionStepping, WalksBoardOrder) {
  EXPECT_EQ(Position("h8").next(), Position("a7"));
  EXPECT_EQ(Position("h1").next(), Position());
  EXPECT_EQ(Position("a7").previous(), Position("h8"));
  EXPECT_EQ(Position("a8").previous(), Position());
  EXPECT_EQ(Position().previous(), Position("h1"));
  Position p("g1");
  EXPECT_EQ(++p, Position("h1"));
  EXPECT_EQ(--p, Position("g1"));
}

// This order differs from the board order used by next: a1 sorts before b8 here, though its cell
// index is 56 against 1. Within a file the smaller row wins, so a8 precedes a1.
TEST(PositionOrder, ComparesByFileThenRow) {
  EXPECT_TRUE(Position("a1") < Position("b8"));
  EXPECT_TRUE(Position("a8") < Position("a1"));
  EXPECT_TRUE(Position("b8") > Position("a1"));
  EXPECT_FALSE(Position("a1") > Position("a1"));
  EXPECT_TRUE(Position("a8").isWhiteCell());
  EXPECT_TRUE(Position("h1").isWhiteCell());
  EXPECT_FALSE(Position("a1").isWhiteCell());
  // The difference is an offset, not a square: the rows 4 and 6 give -2, a move up the board.
  EXPECT_EQ(Position("e4") - Position("e2"), Position(0, -2));
}

// The iterator object keeps its place between loops, and the count of 3 applies to each walk.
// Reusing one object therefore continues at d8; starting again at a8 takes a new one.
TEST(PositionIteratorWalk, ContinuesFromWhereTheLastWalkStopped) {
  PositionIterator squares(Position("a8"), 3);
  std::vector<std::string> first, second;
  for (const Position p : squares) first.push_back(p.toString());
  for (const Position p : squares) second.push_back(p.toString());
  EXPECT_EQ(first, (std::vector<std::string>{"a8", "b8", "c8"}));
  EXPECT_EQ(second, (std::vector<std::string>{"d8", "e8", "f8"}));
  PositionIterator none(Position("a8"), 0);
  EXPECT_EQ(none.begin(), none.end());
}

// The letter '\0' stands for a code that has no letter, and value carries the colour in its sign.
struct PieceCase {
  Piece::Type code;
  char letter;
  int value;
  bool white, black, empty, valid;
};

// Empty and valid are separate questions. EMPTY is both, while the unknown codes 7 and -8 count as
// empty but invalid. The star is valid and black yet worth 0, so its colour cannot be told from
// its value.
TEST(PieceTable, CodesLettersValuesAndColours) {
  const std::vector<PieceCase> cases = {
      {Piece::EMPTY, '\0', 0, false, false, true, true},
      {Piece::PAWN, 'P', 1, true, false, false, true},
      {Piece::KNIGHT, 'N', 3, true, false, false, true},
      {Piece::BISHOP, 'B', 3, true, false, false, true},
      {Piece::ROOK, 'R', 5, true, false, false, true},
      {Piece::QUEEN, 'Q', 9, true, false, false, true},
      {Piece::KING, 'K', 100, true, false, false, true},
      {Piece::B_PAWN, 'p', -1, false, true, false, true},
      {Piece::B_KNIGHT, 'n', -3, false, true, false, true},
      {Piece::B_BISHOP, 'b', -3, false, true, false, true},
      {Piece::B_ROOK, 'r', -5, false, true, false, true},
      {Piece::B_QUEEN, 'q', -9, false, true, false, true},
      {Piece::B_KING, 'k', -100, false, true, false, true},
      {Piece::STAR, 's', 0, false, true, false, true},
      {static_cast<Piece::Type>(7), '\0', 0, false, false, true, false},
      {static_cast<Piece::Type>(-8), '\0', 0, false, false, true, false},
  };
  for (const PieceCase& c : cases) {
    const Piece piece = Piece::get(c.code);
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(piece.get(), c.code);
    EXPECT_EQ(piece.toChar(), c.letter);
    // A piece without a letter must give a text of length zero, not a text holding one '\0'
    // character.
    EXPECT_EQ(piece.toString(), c.letter == '\0' ? "" : std::string(1, c.letter));
    EXPECT_EQ(piece.getCPValue(), c.value);
    EXPECT_EQ(piece.isWhite(), c.white);
    EXPECT_EQ(piece.isBlack(), c.black);
    EXPECT_EQ(piece.isEmpty(), c.empty);
    EXPECT_EQ(piece.isValid(), c.valid);
    // Several codes share '\0', so it cannot be turned back into the code it came from.
    if (c.letter != '\0') {
      EXPECT_EQ(Piece::fromCharToType(c.letter), c.code);
    }
  }
  // The static conversion marks an unknown code with a question mark, whereas toChar on a piece
  // with that code gives '\0'.
  EXPECT_EQ(Piece::toCharFromType(static_cast<Piece::Type>(7)), '?');
  EXPECT_EQ(Piece::toCharFromType(Piece::STAR), 's');
  EXPECT_EQ(Piece::toCharFromType(Piece::EMPTY), '\0');
  EXPECT_EQ(Piece::fromCharToType('x'), Piece::EMPTY);
}

// Less and greater look at the kind without colour, while equality compares the full code. White
// and black queens are thus neither less, greater nor equal, so sorting with this order does not
// separate the colours.
TEST(PieceKinds, CompareByKindButEqualByCode) {
  EXPECT_TRUE(Piece::King().isSameType(Piece::king()));
  EXPECT_TRUE(Piece::King().isTypeOf(Piece::B_KING));
  EXPECT_NE(Piece::King(), Piece::king());
  EXPECT_FALSE(Piece::Queen() < Piece::queen());
  EXPECT_FALSE(Piece::Queen() > Piece::queen());
  EXPECT_TRUE(Piece::pawn() < Piece::Rook());
  EXPECT_FALSE(Piece::star().isPawn() || Piece::star().isKing());
}

TEST(PieceColouring, KeepsTheKindAndChangesTheSign) {
  EXPECT_EQ(Piece::rook().withColor(true), Piece::Rook());
  EXPECT_EQ(Piece(Piece::KNIGHT, false), Piece::knight());
  EXPECT_TRUE(Piece::empty().withColor(false).isEmpty());
  // The star exists in black alone. Recolouring it gives a code outside the table, which then
  // reads as invalid and empty.
  const Piece whiteStar = Piece::star().withColor(true);
  EXPECT_FALSE(whiteStar.isValid());
  EXPECT_TRUE(whiteStar.isEmpty());
  EXPECT_EQ(Piece::fromString(""), Piece::empty());
  // One letter decides the piece; the characters after it are ignored.
  EXPECT_EQ(Piece::fromString("Qxyz"), Piece::Queen());
  // Pawn rows use the same downward count: White's pawns start on row 6, which is rank 2, and
  // Black's advance by +1.
  EXPECT_EQ(Piece::getPawnFirstLine(true), 6);
  EXPECT_EQ(Piece::getPawnDirection(false), 1);
}

}  // namespace
