#pragma once

#include <cstdint>

namespace tarnlock {

// The check state of the side to move of a position.
enum class KingCheckState : std::int32_t {
  NOT_CHECKED = 0,
  WHITE_KING_CHECKED = 1,
  WHITE_KING_CHECKED_MATE = 2,
  WHITE_KING_PAT = 3,
  BLACK_KING_CHECKED = 4,
  BLACK_KING_CHECKED_MATE = 5,
  BLACK_KING_PAT = 6,
  UNKNOWN = 7,
};

struct KingCheckStatsUtils {
  // Check that is not mate.
  static constexpr bool IsChecked(KingCheckState s) {
    return s == KingCheckState::WHITE_KING_CHECKED || s == KingCheckState::BLACK_KING_CHECKED;
  }
  static constexpr bool IsCheckedMate(KingCheckState s) {
    return s == KingCheckState::WHITE_KING_CHECKED_MATE || s == KingCheckState::BLACK_KING_CHECKED_MATE;
  }
  // Stalemate.
  static constexpr bool IsPat(KingCheckState s) {
    return s == KingCheckState::WHITE_KING_PAT || s == KingCheckState::BLACK_KING_PAT;
  }
  // Check or mate of either colour.
  static constexpr bool IsAttacked(KingCheckState s) { return IsChecked(s) || IsCheckedMate(s); }
};

}  // namespace tarnlock
