#pragma once

// Square tables shared by the attack tests and the move generator. Squares are cell indexes
// (file + 8 * row, a8 = 0, h1 = 63), so a set of squares as a 64-bit mask walks in board order.

#include <array>
#include <bit>
#include <cstdint>

#include "chessapi/Piece.h"
#include "chessapi/Position.h"

namespace tarnlock::geometry {

using SquareSet = std::uint64_t;

constexpr int fileOf(int square) { return square & 7; }
constexpr int rowOf(int square) { return square >> 3; }
constexpr int squareAt(int file, int row) { return file + 8 * row; }
constexpr bool onBoard(int file, int row) { return file >= 0 && file < 8 && row >= 0 && row < 8; }
constexpr SquareSet bit(int square) { return SquareSet{1} << square; }
inline Position positionOf(int square) { return {fileOf(square), rowOf(square)}; }

inline int popLowest(SquareSet& set) {
  const int square = std::countr_zero(set);
  set &= set - 1;
  return square;
}

inline Piece::Type codeAt(const PieceGrid& board, int square) {
  return board[static_cast<unsigned>(fileOf(square))][static_cast<unsigned>(rowOf(square))];
}
inline void setCodeAt(PieceGrid& board, int square, Piece::Type code) {
  board[static_cast<unsigned>(fileOf(square))][static_cast<unsigned>(rowOf(square))] = code;
}

// Code classes: the marker counts as a black piece of no kind; out-of-range codes are empty squares.
constexpr bool isWhitePiece(int code) { return code >= Piece::PAWN && code <= Piece::KING; }
constexpr bool isBlackPiece(int code) { return code >= Piece::STAR && code <= Piece::B_PAWN; }
constexpr bool isPieceCode(int code) { return isWhitePiece(code) || isBlackPiece(code); }
constexpr bool isAllyCode(int code, bool isWhite) { return isWhite ? isWhitePiece(code) : isBlackPiece(code); }
constexpr bool isEnemyCode(int code, bool isWhite) { return isWhite ? isBlackPiece(code) : isWhitePiece(code); }
constexpr int codeOf(int kind, bool isWhite) { return isWhite ? kind : -kind; }

struct Offset {
  std::int8_t dx;
  std::int8_t dy;
};

inline constexpr std::array<Offset, 8> KnightOffsets = {
    {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}};
inline constexpr std::array<Offset, 8> KingOffsets = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
inline constexpr std::array<Offset, 4> BishopDirections = {{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
inline constexpr std::array<Offset, 4> RookDirections = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
// The rook's four directions, then the bishop's.
inline constexpr std::array<Offset, 8> RayDirections = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr bool isDiagonalRay(int direction) { return direction >= 4; }

// Up to eight squares, in the order of the offsets that produced them.
struct SquareList {
  std::int8_t count = 0;
  std::array<std::int8_t, 8> squares{};
};

template <std::size_t N>
constexpr std::array<SquareList, 64> buildTargets(const std::array<Offset, N>& offsets) {
  std::array<SquareList, 64> table{};
  for (int square = 0; square < 64; ++square) {
    SquareList& list = table[static_cast<unsigned>(square)];
    for (const Offset& o : offsets) {
      const int file = fileOf(square) + o.dx;
      const int row = rowOf(square) + o.dy;
      if (onBoard(file, row)) list.squares[static_cast<unsigned>(list.count++)] = static_cast<std::int8_t>(squareAt(file, row));
    }
  }
  return table;
}

// Rays[square][direction]: the squares walked from `square`, nearest first, up to the edge.
constexpr std::array<std::array<SquareList, 8>, 64> buildRays() {
  std::array<std::array<SquareList, 8>, 64> table{};
  for (int square = 0; square < 64; ++square) {
    for (unsigned d = 0; d < RayDirections.size(); ++d) {
      SquareList& ray = table[static_cast<unsigned>(square)][d];
      int file = fileOf(square) + RayDirections[d].dx;
      int row = rowOf(square) + RayDirections[d].dy;
      while (onBoard(file, row)) {
        ray.squares[static_cast<unsigned>(ray.count++)] = static_cast<std::int8_t>(squareAt(file, row));
        file += RayDirections[d].dx;
        row += RayDirections[d].dy;
      }
    }
  }
  return table;
}

inline constexpr std::array<SquareList, 64> KnightTargets = buildTargets(KnightOffsets);
inline constexpr std::array<SquareList, 64> KingTargets = buildTargets(KingOffsets);
inline constexpr std::array<std::array<SquareList, 8>, 64> Rays = buildRays();

}  // namespace tarnlock::geometry
