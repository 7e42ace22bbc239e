// Playing moves on a position: rights, en passant, clocks, refusals, queries and the mate search.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "chessapi/ChessBoard.h"

namespace {

using tarnlock::CastleState;
using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::KingCheckState;
using tarnlock::Move;
using tarnlock::Piece;
using tarnlock::Position;

// Each string is turned into a move on the board as it stands at that point, so the moves have to
// be resolved and played one at a time. A refused move is reported with the position that refused
// it, and the rest of the list is still tried; ASSERT is not possible here because the function
// returns a value.
ChessBoard after(const std::string& fen, const std::vector<std::string>& moves) {
  ChessBoard board{Fen(fen)};
  for (const std::string& uci : moves) {
    EXPECT_TRUE(board.playAt(board.getMoveFromEngineString(uci), true))
        << uci << " on " << board.toFenString();
  }
  return board;
}

TEST(PlayAt, FirstMovesOfAGame) {
  // No en passant square is written after e2e4, because no black pawn stands beside e4 to use it.
  const ChessBoard e4 = after(Fen::StartPosition, {"e2e4"});
  EXPECT_EQ(e4.toFenString(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
  const ChessBoard e5 = after(Fen::StartPosition, {"e2e4", "e7e5", "g1f3"});
  // The knight move raises the clock from 0 to 1, and the move number became 2 when Black had
  // answered.
  EXPECT_EQ(e5.toFenString(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
  EXPECT_EQ(e5.getKingCheckState(), KingCheckState::NOT_CHECKED);
}

// `what` is both the failure text and, through NameFromWhat, the test's name, so the field must
// keep that name. `expected` is a whole FEN, which means that a slip in any field fails the case,
// not only the one its text speaks of.
struct PlayCase {
  const char* what;
  const char* fen;
  std::vector<std::string> moves;
  const char* expected;
};

class PlayRules : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayRules, GiveThePositionAfter) {
  const PlayCase& c = GetParam();
  EXPECT_EQ(after(c.fen, c.moves).toFenString(), c.expected) << c.what;
}

// For black long castling, "0 1" becomes "1 2": nothing was captured and no pawn moved, so the
// clock rises, and the move number rises because Black has moved. Only k and q disappear. Rights
// also go when a rook is captured at home: the bishop taking on h1 turns KQq into Qq. After c7c5
// White's pawns on b5 and d5 could both capture on c6; once b5c6 is played the target is gone.
INSTANTIATE_TEST_SUITE_P(Table, PlayRules,
                         ::testing::Values(PlayCase{"double step beside an enemy pawn sets the target",
                                                    "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1",
                                                    {"e2e4"},
                                                    "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1"},
                                           PlayCase{"double step beside an own pawn sets none",
                                                    "4k3/8/8/8/3P4/8/4P3/4K3 w - - 0 1",
                                                    {"e2e4"},
                                                    "4k3/8/8/8/3PP3/8/8/4K3 b - - 0 1"},
                                           PlayCase{"black double step sets the square above",
                                                    "4k3/4p3/8/5P2/8/8/8/4K3 b - - 0 1",
                                                    {"e7e5"},
                                                    "4k3/8/8/4pP2/8/8/8/4K3 w - e6 0 2"},
                                           PlayCase{"en-passant capture leaves no target",
                                                    "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
                                                    {"e5d6"},
                                                    "4k3/8/3P4/8/8/8/8/4K3 b - - 0 1"},
                                           PlayCase{
                                               "en passant right after a double step that allows another one",
                                               "4k3/2p5/8/1P1P4/8/8/8/4K3 b - - 0 1",
                                               {"c7c5", "b5c6"},
                                               "4k3/8/2P5/3P4/8/8/8/4K3 b - - 0 2"},
                                           PlayCase{"the king's move clears both its rights",
                                                    "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
                                                    {"e1e2"},
                                                    "r3k2r/8/8/8/8/8/4K3/R6R b kq - 1 1"},
                                           PlayCase{"castling moves the rook and clears the rights",
                                                    "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
                                                    {"e1g1"},
                                                    "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 1 1"},
                                           PlayCase{"black long castling",
                                                    "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
                                                    {"e8c8"},
                                                    "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 1 2"},
                                           PlayCase{"a rook leaving h1 clears K",
                                                    "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
                                                    {"h1h2"},
                                                    "r3k2r/8/8/8/8/8/7R/R3K3 b Qkq - 1 1"},
                                           PlayCase{"a rook leaving a8 clears q",
                                                    "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
                                                    {"a8b8"},
                                                    "1r2k2r/8/8/8/8/8/8/R3K2R w KQk - 1 2"},
                                           PlayCase{"capturing the rook on h1 clears K",
                                                    "r3k3/8/8/8/8/8/6b1/R3K2R b KQq - 0 1",
                                                    {"g2h1"},
                                                    "r3k3/8/8/8/8/8/8/R3K2b w Qq - 0 2"},
                                           PlayCase{"a rook leaving another square clears nothing",
                                                    "4k3/8/8/8/8/8/R7/4K2R w K - 0 1",
                                                    {"a2a3"},
                                                    "4k3/8/8/8/8/R7/8/4K2R b K - 1 1"},
                                           PlayCase{"promotion resets the clock",
                                                    "8/4P3/8/8/8/8/k7/4K3 w - - 9 30",
                                                    {"e7e8n"},
                                                    "4N3/8/8/8/8/8/k7/4K3 b - - 0 30"},
                                           PlayCase{"a capture resets the clock",
                                                    "4k3/8/8/8/8/8/r7/R3K3 w - - 12 5",
                                                    {"a1a2"},
                                                    "4k3/8/8/8/8/8/R7/4K3 b - - 0 5"}),
                         chess_test_support::NameFromWhat());

// Found by fuzzing: counters read from FEN at their largest value overflowed on the next move.
TEST(PlayAt, CountersAtTheirLargestValueStayThere) {
  // Black is to move and only has a king, so this one move would raise both counters past the
  // largest 32-bit signed value.
  ChessBoard board(Fen("4k3/8/8/8/8/8/8/4K3 b - - 2147483647 2147483647"));
  ASSERT_TRUE(board.playAt(board.getMoveFromEngineString("e8d8"), true));
  EXPECT_EQ(board.getNPoorActionTurns(), 2147483647);
  EXPECT_EQ(board.getNTurn(), 2147483647);
}

TEST(PlayAt, RefusesIllegalMovesWhenChecking) {
  ChessBoard board;
  const std::string before = board.toFenString();
  EXPECT_FALSE(board.playAt(Position("e1"), Position("e2")));  // own pawn there
  // Naming the own pawn on a2 as the captured piece does not make the rook move legal.
  EXPECT_FALSE(board.playAt(Move(Piece::Rook(), Position("a1"), Position("a2"), Piece::Pawn()), true));
  EXPECT_FALSE(board.playAt(Position("e7"), Position("e5")));  // not Black's turn
  EXPECT_FALSE(board.playAt(Position("e2"), Position("e5")));
  // getMove() reports an impossible move by returning one that is not valid, so callers have to
  // test the result.
  EXPECT_FALSE(board.getMove(Position("e2"), Position("e5")).isValid());
  // The whole FEN is compared, so a refusal may not touch the clocks, the rights or the side to
  // move either.
  EXPECT_EQ(board.toFenString(), before);
}

// Turning the legality check off still leaves the demands that protect the grid: both squares on
// the board, a piece to move, and a castling whose rook lands on the board.
TEST(PlayAt, RefusesMovesThatDoNotFitTheGridEvenUnchecked) {
  ChessBoard board;
  const std::string before = board.toFenString();
  Move offBoard(Piece::Pawn(), Position("e2"), Position(4, 9));
  Move noPiece(Piece::empty(), Position("e2"), Position("e4"));
  Move badCastle(Piece::Rook(), Position("a1"), Position("c1"));
  badCastle.setType(Move::LONG_CASTLE);  // its rook would land left of the a-file
  // The board is compared after each refusal, so a move that was half played before being turned
  // down would show.
  for (const Move& move : {Move(), offBoard, noPiece, badCastle}) {
    EXPECT_FALSE(board.playAt(move, false)) << move.toString();
    EXPECT_EQ(board.toFenString(), before);
  }
}

TEST(PlayAt, PromotionPieceChoice) {
  ChessBoard queen{Fen("8/4P3/8/8/8/8/k7/4K3 w - - 0 1")};
  // No piece is named here, and a queen is the default.
  ASSERT_TRUE(queen.playAt(Position("e7"), Position("e8")));
  EXPECT_EQ(queen.get(Position("e8")), Piece::Queen());
  ChessBoard knight{Fen("8/4P3/8/8/8/8/k7/4K3 w - - 0 1")};
  ASSERT_TRUE(knight.playAt(Position("e7"), Position("e8"), Piece::Knight(), true));
  EXPECT_EQ(knight.get(Position("e8")), Piece::Knight());
  // getMove() only builds the move and plays nothing, so one constant board serves all three
  // tries.
  const ChessBoard board{Fen("8/4P3/8/8/8/8/k7/4K3 w - - 0 1")};
  // A king, a pawn and a raw value cast to a piece type all fall back to the queen, so the
  // returned move still carries a piece a pawn may become.
  for (const Piece notAChoice : {Piece::get(static_cast<Piece::Type>(11)), Piece::King(), Piece::Pawn()}) {
    EXPECT_EQ(board.getMove(Position("e7"), Position("e8"), notAChoice, true).getPromotedPiece(),
              Piece::Queen());
  }
}

TEST(SetFen, InvalidTextChangesNothing) {
  // The board has left the start position, so a setFen() that reset it instead of leaving it alone
  // would be noticed.
  ChessBoard board = after(Fen::StartPosition, {"d2d4"});
  const std::string before = board.toFenString();
  EXPECT_FALSE(board.setFen(Fen("not a position")));
  EXPECT_EQ(board.toFenString(), before);
  // A constructor cannot return false as setFen() does: text with three ranks gives an empty board
  // with White to move, not the start position.
  const ChessBoard fallback{Fen("8/8/8 w - - 0 1")};
  EXPECT_EQ(fallback.toFenString(), "8/8/8/8/8/8/8/8 w - - 0 1");
}

// Both the move and the change of castling rights are made on the copy, while the original has to
// keep its complete starting FEN.
TEST(Copies, NeverShareState) {
  const ChessBoard original;
  ChessBoard copy = original.Clone();
  ASSERT_TRUE(copy.playAt(Position("g1"), Position("f3")));
  copy.setCastleState(CastleState());
  EXPECT_EQ(original.toFenString(), Fen::StartPosition);
  EXPECT_EQ(original.getKingCheckState(), copy.Clone().getKingCheckState());
}

TEST(Queries, PiecesInBoardOrderAndOffBoardReads) {
  const ChessBoard lesson{Fen("4k3/8/8/3s4/8/8/3P4/4K3 w - - 0 1")};
  // Pieces are listed from the eighth rank downwards, so e8 comes before d5. The lower-case star
  // belongs to Black.
  const ChessBoard::PieceMap black = lesson.getPieces(false);
  // The size is asserted, not just expected, because the next lines index into the list.
  ASSERT_EQ(black.size(), 2u);
  EXPECT_EQ(black[0], std::make_pair(Position("e8"), Piece::king()));
  EXPECT_EQ(black[1], std::make_pair(Position("d5"), Piece::star()));
  EXPECT_EQ(lesson.getPieces().size(), 4u);
  EXPECT_EQ(lesson.findPiece(Piece::Pawn()), Position("d2"));
  EXPECT_EQ(lesson.findPiece(Piece::Queen()), Position());
  // Off-board coordinates read as an empty square, so code that looks around a square needs no
  // bounds test of its own.
  EXPECT_EQ(lesson.get(-1, 3), Piece::empty());
  EXPECT_EQ(lesson.get(8, 0), Piece::empty());
  int qW, rW, bW, nW, pW, qB, rB, bB, nB, pB;
  lesson.countPieces(qW, rW, bW, nW, pW, qB, rB, bB, nB, pB);
  EXPECT_EQ(pW, 1);
  // The grid also holds two kings and a star; the zero shows that countPieces() puts them in none
  // of its counters.
  EXPECT_EQ(qW + rW + bW + nW + qB + rB + bB + nB + pB, 0);
  EXPECT_EQ(ChessBoard::FindCellIndexByPiece(black, Piece::star(), 0), 1);
  // A negative occurrence number still finds the star, whereas a search that matches nothing gives
  // -1 as an index.
  EXPECT_EQ(ChessBoard::FindPiecePositionFromPieces(black, Piece::star(), -3), Position("d5"));
  EXPECT_EQ(ChessBoard::FindCellIndexByPosition(black, Position("a1")), -1);
}

TEST(Queries, MaterialScore) {
  EXPECT_EQ(ChessBoard().getScore(), 0);
  // Black is to move after the capture and the score is still +9, so it is White's material minus
  // Black's, not the view of the side to move.
  EXPECT_EQ(after("4k3/8/8/3q4/8/8/8/3QK3 w - - 0 1", {"d1d5"}).getScore(), 9);
  // One rook against four pawns: 5 - 4 = 1. The kings add nothing.
  EXPECT_EQ(ChessBoard(Fen("4k3/pppp4/8/8/8/8/8/R3K3 w - - 0 1")).getScore(), 1);
}

struct MaterialCase {
  const char* what;
  const char* fen;
  bool draw;
};

class InsufficientMaterial : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(InsufficientMaterial, FollowsTheCounts) {
  EXPECT_EQ(ChessBoard(Fen(GetParam().fen)).isDrawByPiecesInsufficiency(), GetParam().draw)
      << GetParam().what;
}

// Any pawn, rook or queen rules the draw out. Knights alone count as a draw even as two against
// one, but a bishop together with a knight does not. The two bishops stand on squares of different
// colours, c1 dark and c8 light, and the position is still reported as drawn.
INSTANTIATE_TEST_SUITE_P(
    Table, InsufficientMaterial,
    ::testing::Values(
        MaterialCase{"king against king", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
        MaterialCase{"king and pawn", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false},
        MaterialCase{"king and rook", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", false},
        MaterialCase{"king and bishop", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", true},
        MaterialCase{"bishop against bishop", "2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", true},
        MaterialCase{"two knights against a lone king", "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", true},
        MaterialCase{"knight against knight", "1n2k3/8/8/8/8/8/8/1N2K3 w - - 0 1", true},
        MaterialCase{"knight against two knights", "1n2kn2/8/8/8/8/8/8/1N2K3 w - - 0 1", true},
        MaterialCase{"bishop and knight against a lone king", "4k3/8/8/8/8/8/8/1NB1K3 w - - 0 1", false},
        MaterialCase{"queen against a lone king", "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", false},
        MaterialCase{"six pieces", "1nb1kn2/8/8/8/8/8/8/1NB1K3 w - - 0 1", false}),
    chess_test_support::NameFromWhat());

TEST(FindMat, MateInOneForTheRightColour) {
  const ChessBoard board = after(Fen::StartPosition, {"f2f3", "e7e5", "g2g4"});
  std::vector<Move> line;
  // The second argument says who has to give the mate: 1 for Black, 0 for White, -1 for either.
  // Black is to move here, so the same search fails when White is asked for.
  EXPECT_TRUE(board.findMat(1, 1, line));
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].toEngineString(), "d8h4");
  std::vector<Move> none;
  EXPECT_FALSE(board.findMat(1, 0, none));
  // A failed search leaves the list empty.
  EXPECT_TRUE(none.empty());
  std::vector<Move> either;
  EXPECT_TRUE(board.findMat(1, -1, either));
  // The search tries moves but the board it was called on keeps its position.
  EXPECT_EQ(board.toFenString(), "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2");
}

// White is already mated, so no move is needed: the answer is true with an empty line, even at
// depth 0. A caller must therefore not read line[0] merely because the result was true.
TEST(FindMat, AlreadyMateAndNoMate) {
  const ChessBoard mated = after(Fen::StartPosition, {"f2f3", "e7e5", "g2g4", "d8h4"});
  std::vector<Move> line;
  EXPECT_TRUE(mated.findMat(3, 1, line));
  EXPECT_TRUE(line.empty());
  EXPECT_FALSE(ChessBoard().findMat(1, -1, line));
  EXPECT_TRUE(mated.findMat(0, -1, line));
}

// Three fragments are searched for instead of comparing the whole drawing, so text around them may
// change. The eighth rank is written with lower-case letters for Black, and empty squares are
// dots.
TEST(Ascii, DrawsTheGrid) {
  const std::string art = ChessBoard().toAscii();
  EXPECT_NE(art.find("// 8 | r  n  b  q  k  b  n  r |\n"), std::string::npos);
  EXPECT_NE(art.find("// 4 | .  .  .  .  .  .  .  . |\n"), std::string::npos);
  EXPECT_NE(art.find("//     a  b  c  d  e  f  g  h  \n"), std::string::npos);
}

}  // namespace
