#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"

namespace tarnlock {

// Counts the leaf nodes of the legal-move tree to a fixed depth: the standard check of a move generator.
class Perft {
 public:
  struct RootCount {
    std::string move;  // UCI text
    std::uint64_t nodes;
  };

  // Root moves are shared out over `threads` workers; each works on copies of its own.
  static std::uint64_t count(const ChessBoard& board, int depth, int threads = 1);
  // The count below each root move, in the order of the legal-move list.
  static std::vector<RootCount> divide(const ChessBoard& board, int depth, int threads = 1);

 private:
  static std::uint64_t countFrom(ChessBoard& board, int depth);
};

}  // namespace tarnlock
