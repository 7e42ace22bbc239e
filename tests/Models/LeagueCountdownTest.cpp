#include <gtest/gtest.h>

#include "Models/LeagueCountdown.h"
#include "QmPlayerPrefs.h"
#include "support/PlayerDataFixture.h"

namespace {

using testsupport::local;
using Countdown = ChallengeRows::Countdown;

class LeagueCountdownTest : public testsupport::PlayerDataTest {};

TEST_F(LeagueCountdownTest, TheStoredEndWhileAheadThenTheEndOfThePeriodHoldingNow) {
  const QmDateTime stored = local(2024, 4, 1), fresh = local(2024, 4, 8);
  EXPECT_EQ(LeagueCountdown::shownEnd(stored, local(2024, 3, 31, 23, 59, 59), fresh), stored);
  EXPECT_EQ(LeagueCountdown::shownEnd(stored, stored, fresh), fresh);
  EXPECT_EQ(LeagueCountdown::shownEnd(stored, local(2024, 4, 3), fresh), fresh);
}

// The week of the fixture ends on Monday 1 April 2024 at 00:00 in Paris, the month with it; the screen
// stays open across that moment and the countdown goes on to the next ends instead of below zero.
TEST_F(LeagueCountdownTest, CountsAcrossThePeriodsEndWithoutGoingNegative) {
  QmPlayerPrefs::setWeeklyUsersPointsTimeoutDate(local(2024, 4, 1));
  QmPlayerPrefs::setMonthlyUsersPointsTimeoutDate(local(2024, 4, 1));
  const struct {
    platform::CivilDateTime now;
    Countdown weekly, monthly;
  } cases[] = {
      // The spring change of 31 March takes an hour out of the last day.
      {{2024, 3, 30, 22, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}},
      {{2024, 3, 31, 23, 59, 59}, {0, 0, 0, 1}, {0, 0, 0, 1}},
      {{2024, 4, 1, 0, 0, 0}, {7, 0, 0, 0}, {30, 0, 0, 0}},
      {{2024, 4, 1, 0, 0, 1}, {6, 23, 59, 59}, {29, 23, 59, 59}},
      {{2024, 4, 3, 12, 30, 0}, {4, 11, 30, 0}, {27, 11, 30, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.now.day << " " << c.now.hour << ":" << c.now.minute);
    clock.set(c.now);
    EXPECT_EQ(LeagueCountdown::timeLeft(true), c.weekly);
    EXPECT_EQ(LeagueCountdown::timeLeft(false), c.monthly);
  }
  clock.set({2024, 4, 1, 0, 0, 1});
  EXPECT_EQ(LeagueCountdown::text(true), "Reset in 6d 23:59:59");
}

}  // namespace
