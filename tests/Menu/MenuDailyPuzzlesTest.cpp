/*
 * Drives the day rollover of the daily puzzle series and the weekly challenge with a settable
 * clock and stored player data. A test first sets the clock or the stored values, then calls
 * rollover(), then reads the counts and days back. The stored preferences are the state the steps
 * share: a row in a step table starts from what the row before it left, so the order of the rows
 * matters. The last two tests check the random draw of a puzzle and the reward tables.
 */
#include <gtest/gtest.h>

#include "Menu/MenuDailyPuzzles.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;
using testsupport::local;

class MenuDailyPuzzlesTest : public testsupport::PlayerDataTest {
 protected:
  // Dereferences the unpacked day without a check, so a readable stamp must be stored before the
  // call. The step loop below tests for a stamp of 0 first for that reason.
  static QmDateTime seriesDay() { return *playerprefs::unpackDate(P::getDailyPuzzleLastPuzzleDoneTime()); }
  static QmDateTime challengeDay() {
    return *playerprefs::unpackDate(P::getWeeklyChallengeLastGameDoneTime());
  }
  static void rollover() { MenuDailyPuzzles::updateState(nullptr); }
};

TEST_F(MenuDailyPuzzlesTest, FirstStartOpensBothSeries) {
  rollover();
  EXPECT_EQ(seriesDay(), local(2024, 3, 27));
  EXPECT_EQ(P::getDailyPuzzleNumDone(), 0);
  // On fresh player data the draw lies 50 to 200 above 0. The draw test further down expects the
  // same offsets from 1000.
  EXPECT_GE(P::getDailyPuzzleCurrentIndex(), 50);
  EXPECT_LE(P::getDailyPuzzleCurrentIndex(), 200);
  EXPECT_EQ(challengeDay(), local(2024, 3, 27));
  EXPECT_EQ(P::getWeeklyPuzzleNumDone(), 0);
}

TEST_F(MenuDailyPuzzlesTest, TheSeriesAdvancesOnlyFromASolvedDayAndOneStepAtATime) {
  struct Step {
    platform::CivilDateTime now;
    bool solveFirst;  // the current puzzle is solved before the rules run
    int daysDone;
    QmDateTime day;
  };
  // Solved on the 27th, opened again only on the 29th: one step to the 28th, whose puzzle is then open.
  const Step steps[] = {
      {{2024, 3, 27, 10}, false, 0, local(2024, 3, 27)},
      {{2024, 3, 27, 23, 59}, true, 0, local(2024, 3, 27)},  // no rollover before midnight
      {{2024, 3, 29, 9}, false, 1, local(2024, 3, 28)},
      {{2024, 3, 29, 9, 1}, false, 0, local(2024, 3, 29)},  // the 28th was not solved: a new series
      {{2024, 3, 29, 20}, true, 0, local(2024, 3, 29)},
      {{2024, 3, 30, 0, 0}, true, 1, local(2024, 3, 30)},
      {{2024, 3, 31, 0, 30}, true, 2, local(2024, 3, 31)},  // the night the clocks go forward
      {{2024, 4, 1, 0, 0}, true, 3, local(2024, 4, 1)},
  };
  for (const Step& s : steps) {
    clock.set(s.now);
    if (s.solveFirst) P::setDailyPuzzleCurrentDone(true);
    // Read before the rules run, so that a row which stays on the same day can prove its puzzle
    // was not drawn again.
    const int index = P::getDailyPuzzleCurrentIndex();
    // Nothing is stored before the first row, so a default date is used there and that row is
    // checked as a new day.
    const QmDateTime dayBefore = P::getDailyPuzzleLastPuzzleDoneTime() == 0 ? QmDateTime() : seriesDay();
    rollover();
    EXPECT_EQ(P::getDailyPuzzleNumDone(), s.daysDone) << s.now.day << " " << s.now.hour;
    EXPECT_EQ(seriesDay(), s.day) << s.now.day << " " << s.now.hour;
    if (seriesDay() != dayBefore) {
      EXPECT_FALSE(P::getDailyPuzzleCurrentDone()) << "a new day opens a new puzzle";
      EXPECT_GT(P::getDailyPuzzleCurrentIndex(), 0);
    } else {
      EXPECT_EQ(P::getDailyPuzzleCurrentIndex(), index);
    }
  }
}

TEST_F(MenuDailyPuzzlesTest, AfterTheSeventhDayANewSeriesStartsClaimedOrNot) {
  P::setDailyPuzzleLastPuzzleDoneTime(playerprefs::packLocal(local(2024, 3, 27)));
  // Six counted days plus today's solved puzzle make the seventh day. The count stays at 6 until
  // midnight and then goes to 0, not to 7, even though the chest was not claimed.
  P::setDailyPuzzleNumDone(6);
  P::setDailyPuzzleCurrentDone(true);
  P::setDailyPuzzleCurrentClaimed(false);
  rollover();
  EXPECT_EQ(P::getDailyPuzzleNumDone(), 6) << "the chest stays claimable through the day";
  clock.set({2024, 3, 28, 0, 0});
  rollover();
  EXPECT_EQ(P::getDailyPuzzleNumDone(), 0);
  EXPECT_FALSE(P::getDailyPuzzleCurrentDone());
  EXPECT_EQ(seriesDay(), local(2024, 3, 28));
}

TEST_F(MenuDailyPuzzlesTest, TheWeeklyChallengeLastsSevenDaysFromItsLastCountedWin) {
  struct Step {
    platform::CivilDateTime now;
    int win;  // the count stored by a won game before the rules run, -1 for none
    int count;
    QmDateTime day;
  };
  const Step steps[] = {
      {{2024, 3, 25, 9}, -1, 0, local(2024, 3, 25)},  // started on a Monday
      {{2024, 3, 31, 23, 59}, -1, 0, local(2024, 3, 25)},
      {{2024, 4, 1, 0, 0}, -1, 0, local(2024, 4, 1)},  // replaced at the start of the next Monday
      {{2024, 4, 3, 15}, 1, 1, local(2024, 4, 3)},     // a win on Wednesday
      {{2024, 4, 9, 23, 59}, -1, 1, local(2024, 4, 3)},
      {{2024, 4, 10, 0, 0}, -1, 0, local(2024, 4, 10)},  // replaced the Wednesday after
  };
  for (const Step& s : steps) {
    clock.set(s.now);
    // These two calls store what a won game leaves behind. In the row of 3 April the challenge's
    // day must then move from 1 to 3 April, so its seven days end at midnight on the 10th and not
    // on the 8th.
    if (s.win >= 0) {
      P::setWeeklyPuzzleNumDone(s.win);
      P::setWeeklyPuzzleCurrentDone(true);
    }
    rollover();
    EXPECT_EQ(P::getWeeklyPuzzleNumDone(), s.count) << s.now.month << "-" << s.now.day;
    EXPECT_EQ(challengeDay(), s.day) << s.now.month << "-" << s.now.day;
    EXPECT_EQ(P::getWeeklyGamesDone(), s.count > 0);
  }
}

TEST_F(MenuDailyPuzzlesTest, DamagedDayStampsRestartTheirSeries) {
  P::setString("DailyPuzzleLastPuzzleDoneTime", "garbage");
  P::setString("WeeklyPuzzleLastGameDoneTime", "-5");
  P::setDailyPuzzleNumDone(4);
  // Written by its raw key, as the two stamps above are. The count is not 0 beforehand, so the 0
  // expected below proves that a restart clears it.
  P::setInt("WeeklyPuzzleNumDone", 7);
  rollover();
  EXPECT_EQ(P::getDailyPuzzleNumDone(), 0);
  EXPECT_EQ(seriesDay(), local(2024, 3, 27));
  EXPECT_EQ(P::getWeeklyPuzzleNumDone(), 0);
  EXPECT_EQ(challengeDay(), local(2024, 3, 27));
}

TEST_F(MenuDailyPuzzlesTest, TheDrawAvoidsIndexZeroAndRecentPuzzlesAndAlwaysEnds) {
  P::setCurrentPuzzleMaxUnlocked(1000, -1);
  for (int i = 0; i < 20; ++i) {
    const int index = MenuDailyPuzzles::randNextDailyPuzzle();
    EXPECT_GE(index, 1050);
    EXPECT_LE(index, 1200);
  }
  // The clamped draw is 4, and 4 is also the recent puzzle stored next. Avoiding recent puzzles
  // cannot succeed here, so the draw has to give up and return 4 instead of trying for ever.
  setRemote({{K::PUZZLES_TOTAL_VISIBLE, "1"}});  // five puzzles in all: every draw clamps to the last
  P::setString("RecentDailyPuzzle", "4");
  EXPECT_EQ(MenuDailyPuzzles::randNextDailyPuzzle(), 4);
  // From -400 the draw falls between -350 and -200, below the first puzzle, and is raised to 0.
  P::setCurrentPuzzleMaxUnlocked(-400, -1);
  EXPECT_EQ(MenuDailyPuzzles::randNextDailyPuzzle(), 0) << "only index 0 is left: it is still a puzzle";
}

TEST(MenuDailyPuzzlesRules, RarityCycleAndChestRanges) {
  // Being constexpr, this line stops compiling if the cycle can no longer be worked out at compile
  // time.
  constexpr std::array<int, 10> cycle = MenuDailyPuzzles::GetRarityCycle();
  EXPECT_EQ(cycle, (std::array<int, 10>{1, 2, 1, 3, 1, 2, 1, 3, 1, 4}));
  QmSingleton::Instance().setRemoteConfigs(
      {{K::Range_Nb_Nuggets_Chest_Epic, "25-35"}, {K::Range_Nb_Nuggets_Chest_Rare, ""}});
  EXPECT_EQ(MenuDailyPuzzles::GetRewardsRange(),
            (std::array<std::string, 4>{"5-9", "10-19", "25-35", "30-40"}));
  // A plain TEST has no fixture to clean up after it, and the singleton outlives the test. Without
  // this line later tests would still see the 25-35 range.
  QmSingleton::Instance().setRemoteConfigs({});
}

}  // namespace
