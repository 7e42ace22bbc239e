#pragma once

#include <bit>

#include "engines/corvane/Types.h"

namespace corvane {

constexpr Bitboard FileA = 0x0101010101010101ULL;
constexpr Bitboard FileH = FileA << 7;
constexpr Bitboard Rank1 = 0xFFULL;
constexpr Bitboard Rank8 = Rank1 << 56;

inline int popCount(Bitboard b) {
  return std::popcount(b);
}
inline Square lowestSquare(Bitboard b) {
  return std::countr_zero(b);
}
inline Square popLowest(Bitboard& b) {
  const Square s = std::countr_zero(b);
  b &= b - 1;
  return s;
}
constexpr bool moreThanOne(Bitboard b) {
  return (b & (b - 1)) != 0;
}

// Attack tables built once, before the first position is made (sliders by magic multiplication with
// magics searched at start from a fixed seed, so every run uses the same tables).
void initBitboards();

struct Magic {
  Bitboard mask;
  Bitboard magic;
  const Bitboard* attacks;
  unsigned shift;
  unsigned index(Bitboard occupied) const { return unsigned(((occupied & mask) * magic) >> shift); }
};

namespace tables {
extern Bitboard pawnAttacks[2][64];
extern Bitboard knightAttacks[64];
extern Bitboard kingAttacks[64];
extern Bitboard between[64][64];  // squares strictly between two aligned squares, else 0
extern Bitboard line[64][64];     // the whole line through two aligned squares, else 0
extern Magic rookMagics[64];
extern Magic bishopMagics[64];
}  // namespace tables

inline Bitboard pawnAttacks(Color c, Square s) {
  return tables::pawnAttacks[c][s];
}
inline Bitboard knightAttacks(Square s) {
  return tables::knightAttacks[s];
}
inline Bitboard kingAttacks(Square s) {
  return tables::kingAttacks[s];
}
inline Bitboard rookAttacks(Square s, Bitboard occupied) {
  const Magic& m = tables::rookMagics[s];
  return m.attacks[m.index(occupied)];
}
inline Bitboard bishopAttacks(Square s, Bitboard occupied) {
  const Magic& m = tables::bishopMagics[s];
  return m.attacks[m.index(occupied)];
}
inline Bitboard queenAttacks(Square s, Bitboard occupied) {
  return rookAttacks(s, occupied) | bishopAttacks(s, occupied);
}
inline Bitboard between(Square a, Square b) {
  return tables::between[a][b];
}
inline Bitboard lineThrough(Square a, Square b) {
  return tables::line[a][b];
}

inline Bitboard pieceAttacks(PieceType type, Color color, Square s, Bitboard occupied) {
  switch (type) {
    case Pawn:
      return pawnAttacks(color, s);
    case Knight:
      return knightAttacks(s);
    case Bishop:
      return bishopAttacks(s, occupied);
    case Rook:
      return rookAttacks(s, occupied);
    case Queen:
      return queenAttacks(s, occupied);
    default:
      return kingAttacks(s);
  }
}

}  // namespace corvane
