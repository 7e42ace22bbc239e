// The movement rule of each kind, the single-move legality test, the move builder and the grid update.

#include <cstdlib>

#include "chessapi/BoardGeometry.h"
#include "chessapi/ChessPiecesMoves.h"

namespace tarnlock {

using namespace geometry;

namespace {

// The row a pawn must stand on to capture en passant. Row 0 is rank 8, so row 3 is White's fifth
// rank and row 4 is Black's.
constexpr int enPassantRow(bool isWhite) { return isWhite ? 3 : 4; }
constexpr int lastRow(bool isWhite) { return isWhite ? 0 : 7; }

// Every square strictly between two squares on one line is empty.
bool isPathClear(const PieceGrid& board, Position src, Position dest) {
  // The offset is reduced to its signs, giving one step along the line: from (0,7) to (3,4) the
  // step is (1,-1) and the squares tested are (1,6) and (2,5). Both squares must lie on one line,
  // or the walk would miss dest and not stop there; the bishop and rook rules therefore check the
  // shape first.
  const Position offset = dest - src;
  const int stepX = (offset.getX() > 0) - (offset.getX() < 0);
  const int stepY = (offset.getY() > 0) - (offset.getY() < 0);
  for (Position p = src.withOffset(stepX, stepY); p != dest; p = p.withOffset(stepX, stepY)) {
    if (!ChessPiecesMoves::isEmpty(board, p)) return false;
  }
  return true;
}

}  // namespace

// Tries the single step, the double step and the diagonal in turn. King safety is not considered
// here; isLegalMove adds it.
bool ChessPiecesMoves::isPawnDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest,
                                         Position inPassing, bool forceIncludePawnKillMoves) {
  if (!dest.isValid()) return false;
  const int d = Piece::getPawnDirection(isWhite);
  const Position oneStep = src.withOffset(0, d);
  if (dest == oneStep) return isEmpty(board, dest);
  if (dest == src.withOffset(0, 2 * d)) {
    // The square passed over must be empty too: a white pawn on (4,6) reaches (4,4) only when
    // (4,5) is free.
    return src.getY() == Piece::getPawnFirstLine(isWhite) && isEmpty(board, oneStep) && isEmpty(board, dest);
  }
  if (dest.getY() != src.getY() + d || std::abs(dest.getX() - src.getX()) != 1) return false;
  // With the force flag a diagonal counts whatever stands on it, even nothing or a piece of the
  // pawn's own colour, so the result then means "covers this square" rather than "may move there".
  // isLegalMove passes false.
  if (forceIncludePawnKillMoves || isEnnemy(board, isWhite, dest)) return true;
  // En passant also needs the enemy pawn beside the capturing one: a target square read from text without
  // that pawn must not let a pawn capture whatever stands there.
  return src.getY() == enPassantRow(isWhite) && isEmpty(board, dest) && dest == inPassing &&
         get(board, Position(dest.getX(), src.getY())) == Piece(Piece::PAWN, !isWhite);
}

bool ChessPiecesMoves::isKnightStaticMove(Position src, Position dest) {
  const int dx = std::abs(dest.getX() - src.getX());
  const int dy = std::abs(dest.getY() - src.getY());
  return (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
}

// A zero distance is excluded, so a piece cannot "move" to its own square.
bool ChessPiecesMoves::isBishopStaticMove(Position src, Position dest) {
  const int dx = std::abs(dest.getX() - src.getX());
  return dx != 0 && dx == std::abs(dest.getY() - src.getY());
}

bool ChessPiecesMoves::isRookStaticMove(Position src, Position dest) {
  return src != dest && (src.getX() == dest.getX() || src.getY() == dest.getY());
}

bool ChessPiecesMoves::isKnightDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest) {
  return dest.isValid() && isKnightStaticMove(src, dest) && isEnnemyOrEmpty(board, isWhite, dest);
}

bool ChessPiecesMoves::isBishopDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest) {
  // The order of these tests matters: the shape test must precede isPathClear, which relies on the
  // squares being aligned. The destination is tested separately because the path excludes it.
  return dest.isValid() && isBishopStaticMove(src, dest) && isPathClear(board, src, dest) &&
         isEnnemyOrEmpty(board, isWhite, dest);
}

bool ChessPiecesMoves::isRookDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest) {
  return dest.isValid() && isRookStaticMove(src, dest) && isPathClear(board, src, dest) &&
         isEnnemyOrEmpty(board, isWhite, dest);
}

bool ChessPiecesMoves::isQueenDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest) {
  return isBishopDynamicMove(board, isWhite, src, dest) || isRookDynamicMove(board, isWhite, src, dest);
}

bool ChessPiecesMoves::isDynamicMove(const PieceGrid& board, Piece piece, Position src, Position dest,
                                     Position inPassing, bool canKingCastle, bool canQueenCastle,
                                     bool forceIncludePawnKillMoves) {
  const bool isWhite = piece.get() > 0;
  // kindOf drops the colour, so one case serves both sides. Codes outside the valid range become
  // 0, and like the empty square and STAR (kind 7) they reach the default and have no moves.
  switch (piece.isValid() ? Piece::kindOf(piece.get()) : 0) {
    case Piece::PAWN:
      return isPawnDynamicMove(board, isWhite, src, dest, inPassing, forceIncludePawnKillMoves);
    case Piece::KNIGHT: return isKnightDynamicMove(board, isWhite, src, dest);
    case Piece::BISHOP: return isBishopDynamicMove(board, isWhite, src, dest);
    case Piece::ROOK: return isRookDynamicMove(board, isWhite, src, dest);
    case Piece::QUEEN: return isQueenDynamicMove(board, isWhite, src, dest);
    case Piece::KING: return isKingDynamicMove(board, isWhite, src, dest, canKingCastle, canQueenCastle);
    default: return false;
  }
}

// Tests only the piece on src and the row of dest, not whether the pawn can get there.
bool ChessPiecesMoves::isPromotion(const PieceGrid& board, Position src, Position dest) {
  const Piece piece = get(board, src);
  return piece.isPawn() && piece.isValid() && dest.isValid() && dest.getY() == lastRow(piece.isWhite());
}

// Finds the kings on each call. A caller testing many moves on one position can build the king
// positions once and use the other overload.
bool ChessPiecesMoves::isLegalMove(PieceGrid& board, Position src, Position dest, bool isWhiteTurn,
                                   Position inPassing, bool canKingCastle, bool canQueenCastle) {
  return isLegalMove(board, src, dest, isWhiteTurn, inPassing, canKingCastle, canQueenCastle,
                     BuildKingPositions(board));
}

bool ChessPiecesMoves::isLegalMove(PieceGrid& board, Position src, Position dest, bool isWhiteTurn,
                                   Position inPassing, bool canKingCastle, bool canQueenCastle,
                                   const KingPositions& kingPositions) {
  const Piece piece = get(board, src);
  const int kind = Piece::kindOf(piece.get());
  // Rejects an empty source square (kind 0) and the lesson marker (kind 7) before their colour is
  // looked at.
  if (kind < Piece::PAWN || kind > Piece::KING) return false;
  if (piece.isWhite() != isWhiteTurn) return false;
  if (!isDynamicMove(board, piece, src, dest, inPassing, canKingCastle, canQueenCastle, false)) return false;
  // The movement rule has passed by now; what remains is whether the mover's own king would be
  // left in check, as with a pinned piece.
  return isKingSafeAfterMove(board, isWhiteTurn, src, dest, kingPositions.Get(isWhiteTurn));
}

// Describes the move without testing its legality. The Move constructor works out castling and en
// passant; only promotion is added here, with a queen as the default that callers can replace
// through setPiece or setPromotedPiece.
Move ChessPiecesMoves::getMove(const PieceGrid& board, Position src, Position dest) {
  const Piece piece = get(board, src);
  Move move(piece, src, dest, get(board, dest));
  if (isPromotion(board, src, dest)) {
    move.setType(Move::PROMOTION);
    move.setPiece(Piece(Piece::QUEEN, piece.isWhite()));
  }
  return move;
}

// Updates only the grid: turn, castling rights and the en passant square are not handled here, nor
// is legality. Returning false means that nothing was written.
bool ChessPiecesMoves::applyMove(PieceGrid& board, const Move& move) {
  if (!move.isValid()) return false;
  const Position rookStart = move.getCastleRookStartPosition();
  const Position rookEnd = move.getCastleRookEndPosition();
  // Both rook squares are checked before the first write, so a refused castle cannot leave the
  // grid half changed.
  if (move.isTypeCastle() && (!rookStart.isValid() || !rookEnd.isValid())) return false;

  // The captured pawn is not on the destination square, so writing the landing piece would not
  // remove it.
  if (move.isTypeInPassing()) setCodeAt(board, move.getInPassingKilledPosition().toCellIndex(), Piece::EMPTY);
  if (move.isTypeCastle()) {
    setCodeAt(board, rookEnd.toCellIndex(), codeAt(board, rookStart.toCellIndex()));
    setCodeAt(board, rookStart.toCellIndex(), Piece::EMPTY);
  }
  // The source is cleared before the destination is written. An ordinary capture needs no extra
  // step, as the landing piece overwrites the captured one.
  setCodeAt(board, move.getSrc().toCellIndex(), Piece::EMPTY);
  // The stored piece is the promoted one for a promotion, the moving one otherwise.
  const Piece landing = move.isTypePromotion() ? move.getPromotedPiece() : move.getPiece();
  setCodeAt(board, move.getDest().toCellIndex(), landing.get());
  return true;
}

}  // namespace tarnlock
