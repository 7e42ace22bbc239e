/*
 * Checks what the challenge screen shows for the daily series and the weekly challenge: badges,
 * chest, button, help text and countdown. A test calls updateState first to open both for the
 * current day, then changes the stored counters, and then asks for a row, which is worked out anew
 * from the store. The countdown tests also move the clock, because the time left is real time and
 * a day can last 23 or 25 hours.
 */
#include <gtest/gtest.h>

#include "Menu/MenuDailyPuzzles.h"
#include "Models/ChallengeRows.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using B = ChallengeRows::Badge;
using Chest = ChallengeRows::ChestLook;
using Button = ChallengeRows::PlayButton;
using Countdown = ChallengeRows::Countdown;
using testsupport::local;

class ChallengeRowsTest : public testsupport::PlayerDataTest {};

TEST_F(ChallengeRowsTest, TheDailyRowShowsTheSeriesChestAndButton) {
  struct Case {
    // Counts the days finished before today, so today's badge is the one at this index. With 2 and
    // a solved puzzle the first three badges are done and the other four locked.
    int daysDone;
    bool solved;
    bool claimed;
    std::vector<B> badges;
    Chest chest;
    Button button;
  };
  const Case cases[] = {
      {0,
       false,
       false,
       {B::undone, B::locked, B::locked, B::locked, B::locked, B::locked, B::locked},
       Chest::locked,
       Button::play},
      {2,
       true,
       false,
       {B::done, B::done, B::done, B::locked, B::locked, B::locked, B::locked},
       Chest::locked,
       Button::disabled},
      {6,
       false,
       false,
       {B::done, B::done, B::done, B::done, B::done, B::done, B::undone},
       Chest::locked,
       Button::play},
      {6,
       true,
       false,
       {B::done, B::done, B::done, B::done, B::done, B::done, B::done},
       Chest::unlocked,
       Button::claim},
      {6,
       true,
       true,
       {B::done, B::done, B::done, B::done, B::done, B::done, B::done},
       Chest::claimed,
       Button::disabled},
  };
  // Once is enough: the cases below are all on the same day, and they overwrite the count and both
  // flags.
  MenuDailyPuzzles::updateState(nullptr);
  for (const Case& c : cases) {
    P::setDailyPuzzleNumDone(c.daysDone);
    P::setDailyPuzzleCurrentDone(c.solved);
    P::setDailyPuzzleCurrentClaimed(c.claimed);
    const ChallengeRows::Row row = ChallengeRows::daily();
    EXPECT_EQ(row.badges, c.badges) << c.daysDone << c.solved;
    EXPECT_EQ(row.chest, c.chest) << c.daysDone << c.solved << c.claimed;
    EXPECT_EQ(row.button, c.button) << c.daysDone << c.solved << c.claimed;
    // A solved puzzle counts down to the next one, an unsolved one to the loss of the series.
    EXPECT_EQ(row.countdownKey, c.solved ? "come_back_in" : "reset_reward_timeout");
  }
}

TEST_F(ChallengeRowsTest, TheWeeklyRowOpensItsChestAfterTenWins) {
  MenuDailyPuzzles::updateState(nullptr);
  // Raises the count one win at a time, as a run of won games would store it.
  for (int won = 1; won <= 3; ++won) P::setWeeklyPuzzleNumDone(won);
  P::setWeeklyPuzzleCurrentDone(true);
  ChallengeRows::Row row = ChallengeRows::weekly();
  ASSERT_EQ(row.badges.size(), 10U);
  EXPECT_EQ(row.badges[2], B::done);
  // After three wins index 3 is the next game to win, and the ones after it are locked.
  EXPECT_EQ(row.badges[3], B::undone);
  EXPECT_EQ(row.badges[4], B::locked);
  EXPECT_EQ(row.chest, Chest::locked);
  // Unlike the daily row, the current flag being set does not disable the button; the player can
  // go on to the next game.
  EXPECT_EQ(row.button, Button::play);
  for (int won = 4; won <= 10; ++won) P::setWeeklyPuzzleNumDone(won);
  row = ChallengeRows::weekly();
  EXPECT_EQ(row.badges[9], B::done);
  EXPECT_EQ(row.chest, Chest::unlocked);
  EXPECT_EQ(row.button, Button::claim);
}

TEST_F(ChallengeRowsTest, TheHelpTextShowsTheRangeTheNextChestDraws) {
  setRemote({{ParameterKey::Range_Nb_Nuggets_Chest_Super_Rare, "0-5"},
             {ParameterKey::Range_Nb_Nuggets_Chest_Epic, "25-35"}});
  MenuDailyPuzzles::updateState(nullptr);
  P::setChestDailyPuzzleRarity(1);
  // The stored number runs on past the ten entries of the rarity cycle. 13 wraps round to entry 3,
  // which is 3, the epic chest; the daily 1 picks entry 1, which is 2, the chest with 10-19.
  P::setChestWeeklyGameRarity(13);
  EXPECT_EQ(ChallengeRows::daily().coinRangeText, "10-19") << "the invalid remote range is not shown";
  EXPECT_EQ(ChallengeRows::weekly().coinRangeText, "25-35");
  EXPECT_EQ(ChallengeRows::weekly().rarity, ChestRewards::Rarity::epic);
}

TEST_F(ChallengeRowsTest, CountdownsRunInRealTimeAcrossTheClockChanges) {
  struct Case {
    platform::CivilDateTime now;
    // From 01:30 to midnight the wall clock shows 22 h 30 min. The March night skips an hour,
    // leaving 21:30, and the October night repeats one, giving 23:30. The weekly value is six days
    // more.
    Countdown daily;   // to the next local midnight
    Countdown weekly;  // to seven days after the challenge's day
  };
  // The series and the challenge start on the day of the first reading; the second reading is one real hour
  // later, across the change.
  const Case cases[] = {
      {{2024, 3, 31, 1, 30}, {0, 21, 30, 0}, {6, 21, 30, 0}},   // 02:00 becomes 03:00
      {{2024, 10, 27, 1, 30}, {0, 23, 30, 0}, {6, 23, 30, 0}},  // 03:00 becomes 02:00
      {{2024, 6, 12, 23, 59, 59}, {0, 0, 0, 1}, {6, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    // The dates do not run forward from case to case, so a day stored by an earlier case would
    // spoil the next one. The clock has to be set before updateState, which stores the current
    // day.
    P::deleteAll();
    clock.set(c.now);
    MenuDailyPuzzles::updateState(nullptr);
    ASSERT_TRUE(ChallengeRows::daily().countdown);
    EXPECT_EQ(*ChallengeRows::daily().countdown, c.daily) << c.now.month;
    EXPECT_EQ(*ChallengeRows::weekly().countdown, c.weekly) << c.now.month;
    clock.advanceHours(1);
    const Countdown later =
        ChallengeRows::timeLeftUntil(local(c.now.year, c.now.month, c.now.day).addDays(1));
    if (c.daily.hours > 0) {
      EXPECT_EQ(later, (Countdown{0, c.daily.hours - 1, c.daily.minutes, 0})) << c.now.month;
      EXPECT_TRUE(ChallengeRows::daily().countdown) << "still the same day";
    } else {
      // The June case starts one second before midnight, so an hour later the target has passed.
      // timeLeftUntil then stays at zero, while the daily row has no countdown at all until
      // updateState runs again.
      EXPECT_EQ(later, Countdown{}) << "past the end it stays at 0";
      EXPECT_FALSE(ChallengeRows::daily().countdown) << "the day is over before the rollover ran";
    }
  }
}

TEST_F(ChallengeRowsTest, WithoutTheLanguageTextTheCountdownHasItsBuiltInForm) {
  // Hours, minutes and seconds are padded to two digits and the days are not. The days are written
  // even when they are 0, as the second text shows.
  EXPECT_EQ(ChallengeRows::countdownText("reset_reward_timeout", {2, 5, 7, 9}), "Reset in 2d 05:07:09");
  EXPECT_EQ(ChallengeRows::countdownText("come_back_in", {0, 23, 0, 0}), "Come in 0d 23:00:00");
}

}  // namespace
