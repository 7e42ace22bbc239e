/*
 * Builds, orders and converts chess moves. The constructor derives castling and en passant from
 * the piece, the squares and the capture, while promotion is set afterwards by
 * ChessPiecesMoves::getMove. From then on the stored piece is the promoted one, so type and piece
 * must be changed together. Engine text names only squares and needs a board to become a move;
 * debug text carries its own pieces but no move type.
 */
#include "chessapi/Move.h"

#include <cctype>

#include "chessapi/ChessPiecesMoves.h"

namespace {

// Up to `count` characters from `start`; none past the end, since engine text may be short.
std::string part(const std::string& text, std::size_t start, std::size_t count) {
  return start < text.size() ? text.substr(start, count) : std::string();
}

}  // namespace

namespace tarnlock {

Move::Move(Piece piece, Position src, Position dest, Piece killed)
    : _isValid(true),
      _piece(piece),
      _killed(killed),
      _src(src),
      _dest(dest),
      _kingCheck(KingCheckState::UNKNOWN) {
  // Must run after the fields are set, since findType() reads the piece, both squares and the
  // capture.
  _type = findType();
}

Move::Move(const Move& l)
    : _isValid(l._isValid),
      _piece(l._piece),
      _killed(l._killed),
      _src(l._src),
      _dest(l._dest),
      _type(l._type),
      _kingCheck(l._kingCheck) {}

Move& Move::operator=(const Move& l) {
  _isValid = l._isValid;
  _piece = l._piece;
  _killed = l._killed;
  _src = l._src;
  _dest = l._dest;
  _type = l._type;
  _kingCheck = l._kingCheck;
  wasDragged = false;
  return *this;
}

// A king shifting two files is a castle, and a pawn changing file with nothing taken is en
// passant. PROMOTION is not detected here.
Move::Type Move::findType() const {
  const Position offset = getMoveOffset();
  if (_piece.isKing() && offset.getX() == 2) return SHORT_CASTLE;
  if (_piece.isKing() && offset.getX() == -2) return LONG_CASTLE;
  if (!_piece.isPawn() || offset.getX() == 0) return REGULAR;
  return _killed.isEmpty() ? IN_PASSING : REGULAR;
}

// The captured pawn shares the destination's file and the source's row: a white pawn going from
// (4,3) to (3,2) takes the pawn on (3,3).
Position Move::getInPassingKilledPosition() const {
  return isTypeInPassing() ? Position(_dest.getX(), _src.getY()) : Position();
}

Position Move::getCastleRookStartPosition() const {
  if (isTypeShortCastle()) return {7, _src.getY()};
  if (isTypeLongCastle()) return {0, _src.getY()};
  return {};
}

// The rook lands on the square the king crosses: for a king going from (4,7) to (6,7), it moves
// from (7,7) to (5,7).
Position Move::getCastleRookEndPosition() const {
  if (isTypeShortCastle()) return {_src.getX() + 1, _src.getY()};
  if (isTypeLongCastle()) return {_src.getX() - 1, _src.getY()};
  return {};
}

std::string Move::toEngineString() const {
  std::string text = _src.toString() + _dest.toString();
  if (isTypePromotion()) {
    text += static_cast<char>(std::tolower(static_cast<unsigned char>(_piece.toChar())));
  }
  return text;
}

std::string Move::toString() const {
  // The stored piece: for a promotion, the piece the pawn becomes.
  return _piece.toString() + _src.toString() + _killed.toString() + _dest.toString();
}

Move Move::fromString(const std::string& id) {
  if (id.size() <= 4) return {};
  std::size_t i = 0;
  const Piece piece = Piece::fromChar(id[i++]);
  const Position src = Position::fromString(id.substr(i, 2));
  i += 2;
  Piece killed = Piece::empty();
  // Three characters are consumed by now, so "Pe2e4" leaves two for the destination, while
  // "Pe4pd5" leaves three and the first is the captured piece.
  if (id.size() - i > 2) killed = Piece::fromChar(id[i++]);
  const Position dest = Position::fromString(id.substr(i, 2));
  Move move(piece, src, dest, killed);
  move._type = REGULAR;
  return move.isValid() ? move : Move();
}

Move Move::getMoveFromEngineString(const std::string& str, const PieceGrid& board, bool isWhiteTurn) {
  const Position src = Position::fromString(part(str, 0, 2));
  const Position dest = Position::fromString(part(str, 2, 2));
  const Piece promotion = Piece::fromString(part(str, 4, 1)).withColor(isWhiteTurn);
  Move move = ChessPiecesMoves::getMove(board, src, dest);
  if (move.isTypePromotion()) {
    // A letter naming a king, a pawn or the lesson marker is no promotion choice: it reads as a queen too.
    move.setPiece(isPromotionChoice(promotion) ? promotion : Piece(Piece::QUEEN, isWhiteTurn));
  }
  return move;
}

// The king-check state and the drag flag take no part.
bool Move::operator==(const Move& o) const {
  return _isValid == o._isValid && _piece == o._piece && _killed == o._killed && _src == o._src &&
         _dest == o._dest && _type == o._type;
}

bool Move::operator<(const Move& o) const {
  if (_dest != o._dest) return _dest < o._dest;
  // Non-promotions have kind 0 here, so promotions to one square sort knight 2, bishop 3, rook 4,
  // queen 5.
  return Piece::kindOf(getPromotedPiece().toInt()) < Piece::kindOf(o.getPromotedPiece().toInt());
}

}  // namespace tarnlock
