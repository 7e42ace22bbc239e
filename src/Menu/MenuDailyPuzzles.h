#pragma once

// The rules of the daily puzzle series and of the weekly challenge, applied to the stored progress. They
// run without the challenges screen at start-up and at every local midnight.

#include <array>
#include <string>

class MenuDailyPuzzles {
 public:
  // Smallest distance of the daily puzzle from the draw's base, and the width of its random part.
  static constexpr int puzzleRandOffset = 50;
  static constexpr int puzzleRandRange = 150;
  static constexpr int seriesDays = 7;
  static constexpr int challengeDays = 7;
  static constexpr int challengeWins = 10;

  // Applies the date rollover of both series; with a screen it also renders it (none at start-up).
  static void updateState(MenuDailyPuzzles* menuDailyPuzzles);
  static void resetDailyPuzzles();
  static void resetWeeklyPuzzles();
  // A puzzle index for the day, -1 when the catalogue is empty.
  static int randNextDailyPuzzle();
  // The coin range text of each chest rarity: the remote value when set, else the built-in range.
  static std::array<std::string, 4> GetRewardsRange();
  // The built-in coin range of each chest rarity, used when the remote one is not valid.
  static constexpr std::array<const char*, 4> builtInRewardsRange = {"5-9", "10-19", "20-29", "30-40"};
  // Rarity numbers (1-based) of the chests in claim order.
  static constexpr std::array<int, 10> GetRarityCycle() { return {1, 2, 1, 3, 1, 2, 1, 3, 1, 4}; }
};
