/*
 * Counts leaves recursively on one shared position, taking each move back before trying the next.
 */
#include "engines/corvane/Perft.h"

#include "engines/corvane/MoveGen.h"

namespace corvane {

std::uint64_t perft(Position& pos, int depth) {
  MoveList moves;
  generateMoves(pos, GenType::All, moves);
  std::uint64_t nodes = 0;
  for (const Move m : moves) {
    if (!pos.isLegal(m)) continue;
    // The last ply counts legal moves without making them.
    if (depth <= 1) {
      ++nodes;
      continue;
    }
    pos.makeMove(m);
    nodes += perft(pos, depth - 1);
    pos.unmakeMove(m);
  }
  return nodes;
}

}  // namespace corvane
