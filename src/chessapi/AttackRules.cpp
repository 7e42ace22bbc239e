// Attack detection, king safety and the king's movement rule.

#include <cstdlib>

#include "chessapi/AttackTest.h"
#include "chessapi/BoardGeometry.h"
#include "chessapi/ChessPiecesMoves.h"

namespace tarnlock {

using namespace geometry;

namespace {

// Off-board positions read as EMPTY, so callers may probe beyond the edge without a bounds check.
Piece::Type codeOn(const PieceGrid& board, Position pos) {
  return pos.isValid() ? codeAt(board, pos.toCellIndex()) : Piece::EMPTY;
}

// Rows count down from rank 8, so White's back rank is row 7 and Black's is row 0.
constexpr int homeRow(bool isWhite) { return isWhite ? 7 : 0; }

}  // namespace

// Looks outward from the square along each kind of move and asks whether an enemy piece of that
// kind stands at the other end. `square` indexes the target tables unchecked, so it must lie in
// 0..63.
bool attackTest::isAttacked(const PieceGrid& board, int square, bool isAllyWhite, bool ignoreKing, int vacated) {
  const bool enemyIsWhite = !isAllyWhite;
  const auto read = [&](int s) { return s == vacated ? Piece::EMPTY : codeAt(board, s); };
  const int file = fileOf(square);
  const int row = rowOf(square);

  // An enemy pawn attacks from the row behind the square as seen from its own side.
  const int pawnRow = isAllyWhite ? row - 1 : row + 1;
  // For a white-held e4 (file 4, row 4) pawnRow is 3, so black pawns on d5 and f5 count. At the
  // board edge pawnRow can be -1 or 8, where no pawn can stand.
  if (pawnRow >= 0 && pawnRow < 8) {
    const int enemyPawn = codeOf(Piece::PAWN, enemyIsWhite);
    if (file > 0 && read(squareAt(file - 1, pawnRow)) == enemyPawn) return true;
    if (file < 7 && read(squareAt(file + 1, pawnRow)) == enemyPawn) return true;
  }

  const int enemyKnight = codeOf(Piece::KNIGHT, enemyIsWhite);
  const SquareList& knights = KnightTargets[static_cast<unsigned>(square)];
  for (int i = 0; i < knights.count; ++i) {
    if (read(knights.squares[static_cast<unsigned>(i)]) == enemyKnight) return true;
  }

  if (!ignoreKing) {
    const int enemyKing = codeOf(Piece::KING, enemyIsWhite);
    const SquareList& kings = KingTargets[static_cast<unsigned>(square)];
    for (int i = 0; i < kings.count; ++i) {
      if (read(kings.squares[static_cast<unsigned>(i)]) == enemyKing) return true;
    }
  }

  const int enemyQueen = codeOf(Piece::QUEEN, enemyIsWhite);
  const auto& rays = Rays[static_cast<unsigned>(square)];
  for (unsigned d = 0; d < rays.size(); ++d) {
    const int slider = codeOf(isDiagonalRay(static_cast<int>(d)) ? Piece::BISHOP : Piece::ROOK, enemyIsWhite);
    const SquareList& ray = rays[d];
    for (int i = 0; i < ray.count; ++i) {
      const int code = read(ray.squares[static_cast<unsigned>(i)]);
      // Empty squares let the ray run on. The marker counts as a piece code, so it stops the ray
      // like a real piece.
      if (!isPieceCode(code)) continue;
      if (code == slider || code == enemyQueen) return true;
      // The nearest piece of either colour shields the square from everything behind it.
      break;
    }
  }
  return false;
}

Piece ChessPiecesMoves::get(const PieceGrid& board, Position src) { return Piece::get(codeOn(board, src)); }

bool ChessPiecesMoves::isEmpty(const PieceGrid& board, Position pos) { return !isPieceCode(codeOn(board, pos)); }

bool ChessPiecesMoves::isAlly(const PieceGrid& board, bool isWhite, Position pos) {
  return isAllyCode(codeOn(board, pos), isWhite);
}

bool ChessPiecesMoves::isEnnemy(const PieceGrid& board, bool isWhite, Position pos) {
  return isEnemyCode(codeOn(board, pos), isWhite);
}

// An off-board position reads as empty and therefore passes here, while isEnnemy rejects it;
// callers must check the bounds themselves.
bool ChessPiecesMoves::isEnnemyOrEmpty(const PieceGrid& board, bool isWhite, Position pos) {
  return !isAllyCode(codeOn(board, pos), isWhite);
}

// The scan ends as soon as both kings are found. A king that is absent leaves its entry at the
// default position.
ChessPiecesMoves::KingPositions ChessPiecesMoves::BuildKingPositions(const PieceGrid& board) {
  KingPositions kings;
  for (int square = 0; square < 64; ++square) {
    const Piece::Type code = codeAt(board, square);
    if (code == Piece::KING) kings.WhiteKing = positionOf(square);
    if (code == Piece::B_KING) kings.BlackKing = positionOf(square);
    if (kings.WhiteKing.isValid() && kings.BlackKing.isValid()) break;
  }
  return kings;
}

// `n` counts from zero: 0 gives the first match in board order, 1 skips one and gives the second.
// A negative `n` acts like 0, and too few matches give the default position.
Position ChessPiecesMoves::findPiecePosition(const PieceGrid& board, Piece piece, int n) {
  for (int square = 0; square < 64; ++square) {
    if (codeAt(board, square) != piece.get()) continue;
    if (n-- <= 0) return positionOf(square);
  }
  return {};
}

bool ChessPiecesMoves::isDynamicAttackedPosition(const PieceGrid& board, bool isAllyWhite, Position dest,
                                                 bool ignoreKing) {
  return dest.isValid() && attackTest::isAttacked(board, dest.toCellIndex(), isAllyWhite, ignoreKing);
}

bool ChessPiecesMoves::isDynamicAttackedKing(const PieceGrid& board, bool isAllyWhite, Position kingPosition) {
  return isDynamicAttackedPosition(board, isAllyWhite, kingPosition, false);
}

// Plays the move on the caller's grid, tests the king, then puts every changed square back before
// returning. It judges only the king's safety, not whether the piece may move that way. A move
// with an off-board end counts as safe and touches nothing.
bool ChessPiecesMoves::isKingSafeAfterMove(PieceGrid& board, bool isAllyWhite, Position src, Position dest,
                                           Position allyKingPosition) {
  if (!src.isValid() || !dest.isValid()) return true;
  const int from = src.toCellIndex();
  const int to = dest.toCellIndex();
  const Piece::Type moved = codeAt(board, from);
  const Piece::Type captured = codeAt(board, to);
  const int movedKind = Piece::kindOf(moved);

  int passedPawnSquare = -1;
  Piece::Type passedPawn = Piece::EMPTY;
  // A pawn that changes file onto an empty square captures en passant. From e5 (4,3) to d6 (3,2)
  // the taken pawn is on d5 (3,3): the destination's file and the source's row. It must be lifted
  // too, as its absence can open a line to the king.
  if (captured == Piece::EMPTY && movedKind == Piece::PAWN && src.getX() != dest.getX()) {
    passedPawnSquare = squareAt(dest.getX(), src.getY());
    passedPawn = codeAt(board, passedPawnSquare);
    setCodeAt(board, passedPawnSquare, Piece::EMPTY);
  }
  int rookCorner = -1;
  int rookEnd = -1;
  // A two-file king step is castling, so the rook moves as well: e1 to g1 takes it from h1 to f1.
  // The undo below writes EMPTY to rookEnd, so that square has to be empty on entry.
  if (movedKind == Piece::KING && std::abs(src.getX() - dest.getX()) == 2) {
    const bool kingSide = dest.getX() > src.getX();
    rookCorner = squareAt(kingSide ? 7 : 0, src.getY());
    rookEnd = squareAt(src.getX() + (kingSide ? 1 : -1), src.getY());
    setCodeAt(board, rookEnd, codeAt(board, rookCorner));
    setCodeAt(board, rookCorner, Piece::EMPTY);
  }
  // The sign of the code gives the colour. A queen stands in for whatever piece is chosen, since
  // for the mover's own king it matters only as a blocker.
  const bool promotes = movedKind == Piece::PAWN && dest.getY() == (moved > 0 ? 0 : 7);
  setCodeAt(board, to, promotes ? (moved > 0 ? Piece::QUEEN : Piece::B_QUEEN) : moved);
  setCodeAt(board, from, Piece::EMPTY);

  // The search runs on the grid after the move. If no king is found, the position stays invalid
  // and the attack test reports no attack.
  Position king = allyKingPosition.isValid()
                      ? allyKingPosition
                      : findPiecePosition(board, Piece(Piece::KING, isAllyWhite), 0);
  // A moving king has left allyKingPosition, so the test must use its destination.
  if (movedKind == Piece::KING) king = dest;
  const bool attacked = isDynamicAttackedKing(board, isAllyWhite, king);

  setCodeAt(board, from, moved);
  setCodeAt(board, to, captured);
  if (passedPawnSquare >= 0) setCodeAt(board, passedPawnSquare, passedPawn);
  if (rookCorner >= 0) {
    // The rook is copied back from rookEnd before that square is cleared; the other order would
    // lose it.
    setCodeAt(board, rookCorner, codeAt(board, rookEnd));
    setCodeAt(board, rookEnd, Piece::EMPTY);
  }
  return !attacked;
}

// Geometry only: no board is read, so occupied squares and attacks are left to isKingDynamicMove.
// The two flags decide which castling steps count as king moves.
bool ChessPiecesMoves::isKingStaticMove(bool isWhite, Position src, Position dest, bool canKingCastle,
                                        bool canQueenCastle) {
  if (!dest.isValid() || dest == src) return false;
  if (std::abs(dest.getX() - src.getX()) <= 1 && std::abs(dest.getY() - src.getY()) <= 1) return true;
  if (canKingCastle && canQueenCastle) return isKingCastleStaticMove(isWhite, src, dest);
  if (canKingCastle) return isKingShortCastleStaticMove(isWhite, src, dest);
  if (canQueenCastle) return isKingLongCastleStaticMove(isWhite, src, dest);
  return false;
}

bool ChessPiecesMoves::isKingCastleStaticMove(bool isWhite, Position src, Position dest) {
  return isKingShortCastleStaticMove(isWhite, src, dest) || isKingLongCastleStaticMove(isWhite, src, dest);
}

bool ChessPiecesMoves::isKingShortCastleStaticMove(bool isWhite, Position src, Position dest) {
  return src == Position(4, homeRow(isWhite)) && dest == Position(6, homeRow(isWhite));
}

bool ChessPiecesMoves::isKingLongCastleStaticMove(bool isWhite, Position src, Position dest) {
  return src == Position(4, homeRow(isWhite)) && dest == Position(2, homeRow(isWhite));
}

// Castling is tested here for rook, path and attacks. A one-square step is checked only for an
// allied piece on its destination, so an attack on that square must be tested separately, as
// isKingSafeAfterMove does.
bool ChessPiecesMoves::isKingDynamicMove(const PieceGrid& board, bool isWhite, Position src, Position dest,
                                         bool canKingCastle, bool canQueenCastle) {
  if (!isKingStaticMove(isWhite, src, dest, canKingCastle, canQueenCastle)) return false;
  if (std::abs(dest.getX() - src.getX()) > 1) {
    const int step = dest.getX() > src.getX() ? 1 : -1;
    const Position corner(step > 0 ? 7 : 0, src.getY());
    // Holding the right is not enough; an allied rook must actually stand in the corner.
    if (codeOn(board, corner) != codeOf(Piece::ROOK, isWhite)) return false;
    if (isDynamicAttackedPosition(board, isWhite, src, true)) return false;
    bool beyondDest = false;
    // The walk goes past the destination up to the square beside the corner. For White's long
    // castling d1 and c1 must be empty and unattacked, while b1, beyond the destination, only has
    // to be empty because the king never crosses it.
    for (Position walked = src.withOffset(step, 0); walked.getX() > 0 && walked.getX() < 7;
         walked = walked.withOffset(step, 0)) {
      if (!isEmpty(board, walked)) return false;
      if (!beyondDest && isDynamicAttackedPosition(board, isWhite, walked, true)) return false;
      if (walked == dest) beyondDest = true;
    }
  }
  return isEnnemyOrEmpty(board, isWhite, dest);
}

}  // namespace tarnlock
