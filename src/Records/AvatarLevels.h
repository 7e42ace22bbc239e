#pragma once

// The experience tables behind the avatar badge and the player level they give for an XP total; the
// level of the stored XP is Avatar's (src/Models/), above the player data.

#include <vector>

class AvatarLevels {
 public:
  // XP of each level step, level 1 to 2 first.
  static inline const std::vector<int> listXPNeeded = {10,   25,   60,    160,   400,   1000,
                                                       2400, 6200, 15000, 40000, 100000};
  // XP of a won and of a lost game against each computer level index 0 to 17.
  static inline const std::vector<int> listXPWinsAgainstIA = {5,  10, 10, 15, 15, 15, 20, 20, 20,
                                                              25, 25, 25, 30, 30, 30, 40, 40, 50};
  static inline const std::vector<int> listXPLossAgainstIA = {1,  5,  5,  5,  5,  5,  10, 10, 10,
                                                              15, 15, 15, 15, 15, 15, 15, 15, 15};
  static constexpr int gainChestWeekCompleteDailyPuzzles = 50;
  static constexpr int gainChest10Challenges = 100;

  // The step of a 1-based level (0 below level 1, the last step from level 11 on).
  static int getLevelXp(int level);
  static const std::vector<int>& getXPList() { return listXPNeeded; }
  static int getDrawXP(int levelIndex);

  // The player level for an XP total, 1.0 to 12.0; the fraction is the fill of the level bar.
  static float levelOf(int xp);
  // XP earned within the level of that total.
  static int levelXpOf(int xp);
};
