// The move record: kinds, derived squares, UCI text, equality and reading UCI text against a grid.

#include <gtest/gtest.h>

#include <unordered_set>

#include "chessapi/ChessBoard.h"
#include "chessapi/Move.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::KingCheckState;
using tarnlock::Move;
using tarnlock::Piece;
using tarnlock::Position;

// Builds a promotion whose colour comes from the target piece alone. The white pawn given to the
// constructor is replaced by setPiece, so the helper also serves black promotions: with a black
// rook, getPiece reports a black pawn.
Move promotion(Piece to, const char* src, const char* dest) {
  Move move(Piece::Pawn(), Position(src), Position(dest));
  move.setType(Move::PROMOTION);
  move.setPiece(to);
  return move;
}

// The constructor sees no board, so the kind follows from the piece, the offset and the captured
// piece. A king going two files castles, and the rook squares take the king's row: e8c8 gives a8
// and d8.
TEST(MoveKinds, InferredFromPieceAndOffset) {
  const Move shortCastle(Piece::King(), Position("e1"), Position("g1"));
  EXPECT_EQ(shortCastle.getType(), Move::SHORT_CASTLE);
  EXPECT_EQ(shortCastle.getCastleRookStartPosition(), Position("h1"));
  EXPECT_EQ(shortCastle.getCastleRookEndPosition(), Position("f1"));
  const Move longCastle(Piece::king(), Position("e8"), Position("c8"));
  EXPECT_EQ(longCastle.getType(), Move::LONG_CASTLE);
  EXPECT_EQ(longCastle.getCastleRookStartPosition(), Position("a8"));
  EXPECT_EQ(longCastle.getCastleRookEndPosition(), Position("d8"));

  // A pawn going diagonally with no captured piece is read as en passant. The taken pawn stands on
  // the destination's file and the source's row, so e5d6 removes d5. Naming a captured knight
  // makes the same squares a regular capture, with no such square.
  const Move enPassant(Piece::Pawn(), Position("e5"), Position("d6"));
  EXPECT_EQ(enPassant.getType(), Move::IN_PASSING);
  EXPECT_TRUE(enPassant.getKilled().isEmpty());
  EXPECT_EQ(enPassant.getInPassingKilledPosition(), Position("d5"));
  const Move capture(Piece::Pawn(), Position("e5"), Position("d6"), Piece::knight());
  EXPECT_EQ(capture.getType(), Move::REGULAR);
  EXPECT_EQ(capture.getInPassingKilledPosition(), Position());
  // Two files sideways mean castling for a king, not for a rook.
  EXPECT_EQ(Move(Piece::Rook(), Position("a1"), Position("c1")).getType(), Move::REGULAR);
  // A move built from a piece and squares has its check state still open, whereas the default move
  // starts as NOT_CHECKED.
  EXPECT_EQ(capture.getKingCheck(), KingCheckState::UNKNOWN);
  EXPECT_EQ(Move().getKingCheck(), KingCheckState::NOT_CHECKED);
}

// Engine text drops the colour of the promoted piece and writes castling as the king's own two
// squares. A default move prints one question mark for each of its two missing squares.
TEST(MoveText, UciLongAlgebraic) {
  EXPECT_EQ(promotion(Piece::Knight(), "e7", "e8").toEngineString(), "e7e8n");
  EXPECT_EQ(promotion(Piece::Queen(), "e7", "e8").toEngineString(), "e7e8q");
  EXPECT_EQ(Move(Piece::King(), Position("e1"), Position("g1")).toEngineString(), "e1g1");
  EXPECT_EQ(Move().toEngineString(), "??");
  // The debug form is piece, source, captured piece if there is one, destination: P, e4, p, d5.
  EXPECT_EQ(Move(Piece::Pawn(), Position("e4"), Position("d5"), Piece::pawn()).toString(), "Pe4pd5");
}

TEST(MoveText, DebugTextReadsBack) {
  EXPECT_EQ(Move::fromString("Pe4pd5"), Move(Piece::Pawn(), Position("e4"), Position("d5"), Piece::pawn()));
  EXPECT_EQ(Move::fromString("Ng1f3"), Move(Piece::Knight(), Position("g1"), Position("f3")));
  // The debug form needs its leading piece letter, so plain UCI text is refused. Bad input comes
  // back as an invalid move that the caller has to test for.
  EXPECT_FALSE(Move::fromString("e2e4").isValid());
  EXPECT_FALSE(Move::fromString("Pz9e4").isValid());
}

// For a promotion, getPiece answers with the pawn that moved, in the promoted piece's colour, and
// getPromotedPiece with what it became.
TEST(MovePromotion, PieceAccessors) {
  const Move toRook = promotion(Piece::rook(), "e2", "e1");
  EXPECT_EQ(toRook.getPiece(), Piece::pawn());
  EXPECT_EQ(toRook.getPromotedPiece(), Piece::rook());
  Move regular(Piece::Knight(), Position("g1"), Position("f3"));
  EXPECT_TRUE(regular.getPromotedPiece().isEmpty());
  // Setting a promoted piece on a regular move must not disturb the moving piece.
  regular.setPromotedPiece(Piece::Queen());
  EXPECT_EQ(regular.getPiece(), Piece::Knight());
}

// Equal moves have to hash alike or unordered containers would miss them, so a field left out of
// equality must stay out of the hash too.
TEST(MoveEquality, IgnoresCheckStateAndDragFlag) {
  Move a(Piece::Pawn(), Position("e2"), Position("e4"));
  Move b(a);
  a.wasDragged = true;
  b.setKingCheck(KingCheckState::BLACK_KING_CHECKED);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<Move>()(a), std::hash<Move>()(b));
  // Copying a move resets the drag flag; code that needs it must carry it over itself.
  EXPECT_FALSE(Move(a).wasDragged);
  EXPECT_NE(a, Move(Piece::Pawn(), Position("e2"), Position("e3")));
  // The promoted piece does take part in equality and order, which keeps the four promotions on
  // one square distinct. With equal squares, rook sorts before queen.
  EXPECT_NE(promotion(Piece::Queen(), "e7", "e8"), promotion(Piece::Rook(), "e7", "e8"));
  EXPECT_TRUE(promotion(Piece::Rook(), "e7", "e8") < promotion(Piece::Queen(), "e7", "e8"));
  EXPECT_TRUE(Move(Piece::Pawn(), Position("a2"), Position("a1")) <
              Move(Piece::Pawn(), Position("b2"), Position("b8")));
  EXPECT_FALSE(a > b);
}

TEST(MoveValidity, NeedsAPieceAndTwoSquares) {
  EXPECT_FALSE(Move().isValid());
  EXPECT_TRUE(Move(Piece::Pawn(), Position("e2"), Position("e4")).isValid());
  EXPECT_FALSE(Move(Piece::empty(), Position("e2"), Position("e4")).isValid());
  EXPECT_FALSE(Move(Piece::Pawn(), Position(), Position("e4")).isValid());
  // Code 9 belongs to no piece, so having two good squares does not make the move valid.
  EXPECT_FALSE(Move(Piece::get(static_cast<Piece::Type>(9)), Position("e2"), Position("e4")).isValid());
}

// The board supplies what the text lacks: the moving piece, its colour and the kind. A promotion
// with no letter, or with one that is not a possible promotion, such as x, k, p or s, becomes a
// queen, and letter case does not choose the colour.
TEST(MoveFromUci, ReadsAgainstTheGridAndSideToMove) {
  const ChessBoard white{Fen("4k3/4P3/8/8/8/8/8/4K3 w - - 0 1")};
  struct Case {
    const char* text;
    Move::Type type;
    Piece piece;
  };
  const Case cases[] = {
      {"e7e8", Move::PROMOTION, Piece::Queen()},   {"e7e8n", Move::PROMOTION, Piece::Knight()},
      {"e7e8N", Move::PROMOTION, Piece::Knight()}, {"e7e8x", Move::PROMOTION, Piece::Queen()},
      {"e7e8k", Move::PROMOTION, Piece::Queen()},  {"e7e8p", Move::PROMOTION, Piece::Queen()},
      {"e1d1", Move::REGULAR, Piece::King()}};
  for (const Case& c : cases) {
    const Move move = white.getMoveFromEngineString(c.text);
    EXPECT_TRUE(move.isValid()) << c.text;
    EXPECT_EQ(move.getType(), c.type) << c.text;
    // For a promotion getPiece would return the pawn, so the expected piece is compared with the
    // promoted one.
    EXPECT_EQ(move.isTypePromotion() ? move.getPromotedPiece() : move.getPiece(), c.piece) << c.text;
  }
  const ChessBoard black{Fen("4k3/8/8/8/8/8/4p3/K7 b - - 0 1")};
  // The capital Q still gives a black queen, because the pawn on e2 is black.
  EXPECT_EQ(black.getMoveFromEngineString("e2e1Q").getPromotedPiece(), Piece::queen());
  EXPECT_EQ(black.getMoveFromEngineString("e2e1s").getPromotedPiece(), Piece::queen());
  EXPECT_EQ(black.getMoveFromEngineString("e2e1r").getPromotedPiece(), Piece::rook());
  // The null move 0000, a text that is too short, an empty text and an empty source square each
  // give an invalid move.
  EXPECT_FALSE(white.getMoveFromEngineString("0000").isValid());
  EXPECT_FALSE(white.getMoveFromEngineString("e7").isValid());
  EXPECT_FALSE(white.getMoveFromEngineString("").isValid());
  EXPECT_FALSE(white.getMoveFromEngineString("a3a4").isValid());
}

}  // namespace
