#pragma once

// What a finished game or puzzle grants when its end-of-game popup opens, computed and stored in one
// call: the experience (at least 1), the Elo auto-adjustment step, the daily streak, the weekly
// challenge's count of won games, the push state, and for a solved grid puzzle the look-ahead of the
// daily draw. One call grants once; what the popup shows comes from the answer.

#include <cstdint>
#include <functional>

#include "Models/XpGrant.h"

class EndGameGrants {
 public:
  // The kind of result: a game against the computer, a puzzle of the grid, the daily puzzle.
  static constexpr int32_t kGame = -1, kGridPuzzle = 1, kDailyPuzzle = 0;
  static constexpr int weeklyGoal = 10;
  // Elo auto-adjustment steps of a win and of any other result.
  static constexpr int eloStepWin = 2, eloStepOther = -1;

  struct Result {
    int32_t isPuzzle = kGame;
    int32_t endGameResult = 0;  // 1 won, 0 draw, -1 lost
    int32_t xpReward = 0;       // XpRewardText::getXPType of the result
    int32_t puzzleIndex = -1;   // the puzzle's index, -1 for games
  };

  struct Grants {
    XpGrant xp;
    int eloSteps = 0;
    bool streakRaised = false;
    // The weekly row: shown only when the count rose, with the count stored now (out of weeklyGoal).
    bool weeklyRose = false;
    int weeklyCount = 0;
    // The player level before and after the experience (the fraction is the level bar's fill).
    float levelBefore = 1;
    float levelAfter = 1;
  };

  // lookAhead receives a solved grid puzzle's index (PuzzleLookAhead::preload unless a test hands one).
  static Grants grant(const Result& result, const std::function<void(int32_t)>& lookAhead);
  static Grants grant(const Result& result);
};
