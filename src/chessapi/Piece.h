/*
 * Represents a chess piece as one small signed number, so that colour is its sign and kind its
 * magnitude. Letters, values, ordering and hashing are all derived from that code. Construction
 * does not check the code; the queries do, and treat an invalid one as empty and colourless.
 * Boards store the bare codes in a PieceGrid, and get() turns a code back into a Piece.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tarnlock {

// A piece as a signed 8-bit code: positive for White, negative for Black, 0 for an empty square, and
// STAR (-7), the marker lessons put on target squares. Codes outside -7..6 are carried but invalid.
class Piece {
 public:
  // Negating a code swaps the colour, and kindOf() and colored() depend on this symmetry. STAR
  // breaks it: its kind is 7, and +7 is not a valid code.
  enum Type : std::int8_t {
    STAR = -7,
    B_KING = -6,
    B_QUEEN = -5,
    B_ROOK = -4,
    B_BISHOP = -3,
    B_KNIGHT = -2,
    B_PAWN = -1,
    EMPTY = 0,
    PAWN = 1,
    KNIGHT = 2,
    BISHOP = 3,
    ROOK = 4,
    QUEEN = 5,
    KING = 6,
  };

  // Shifts codes -7..6 to indices 0..13 of the shared pieces, so STAR sits at 0, EMPTY at 7 and
  // KING at 13.
  static constexpr int CacheOffset = 7;

  constexpr Piece() = default;
  constexpr explicit Piece(Type p) : _p(p) {}
  // The sign of p is ignored: Piece(B_ROOK, true) is a white rook.
  constexpr Piece(Type p, bool isWhite) : _p(colored(p, isWhite)) {}

  constexpr Type get() const { return _p; }
  constexpr std::int32_t toInt() const { return _p; }

  static constexpr bool isValidCode(std::int32_t c) { return c >= STAR && c <= KING; }
  // Works on 32 bits, so even the 8-bit code -128 gives 128 without overflow.
  static constexpr std::int32_t kindOf(std::int32_t c) { return c < 0 ? -c : c; }

  constexpr bool isValid() const { return isValidCode(_p); }
  constexpr bool isEmpty() const { return _p == EMPTY || !isValid(); }
  constexpr bool isWhite() const { return isValid() && _p > 0; }
  // STAR is valid and negative, so it counts as black, and isEmpty() is false for it.
  constexpr bool isBlack() const { return isValid() && _p < 0; }
  // Ignores colour, so isPawn() holds for both PAWN and B_PAWN. Validity is not tested.
  constexpr bool isTypeOf(Type p) const { return kindOf(_p) == kindOf(p); }
  constexpr bool isSameType(Piece p) const { return isTypeOf(p._p); }
  constexpr bool isPawn() const { return isTypeOf(PAWN); }
  constexpr bool isKnight() const { return isTypeOf(KNIGHT); }
  constexpr bool isBishop() const { return isTypeOf(BISHOP); }
  constexpr bool isRook() const { return isTypeOf(ROOK); }
  constexpr bool isQueen() const { return isTypeOf(QUEEN); }
  constexpr bool isKing() const { return isTypeOf(KING); }

  // An empty piece stays empty, as -0 is 0. STAR stays STAR for Black but becomes the invalid code
  // 7 for White, which reads as empty.
  constexpr Piece withColor(bool isWhite) const { return Piece(_p, isWhite); }
  constexpr std::int32_t getCPValue() const {
    // Indexed by kind, with an eighth entry for STAR. Black values are returned negated, so adding
    // up a board gives White's lead: a white rook against a black knight makes 5 - 3 = 2.
    constexpr std::array<std::int32_t, 8> values = {0, 1, 3, 3, 5, 9, 100, 0};
    // Must come before the lookup, since an invalid code could index past the array.
    if (!isValid()) return 0;
    return _p < 0 ? -values[kindOf(_p)] : values[kindOf(_p)];
  }

  char toChar() const;
  std::string toString() const;

  static Piece empty() { return get(EMPTY); }
  // The shared piece of a valid code; any other code gives a piece holding it unchanged.
  static Piece get(Type c) { return isValidCode(c) ? _cachedPieces[c + CacheOffset] : Piece(c); }
  static Piece getTemporary(Type c) { return get(c); }
  // Upper case is White and lower case Black. An unknown character gives EMPTY rather than an
  // error, so callers that must tell the two apart have to check the text themselves.
  static constexpr Type fromCharToType(char c) {
    switch (c) {
      case 'P': return PAWN;
      case 'N': return KNIGHT;
      case 'B': return BISHOP;
      case 'R': return ROOK;
      case 'Q': return QUEEN;
      case 'K': return KING;
      case 'p': return B_PAWN;
      case 'n': return B_KNIGHT;
      case 'b': return B_BISHOP;
      case 'r': return B_ROOK;
      case 'q': return B_QUEEN;
      case 'k': return B_KING;
      case 's': return STAR;
      default: return EMPTY;
    }
  }
  static Piece fromChar(char c) { return get(fromCharToType(c)); }
  // Only the first character counts; the rest of the text is ignored.
  static Piece fromString(const std::string& str) { return str.empty() ? empty() : fromChar(str[0]); }
  // Gives '?' for an invalid code, where toChar() gives a null character.
  static char toCharFromType(Type t);

  // Capitalised factories give white pieces and the lower-case ones below give black, like the
  // piece letters.
  static constexpr Piece Pawn() { return Piece(PAWN); }
  static constexpr Piece Knight() { return Piece(KNIGHT); }
  static constexpr Piece Bishop() { return Piece(BISHOP); }
  static constexpr Piece Rook() { return Piece(ROOK); }
  static constexpr Piece Queen() { return Piece(QUEEN); }
  static constexpr Piece King() { return Piece(KING); }
  static constexpr Piece pawn() { return Piece(B_PAWN); }
  static constexpr Piece knight() { return Piece(B_KNIGHT); }
  static constexpr Piece bishop() { return Piece(B_BISHOP); }
  static constexpr Piece rook() { return Piece(B_ROOK); }
  static constexpr Piece queen() { return Piece(B_QUEEN); }
  static constexpr Piece king() { return Piece(B_KING); }
  static constexpr Piece star() { return Piece(STAR); }

  // Rows count down from rank 8, so White's pawns start on row 6 and advance by -1, while Black's
  // start on row 1 and advance by +1.
  static constexpr std::int32_t getPawnFirstLine(bool isWhite) { return isWhite ? 6 : 1; }
  static constexpr std::int32_t getPawnDirection(bool isWhite) { return isWhite ? -1 : 1; }

  constexpr bool operator==(const Piece& o) const { return _p == o._p; }
  constexpr bool operator!=(const Piece& o) const { return _p != o._p; }
  // Kinds only: a white and a black piece of one kind are neither smaller nor greater.
  constexpr bool operator<(const Piece& o) const { return kindOf(_p) < kindOf(o._p); }
  constexpr bool operator>(const Piece& o) const { return kindOf(_p) > kindOf(o._p); }

 private:
  static constexpr Type colored(Type p, bool isWhite) {
    const std::int32_t kind = kindOf(p);
    return static_cast<Type>(isWhite ? kind : -kind);
  }

  // Indexed by kind from 1 to 6; slot 0 holds the mark for codes without a letter.
  static constexpr std::array<char, 7> _w = {'?', 'P', 'N', 'B', 'R', 'Q', 'K'};
  static constexpr std::array<char, 7> _b = {'?', 'p', 'n', 'b', 'r', 'q', 'k'};
  // Only declared here, because Piece is still an incomplete type inside its own class; Piece.cpp
  // defines it.
  static const std::array<Piece, 14> _cachedPieces;

  Type _p = EMPTY;
};

// The piece codes of a board indexed [file][row], row 0 being rank 8; grid[4][6] is e2.
using PieceGrid = std::array<std::array<Piece::Type, 8>, 8>;

}  // namespace tarnlock

template <>
struct std::hash<tarnlock::Piece> {
  // Hashes the full signed code, which is what operator== compares, so equal pieces have equal
  // hashes.
  std::size_t operator()(const tarnlock::Piece& p) const noexcept { return std::hash<int>()(p.toInt()); }
};
