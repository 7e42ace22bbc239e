#pragma once

#include "engines/corvane/Position.h"

namespace corvane {

struct MoveList {
  Move moves[MaxMoves];
  int size = 0;
  // No position a game can reach has more moves; a list that is full drops the rest rather than overflow.
  void add(Move m) {
    if (size < MaxMoves) moves[size++] = m;
  }
  const Move* begin() const { return moves; }
  const Move* end() const { return moves + size; }
  bool contains(Move m) const;
};

// Noisy moves are captures and queen promotions (what quiescence searches); quiet moves are the rest.
enum class GenType { Noisy, Quiet, All };

// Pseudo-legal moves: they may leave the own king in check (Position::isLegal tells).
void generateMoves(const Position& pos, GenType type, MoveList& list);
MoveList legalMoves(const Position& pos);
bool hasLegalMove(const Position& pos);

}  // namespace corvane
