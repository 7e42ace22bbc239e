/*
 * Applies the result's effects to the stored player data in sequence and collects each outcome in
 * the returned Grants. Every call writes again, so a second call for the same result adds the
 * experience and the Elo step twice. The one-argument overload only supplies the real look-ahead.
 */
#include "Models/EndGameGrants.h"

#include <algorithm>

#include "Models/PuzzleLookAhead.h"
#include "QmPlayerPrefs.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "Records/AvatarLevels.h"

EndGameGrants::Grants EndGameGrants::grant(const Result& result) {
  return grant(result, &PuzzleLookAhead::preload);
}

EndGameGrants::Grants EndGameGrants::grant(const Result& result,
                                           const std::function<void(int32_t)>& lookAhead) {
  const bool won = result.endGameResult > 0;
  Grants grants;

  grants.xp = {QmPlayerPrefs::getCurrentXP(), std::max(1, result.xpReward)};
  grants.levelBefore = AvatarLevels::levelOf(grants.xp.xpStart);
  QmPlayerPrefs::setCurrentXP(grants.xp.xpEnd());
  grants.levelAfter = AvatarLevels::levelOf(grants.xp.xpEnd());

  grants.eloSteps = won ? eloStepWin : eloStepOther;
  QmPlayerPrefs::addAutoAdjustEloOffset(grants.eloSteps);

  if (won) grants.streakRaised = QmPlayerPrefs::addDailyStreak(1);
  const bool dailyPuzzleDone = won && result.isPuzzle == kDailyPuzzle;
  if (dailyPuzzleDone || grants.streakRaised)
    QmChessGameAnalytics::NotifyViaURL("", false, dailyPuzzleDone, grants.streakRaised);

  // Games (-1) and the daily puzzle (0) stay below kGridPuzzle; an empty function is skipped.
  if (won && result.isPuzzle >= kGridPuzzle && lookAhead) lookAhead(result.puzzleIndex);

  grants.weeklyCount = QmPlayerPrefs::getWeeklyPuzzleNumDone();
  if (won && result.isPuzzle == kGame) {
    // A stored 9 rises to 10 and shows the row; a stored 10 stays 10 and does not.
    grants.weeklyRose = grants.weeklyCount < weeklyGoal;
    grants.weeklyCount = grants.weeklyRose ? grants.weeklyCount + 1 : weeklyGoal;
    QmPlayerPrefs::setWeeklyPuzzleNumDone(grants.weeklyCount);
    QmPlayerPrefs::setWeeklyPuzzleCurrentDone(true);
  }
  return grants;
}
