#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "chessapi/KingCheckState.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"

namespace tarnlock {

// One move: who moves, from where to where, what is taken and which kind of move it is.
class Move {
 public:
  enum Type : std::int32_t { REGULAR = 0, PROMOTION = 1, IN_PASSING = 2, SHORT_CASTLE = 3, LONG_CASTLE = 4 };

  Move() = default;
  Move(Piece piece, Position src, Position dest, Piece killed);
  Move(Piece piece, Position src, Position dest) : Move(piece, src, dest, Piece::empty()) {}
  // A copy is never marked as dragged: only the board view sets the flag, on the move it builds.
  Move(const Move& l);
  Move& operator=(const Move& l);
  ~Move() = default;

  // For a promotion the moving piece is the pawn, of the promoted piece's colour.
  Piece getPiece() const { return isTypePromotion() ? Piece(Piece::PAWN, _piece.isWhite()) : _piece; }
  void setPiece(Piece piece) { _piece = piece; }
  Piece getPromotedPiece() const { return isTypePromotion() ? _piece : Piece::empty(); }
  void setPromotedPiece(Piece piece) {
    if (isTypePromotion()) _piece = piece;
  }
  Piece getKilled() const { return _killed; }
  void setKilled(Piece killed) { _killed = killed; }
  Position getSrc() const { return _src; }
  void setSrc(Position src) { _src = src; }
  Position getDest() const { return _dest; }
  void setDest(Position dest) { _dest = dest; }
  Type getType() const { return _type; }
  void setType(Type type) { _type = type; }

  bool isTypeRegular() const { return _type == REGULAR; }
  bool isTypePromotion() const { return _type == PROMOTION; }
  bool isTypeInPassing() const { return _type == IN_PASSING; }
  bool isTypeShortCastle() const { return _type == SHORT_CASTLE; }
  bool isTypeLongCastle() const { return _type == LONG_CASTLE; }
  bool isTypeCastle() const { return isTypeShortCastle() || isTypeLongCastle(); }

  Position getInPassingKilledPosition() const;
  Position getCastleRookStartPosition() const;
  Position getCastleRookEndPosition() const;
  Position getMoveOffset() const { return _dest - _src; }

  KingCheckState getKingCheck() const { return _kingCheck; }
  void setKingCheck(KingCheckState kingCheck) { _kingCheck = kingCheck; }

  bool isValid() const { return _isValid && !_piece.isEmpty() && _src.isValid() && _dest.isValid(); }

  // UCI long algebraic text: e2e4, e7e8q; the empty move writes "??".
  std::string toEngineString() const;
  // Debug text such as Pe4pd5.
  std::string toString() const;
  static Move fromString(const std::string& id);
  // Reads UCI text against a grid; no legality check, the caller tests isValid() and legality.
  static Move getMoveFromEngineString(const std::string& str, const PieceGrid& board, bool isWhiteTurn);

  bool operator==(const Move& o) const;
  bool operator!=(const Move& o) const { return !(*this == o); }
  bool operator<(const Move& o) const;
  bool operator>(const Move& o) const { return *this != o && !(*this < o); }

  bool wasDragged = false;

 private:
  Type findType() const;

  bool _isValid = false;
  Piece _piece;
  Piece _killed;
  Position _src;
  Position _dest;
  Type _type = REGULAR;
  KingCheckState _kingCheck = KingCheckState::NOT_CHECKED;
};

}  // namespace tarnlock

template <>
struct std::hash<tarnlock::Move> {
  std::size_t operator()(const tarnlock::Move& m) const noexcept {
    std::size_t h = m.isValid() ? 1 : 0;
    h = h * 31 + static_cast<std::size_t>(m.getPiece().toInt() + 16);
    h = h * 31 + static_cast<std::size_t>(m.getKilled().toInt() + 16);
    h = h * 31 + std::hash<tarnlock::Position>()(m.getSrc());
    h = h * 31 + std::hash<tarnlock::Position>()(m.getDest());
    return h * 31 + static_cast<std::size_t>(m.getType());
  }
};
