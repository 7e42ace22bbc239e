#pragma once

#include "engines/corvane/Types.h"

namespace corvane::zobrist {

// Random keys from a fixed seed, so that hash keys are the same in every run.
struct Keys {
  std::uint64_t piece[12][64];
  std::uint64_t castling[16];
  std::uint64_t enPassantFile[8];
  std::uint64_t blackToMove;
};

const Keys& keys();

}  // namespace corvane::zobrist
