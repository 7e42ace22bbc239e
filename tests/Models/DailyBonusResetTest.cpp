/*
 * Checks when used-up free claims return and what the countdown shows until then. Granting a free
 * claim stores the coming local midnight; timeLeft() measures the distance to it, and rearm()
 * gives the claims back once it is reached. After a reset the stored time is the moment of that
 * reset, so there is no countdown until another claim moves it forward. The main table sets the
 * zone and clock around days on which the offset changes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Models/DailyBonusReset.h"
#include "Models/DailyBonuses.h"
#include "QmPlayerPrefs.h"
#include "Records/PlayerPrefsFormats.h"
#include "support/PlayerDataFixture.h"

namespace {

using testsupport::kNewYork;
using testsupport::kParis;
using Countdown = DailyBonusReset::Countdown;
using Kind = DailyBonuses::Kind;

class DailyBonusResetTest : public testsupport::PlayerDataTest {};

TEST_F(DailyBonusResetTest, NothingClaimedLeavesEveryFreeClaimAvailableWithoutACountdown) {
  EXPECT_FALSE(DailyBonusReset::rearm());
  // Looking must not write anything: with no claim made, a stored time would be a reset that
  // nobody is waiting for.
  EXPECT_FALSE(QmPlayerPrefs::hasKey("DailyClaimTime"));
  EXPECT_EQ(DailyBonusReset::timeLeft(), std::nullopt);
  for (const Kind kind : DailyBonuses::kinds) EXPECT_TRUE(DailyBonuses::isFreeClaimAvailable(kind));
}

// A claim moves the reset to the coming local midnight; the free claims come back at the first look
// from that midnight on, and the countdown counts the real time left, also across a daylight-saving
// change (a day of 23 or 25 hours).
TEST_F(DailyBonusResetTest, TheFreeClaimsComeBackAtLocalMidnightAcrossDaylightSavingChanges) {
  // On 31 March Paris skips an hour, so from 00:30 to midnight is 23:30 on the clock but 22:30 in
  // real time. On 27 October an hour repeats, and from 01:30 the 22:30 on the clock become 23:30.
  // New York at noon on 10 March is already past its change, so exactly 12 hours remain.
  const struct Case {
    const char* name;
    const char* zone;
    platform::CivilDateTime claimAt;
    platform::CivilDateTime lookAt;
    std::optional<Countdown> left;  // none: re-armed
  } cases[] = {
      {"the evening before the spring change",
       kParis,
       {2024, 3, 30, 23},
       {2024, 3, 30, 23, 59, 59},
       Countdown{0, 0, 0, 1}},
      {"midnight before the spring change", kParis, {2024, 3, 30, 23}, {2024, 3, 31, 0}, std::nullopt},
      {"the short day itself", kParis, {2024, 3, 31, 0, 30}, {2024, 3, 31, 0, 30}, Countdown{0, 22, 30, 0}},
      {"the short day's last second",
       kParis,
       {2024, 3, 31, 0, 30},
       {2024, 3, 31, 23, 59, 59},
       Countdown{0, 0, 0, 1}},
      {"the night after the short day", kParis, {2024, 3, 31, 0, 30}, {2024, 4, 1, 0}, std::nullopt},
      {"the long day itself", kParis, {2024, 10, 27, 1, 30}, {2024, 10, 27, 1, 30}, Countdown{0, 23, 30, 0}},
      {"the long day after the change",
       kParis,
       {2024, 10, 27, 1, 30},
       {2024, 10, 27, 23},
       Countdown{0, 1, 0, 0}},
      {"the night after the long day", kParis, {2024, 10, 27, 1, 30}, {2024, 10, 28, 0, 0, 1}, std::nullopt},
      {"New York's short day", kNewYork, {2024, 3, 10, 1}, {2024, 3, 10, 12}, Countdown{0, 12, 0, 0}},
      {"New York's next morning", kNewYork, {2024, 3, 10, 1}, {2024, 3, 11, 8}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the claim and reset time of the previous case, so the stored time can only come from
    // the grant below.
    QmPlayerPrefs::deleteAll();
    zone.set(c.zone);
    clock.set(c.claimAt);
    DailyBonuses::grant(Kind::hints, true);
    // The day is added to the civil date, not as 24 hours: from the start of 31 March in Paris, 24
    // real hours would end at 01:00 on 1 April instead of midnight.
    EXPECT_EQ(QmPlayerPrefs::getDailyClaimTime(),
              playerprefs::fileTimeOf(
                  QmDateTime::fromCivil(platform::addDays(platform::startOfDay(c.claimAt), 1))));
    clock.set(c.lookAt);
    // The countdown is read before rearm(), because a successful rearm() replaces the stored time
    // and would hide what the player saw first.
    EXPECT_EQ(DailyBonusReset::timeLeft(), c.left);
    // rearm() reports whether it reset anything, so it must be true exactly in the cases without
    // time left. At 23:59:59 one second remains and nothing comes back yet.
    EXPECT_EQ(DailyBonusReset::rearm(), !c.left.has_value());
    EXPECT_EQ(DailyBonuses::isFreeClaimAvailable(Kind::hints), !c.left.has_value());
  }
}

TEST_F(DailyBonusResetTest, TheFirstLookTheDayAfterResetsAllThreeKindsAndStoresItsTime) {
  clock.set({2024, 3, 27, 23});
  for (const Kind kind : DailyBonuses::kinds) DailyBonuses::grant(kind, true);
  clock.set({2024, 3, 28, 8});
  EXPECT_TRUE(DailyBonusReset::rearm());
  for (const Kind kind : DailyBonuses::kinds) EXPECT_TRUE(DailyBonuses::isFreeClaimAvailable(kind));
  // The time of the look is stored, not the midnight that passed eight hours earlier.
  EXPECT_EQ(QmPlayerPrefs::getDailyClaimTime(), DailyBonusReset::now());
  EXPECT_EQ(DailyBonusReset::timeLeft(), std::nullopt);
  // This claim at 08:00 moves the stored time to the midnight that begins 29 March, so the look at
  // 20:00 comes four hours too early.
  DailyBonuses::grant(Kind::coins, true);
  clock.set({2024, 3, 28, 20});
  EXPECT_FALSE(DailyBonusReset::rearm()) << "a claim after the reset waits for the next midnight";
  EXPECT_FALSE(DailyBonuses::isFreeClaimAvailable(Kind::coins));
}

TEST_F(DailyBonusResetTest, ALongerWaitCountsItsDays) {
  // A claim reaches no further than the next midnight, so a wait of more than two days has to be
  // written directly, in ticks.
  QmPlayerPrefs::setDailyClaimTime(DailyBonusReset::now() + 2 * QmDateTime::TicksPerDay +
                                   3 * QmDateTime::TicksPerHour + 4 * QmDateTime::TicksPerMinute +
                                   5 * QmDateTime::TicksPerSecond);
  EXPECT_EQ(DailyBonusReset::timeLeft(), (Countdown{2, 3, 4, 5}));
}

}  // namespace
