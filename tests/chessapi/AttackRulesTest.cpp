// Attack detection and the king-safety test on bare grids.

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "RandomPositions.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/ChessPiecesMoves.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::ChessPiecesMoves;
using tarnlock::Fen;
using tarnlock::Piece;
using tarnlock::PieceGrid;
using tarnlock::Position;

// Only the piece placement survives this; the side to move, castling rights and en passant square
// in the text are dropped, so a test that needs them passes them to the rule functions itself.
PieceGrid grid(const char* fen) {
  return Fen(fen).getBoard();
}

// allyWhite names the side that would stand on the square, so the attackers are the pieces of the
// other colour: true asks whether Black attacks it.
bool attacked(const char* fen, const char* square, bool allyWhite, bool ignoreKing = false) {
  return ChessPiecesMoves::isDynamicAttackedPosition(grid(fen), allyWhite, Position(square), ignoreKing);
}

// Black's king on d2 touches d1 and is Black's only piece, so the two answers differ by ignoreKing
// alone.
TEST(AttackTest, KingsCountUnlessIgnored) {
  const char* kings = "8/8/8/8/8/8/3k4/K7 w - - 0 1";
  EXPECT_TRUE(attacked(kings, "d1", true));
  EXPECT_FALSE(attacked(kings, "d1", true, true));
}

TEST(AttackTest, PawnsAttackDiagonallyForward) {
  const char* pawns = "8/8/8/8/3p4/8/3P4/8 w - - 0 1";
  EXPECT_TRUE(attacked(pawns, "c3", true));  // black pawn d4 attacks towards rank 1
  EXPECT_TRUE(attacked(pawns, "e3", true));
  EXPECT_FALSE(attacked(pawns, "d3", true));  // never straight ahead
  EXPECT_TRUE(attacked(pawns, "e3", false));  // white pawn d2 attacks e3
  // d1 lies straight behind White's pawn on d2, which attacks only c3 and e3.
  EXPECT_FALSE(attacked(pawns, "d1", false));
}

TEST(AttackTest, RaysStopAtTheFirstPiece) {
  EXPECT_TRUE(attacked("8/8/8/8/8/8/8/r3K3 w - - 0 1", "e1", true));
  EXPECT_FALSE(attacked("8/8/8/8/8/8/8/rN2K3 w - - 0 1", "e1", true));  // own piece blocks
  EXPECT_FALSE(attacked("8/8/8/8/8/8/8/rs2K3 w - - 0 1", "e1", true));  // the marker blocks
  EXPECT_TRUE(attacked("8/8/8/8/1b6/8/8/4K3 w - - 0 1", "e1", true));
  EXPECT_FALSE(attacked("8/8/8/8/1r6/8/8/4K3 w - - 0 1", "e1", true));  // rooks do not slide diagonally
  EXPECT_TRUE(attacked("8/8/8/8/8/5n2/8/4K3 w - - 0 1", "e1", true));
  EXPECT_FALSE(attacked("8/8/8/8/8/5s2/8/4K3 w - - 0 1", "e1", true));  // the marker never attacks
  // An off-board square is answered with false, although the rook on the grid has an open row.
  EXPECT_FALSE(ChessPiecesMoves::isDynamicAttackedPosition(grid("8/8/8/8/8/8/8/r3K3 w - - 0 1"), true,
                                                           Position(9, 9), false));
}

// Capturing en passant empties both b5 and c5, which leaves nothing between the rook on h5 and the
// king on a5. A check that only moved the capturing pawn would still see c5 as a blocker and call
// the move legal.
TEST(KingSafety, EnPassantThatUncoversTheKingAlongTheRow) {
  PieceGrid board = grid("8/8/8/KPp4r/8/8/8/4k3 w - c6 0 1");
  // The function is handed this very grid, so the copy shows that both pawns stand where they did
  // once it returns.
  const PieceGrid before = board;
  EXPECT_FALSE(
      ChessPiecesMoves::isKingSafeAfterMove(board, true, Position("b5"), Position("c6"), Position("a5")));
  EXPECT_EQ(board, before);
}

// The pawn on c7 is all that stands between the bishop on d8 and the king on b6. Promoting on c8
// leaves that diagonal, so no choice of piece can close it again.
TEST(KingSafety, ShieldingPromotionIsUnsafeWhateverThePiece) {
  PieceGrid board = grid("3bk3/2P5/1K6/8/8/8/8/8 w - - 0 1");
  EXPECT_FALSE(
      ChessPiecesMoves::isKingSafeAfterMove(board, true, Position("c7"), Position("c8"), Position("b6")));
  const ChessBoard position{Fen("3bk3/2P5/1K6/8/8/8/8/8 w - - 0 1")};
  EXPECT_TRUE(position.getLegalMovesAttacking(Position("c8"), 1).empty());
  // The capture removes the bishop itself; the four moves are the four promotion pieces on the
  // same square.
  EXPECT_EQ(position.getLegalMovesAttacking(Position("d8"), 1).size(), 4u);  // taking the pinner is fine
}

// All 64 x 64 = 4096 pairs of squares are tried in each position, including empty sources and a
// move onto its own square. The answers are ignored, because the grid has to come back intact even
// for pairs that are no chess move.
TEST(KingSafety, GridIsRestoredAfterEveryTest) {
  for (const ChessBoard& position : chess_test_support::randomPlayPositions(99, 6, 80)) {
    PieceGrid board = position.getBoard();
    const PieceGrid before = board;
    // The king squares are worked out once and reused for every pair, which is right only as long
    // as each call puts the grid back.
    const auto kings = ChessPiecesMoves::BuildKingPositions(board);
    for (Position src = Position::first(); src.isValid(); ++src) {
      for (Position dest = Position::first(); dest.isValid(); ++dest) {
        ChessPiecesMoves::isKingSafeAfterMove(board, position.isWhiteTurn(), src, dest,
                                              kings.Get(position.isWhiteTurn()));
      }
    }
    // The comparison comes after all pairs of a position, so a failure names the position but not
    // the pair that caused it.
    ASSERT_EQ(board, before) << position.toFenString();
  }
}

TEST(KingPositions, FoundOnceAndMissingAsNone) {
  const auto kings = ChessPiecesMoves::BuildKingPositions(grid(Fen::StartPosition));
  EXPECT_EQ(kings.Get(true), Position("e1"));
  EXPECT_EQ(kings.Get(false), Position("e8"));
  const auto lesson = ChessPiecesMoves::BuildKingPositions(grid("8/8/8/3s4/8/8/8/4K3 w - - 0 1"));
  // The grid has a black star but no black king, and a default Position stands for "not found".
  EXPECT_EQ(lesson.BlackKing, Position());
  // A side without a king is reported as not attacked.
  EXPECT_FALSE(
      ChessPiecesMoves::isDynamicAttackedKing(grid("8/8/8/3s4/8/8/8/4K3 w - - 0 1"), false, Position()));
  // The last argument counts from zero: a1 is rook 0, h1 is rook 1, and asking for a third white
  // rook gives the default Position.
  EXPECT_EQ(ChessPiecesMoves::findPiecePosition(grid(Fen::StartPosition), Piece::Rook(), 1), Position("h1"));
  EXPECT_EQ(ChessPiecesMoves::findPiecePosition(grid(Fen::StartPosition), Piece::Rook(), 2), Position());
}

// No grid is passed, so this covers squares and rights only, not blocked or attacked squares. The
// last two arguments are the short and the long right, in that order.
TEST(KingGeometry, CastlingSquaresByRights) {
  const Position e1("e1");
  EXPECT_TRUE(ChessPiecesMoves::isKingStaticMove(true, e1, Position("g1"), true, true));
  EXPECT_TRUE(ChessPiecesMoves::isKingStaticMove(true, e1, Position("c1"), true, true));
  EXPECT_TRUE(ChessPiecesMoves::isKingStaticMove(true, e1, Position("g1"), true, false));
  EXPECT_FALSE(ChessPiecesMoves::isKingStaticMove(true, e1, Position("c1"), true, false));
  // Two files sideways count as castling only from the king's own home square: d1 is not one, and
  // e1 is not Black's.
  EXPECT_FALSE(ChessPiecesMoves::isKingStaticMove(true, Position("d1"), Position("f1"), true, true));
  EXPECT_FALSE(ChessPiecesMoves::isKingStaticMove(false, e1, Position("g1"), true, true));
  EXPECT_FALSE(ChessPiecesMoves::isKingStaticMove(true, e1, e1, true, true));
}

TEST(MovementRules, ForcedPawnCapturesAcceptEitherDiagonal) {
  // d3 and f3 are both empty and no en passant square is given, so the last argument alone decides
  // whether the pawn may go there.
  const PieceGrid board = grid("4k3/8/8/8/8/8/3PPN2/4K3 w - - 0 1");
  const Position e2("e2");
  EXPECT_TRUE(ChessPiecesMoves::isDynamicMove(board, Piece::Pawn(), e2, Position("f3"), Position(), false,
                                              false, true));
  EXPECT_TRUE(ChessPiecesMoves::isDynamicMove(board, Piece::Pawn(), e2, Position("d3"), Position(), false,
                                              false, true));
  EXPECT_FALSE(ChessPiecesMoves::isDynamicMove(board, Piece::Pawn(), e2, Position("f3"), Position(), false,
                                               false, false));
  // The star marker has no moves, and the flag does not grant it one.
  EXPECT_FALSE(ChessPiecesMoves::isDynamicMove(board, Piece::star(), e2, Position("e3"), Position(), false,
                                               false, true));
}

// Two threads, each on its own position, must get exactly the answers a single thread gets.
TEST(Threads, TwoPositionsNeverInterfere) {
  const auto positions = chess_test_support::randomPlayPositions(5, 8, 60);
  std::vector<std::size_t> expected;
  // The expected counts are taken before the second thread exists, so they are the single-threaded
  // answers.
  for (const ChessBoard& p : positions) expected.push_back(p.getLegalMoves().size());
  // The offset shifts the starting position, so the two threads walk the same list one step apart.
  const auto work = [&](std::size_t offset, std::vector<std::size_t>& out) {
    for (std::size_t round = 0; round < 3; ++round) {
      for (std::size_t i = 0; i < positions.size(); ++i) {
        ChessBoard own = positions[(i + offset) % positions.size()];
        std::vector<tarnlock::Move> line;
        // The search result is thrown away; it runs before the count so that anything it left
        // behind in shared state could change the number recorded next.
        own.findMat(1, -1, line);
        out.push_back(own.getLegalMoves().size());
      }
    }
  };
  // std::thread copies its arguments, so std::ref is needed for the results to reach this vector.
  // It may be read only after join().
  std::vector<std::size_t> first, second;
  std::thread other(work, 1, std::ref(second));
  work(0, first);
  other.join();
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i], expected[i % positions.size()]);
    // The second thread started one position later, so with n positions its entry n - 1 belongs to
    // position 0.
    ASSERT_EQ(second[i], expected[(i + 1) % positions.size()]);
  }
}

// Queries never write to the position they read, so threads may share one (castling and en passant, whose
// legality is tried on a grid, are both available here).
TEST(Threads, ReadersMayShareOnePosition) {
  const ChessBoard shared{Fen("r3k2r/8/8/8/3pP3/8/8/R3K2R b KQkq e3 0 1")};
  const std::vector<tarnlock::Move> expected = shared.getLegalMoves();
  const auto read = [&](bool& same) {
    same = true;
    // Once an answer differs, the short circuit skips the remaining queries and the flag stays
    // false. Each thread writes only its own flag, and both are read after the join.
    for (int i = 0; i < 2000; ++i) same = same && shared.getLegalMoves() == expected;
  };
  bool firstSame = false, secondSame = false;
  std::thread other(read, std::ref(secondSame));
  read(firstSame);
  other.join();
  EXPECT_TRUE(firstSame);
  EXPECT_TRUE(secondSame);
}

}  // namespace
