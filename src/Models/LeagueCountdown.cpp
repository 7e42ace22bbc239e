/*
 * Picks the end date to count to and leaves the arithmetic and wording to ChallengeRows. text
 * calls timeLeft, which hands both candidate ends and the clock to shownEnd.
 */
#include "Models/LeagueCountdown.h"

#include "QmPlayerPrefs.h"

QmDateTime LeagueCountdown::shownEnd(const QmDateTime& storedEnd, const QmDateTime& now,
                                     const QmDateTime& endOfPeriodHoldingNow) {
  // At the very moment of the stored end the comparison is already false, so the next end is shown
  // instead of zero.
  return now < storedEnd ? storedEnd : endOfPeriodHoldingNow;
}

ChallengeRows::Countdown LeagueCountdown::timeLeft(bool weekly) {
  const QmDateTime stored = weekly ? QmPlayerPrefs::getWeeklyUsersPointsTimeoutDate(false)
                                   : QmPlayerPrefs::getMonthlyUsersPointsTimeoutDate(false);
  const QmDateTime fresh = weekly ? QmPlayerPrefs::getWeeklyUsersPointsTimeoutDate(true)
                                  : QmPlayerPrefs::getMonthlyUsersPointsTimeoutDate(true);
  return ChallengeRows::timeLeftUntil(shownEnd(stored, QmDateTime::Now(), fresh));
}

std::string LeagueCountdown::text(bool weekly) {
  return ChallengeRows::countdownText("reset_reward_timeout", timeLeft(weekly));
}
