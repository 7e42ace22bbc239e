#pragma once

#include <algorithm>
#include <optional>

// A computer level, 1 (the easiest) to 18. The player data keeps it as a 0-based index, the hand-over
// field and the screens as its number; this is the one place that turns one into the other.
class GameLevel {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = 18;
  static constexpr int kCount = kLast - kFirst + 1;

  // The number clamped into 1..18.
  constexpr explicit GameLevel(int number) : _number(std::clamp(number, kFirst, kLast)) {}
  // The level stored as a 0-based index, clamped likewise.
  static constexpr GameLevel fromIndex(int index) { return GameLevel(index + kFirst); }
  // The level a number names; none for 0 ("not chosen") or any number outside 1..18.
  static constexpr std::optional<GameLevel> named(int number) {
    if (number < kFirst || number > kLast) return std::nullopt;
    return GameLevel(number);
  }

  constexpr int number() const { return _number; }
  constexpr int index() const { return _number - kFirst; }
  constexpr bool isLast() const { return _number == kLast; }
  // The index just past this level's: the stored highest unlocked index once this level is won.
  constexpr int nextIndex() const { return index() + 1; }
  // The level after this one; the last is its own next.
  constexpr GameLevel next() const { return GameLevel(_number + 1); }

  friend constexpr bool operator==(GameLevel, GameLevel) = default;
  friend constexpr auto operator<=>(GameLevel, GameLevel) = default;

 private:
  int _number;
};
