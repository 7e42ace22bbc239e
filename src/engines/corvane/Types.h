#pragma once

#include <cstdint>

namespace corvane {

using Bitboard = std::uint64_t;

enum Color : int { White = 0, Black = 1 };
constexpr Color operator~(Color c) {
  return Color(c ^ 1);
}

enum PieceType : int { Pawn = 0, Knight, Bishop, Rook, Queen, King, NoPieceType };

// A piece is colour * 6 + type, so it indexes per-piece tables and the network's feature blocks directly.
enum Piece : int { NoPiece = 12 };
constexpr Piece makePiece(Color c, PieceType t) {
  return Piece(c * 6 + t);
}
constexpr Color colorOf(Piece p) {
  return Color(p / 6);
}
constexpr PieceType typeOf(Piece p) {
  return PieceType(p % 6);
}

// Squares 0 = a1 .. 63 = h8.
using Square = int;
constexpr Square NoSquare = 64;
constexpr int fileOf(Square s) {
  return s & 7;
}
constexpr int rankOf(Square s) {
  return s >> 3;
}
constexpr Square makeSquare(int file, int rank) {
  return rank * 8 + file;
}
constexpr Bitboard squareBit(Square s) {
  return Bitboard(1) << s;
}

enum CastlingRight : int { WhiteKingSide = 1, WhiteQueenSide = 2, BlackKingSide = 4, BlackQueenSide = 8 };

// A move in 16 bits: from (6), to (6), promotion piece (2: knight..queen), kind (2).
// Castling is written as the king's own two-square move, as UCI writes it.
class Move {
 public:
  enum Kind : std::uint16_t { Normal = 0, Promotion = 1, EnPassant = 2, Castling = 3 };

  constexpr Move() = default;
  constexpr Move(Square from, Square to, Kind kind = Normal, PieceType promotion = Knight)
      : data_(std::uint16_t(from | (to << 6) | ((promotion - Knight) << 12) | (kind << 14))) {}
  static constexpr Move fromRaw(std::uint16_t raw) {
    Move m;
    m.data_ = raw;
    return m;
  }

  constexpr Square from() const { return data_ & 63; }
  constexpr Square to() const { return (data_ >> 6) & 63; }
  constexpr Kind kind() const { return Kind(data_ >> 14); }
  constexpr PieceType promotion() const { return PieceType(((data_ >> 12) & 3) + Knight); }
  constexpr std::uint16_t raw() const { return data_; }
  constexpr bool isNone() const { return data_ == 0; }
  constexpr explicit operator bool() const { return data_ != 0; }
  constexpr bool operator==(const Move&) const = default;

 private:
  std::uint16_t data_ = 0;
};

constexpr int MaxPly = 128;
constexpr int MaxMoves = 256;

using Score = int;
constexpr Score ScoreInfinite = 32001;
constexpr Score ScoreMate = 32000;
constexpr Score ScoreMateInMaxPly = ScoreMate - MaxPly;
constexpr Score ScoreNone = 32002;

}  // namespace corvane
