#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engines/corvane/Types.h"

namespace corvane {

// What the search learnt about moves, kept between the searches of one engine object.
struct History {
  static constexpr int Limit = 16384;

  // Quiet moves by side, from and to.
  int butterfly[2][64][64];
  // Quiet moves by the piece and square of the move one and two plies before, then their own.
  using PieceTo = std::int16_t[12][64];
  PieceTo continuation[12][64];
  // Captures by moving piece, destination and captured type.
  int capture[12][64][6];
  // How far the search's results have differed from the static evaluation, by side and pawn structure,
  // in 1/256 centipawn.
  static constexpr int CorrectionSize = 16384;
  static constexpr int CorrectionGrain = 256;
  int correction[2][CorrectionSize];
  Move killers[MaxPly + 4][2];
  Move counters[12][64];

  void clear() {
    std::memset(butterfly, 0, sizeof(butterfly));
    std::memset(continuation, 0, sizeof(continuation));
    std::memset(capture, 0, sizeof(capture));
    std::memset(correction, 0, sizeof(correction));
    clearKillers();
    for (auto& piece : counters)
      for (Move& m : piece) m = Move();
  }
  void clearKillers() {
    for (auto& ply : killers) ply[0] = ply[1] = Move();
  }

  // Pulls the value towards +-Limit so that old knowledge fades instead of saturating.
  template <typename T>
  static void update(T& value, int bonus) {
    value = T(value + bonus - value * std::abs(bonus) / Limit);
  }
};

}  // namespace corvane
