/*
 * Writes weekly, lesson and daily-puzzle progress through QmPlayerPrefs and reads it back through
 * the getters or as the raw stored string. Some tests plant a raw string first, so the key names
 * and separators are pinned as well as the results. The weekly test moves the fixture's clock by
 * hand.
 */
#include <gtest/gtest.h>

#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using testsupport::local;

class ChallengesTest : public testsupport::PlayerDataTest {};

TEST_F(ChallengesTest, EveryWeeklyCountChangeRestartsTheSevenDaysFromToday) {
  clock.set({2024, 3, 30, 23, 59});
  P::setWeeklyPuzzleNumDone(3);
  EXPECT_EQ(P::getWeeklyPuzzleNumDone(), 3);
  EXPECT_EQ(playerprefs::unpackDate(P::getWeeklyChallengeLastGameDoneTime()), local(2024, 3, 30));
  clock.set({2024, 3, 31, 0, 1});
  // Only two minutes have passed, but midnight lies between them, so the stamp moves to the 31st.
  // Storing 0 stamps the day too.
  P::setWeeklyPuzzleNumDone(0);
  EXPECT_EQ(playerprefs::unpackDate(P::getWeeklyChallengeLastGameDoneTime()), local(2024, 3, 31));
}

TEST_F(ChallengesTest, LessonMarksOnlyGrow) {
  P::setLessonExerciseRank("ex1", 2);
  // A mark of 1 after 2 is ignored, while the later 3 replaces it on the same line.
  P::setLessonExerciseRank("ex1", 1);
  EXPECT_EQ(P::getLessonExerciseRank("ex1"), 2);
  P::setLessonExerciseRank("ex1", 3);
  P::setLessonExerciseRank("ex2", 1);
  EXPECT_EQ(P::getString("LessonExerciseRank"), "ex1;3\nex2;1");
  EXPECT_FALSE(P::getLessonOpenedOnce("intro"));
  P::setLessonOpenedOnce("intro");
  EXPECT_TRUE(P::getLessonOpenedOnce("intro"));
  // A listed id with an empty value still reads as not opened.
  P::setString("LessonOpenedOnce", "intro;");
  EXPECT_FALSE(P::getLessonOpenedOnce("intro"));
  P::resetLessonExerciseRank();
  EXPECT_EQ(P::getLessonExerciseRank("ex1"), 0);
}

TEST_F(ChallengesTest, RecentDailyPuzzleHistory) {
  P::setString("RecentDailyPuzzle", "1;2;3;4");
  // With 3 passed, four entries remain: 1 drops off the front and 9 joins at the end.
  P::addRecentDailyPuzzle(9, 3);
  EXPECT_EQ(P::getString("RecentDailyPuzzle"), "2;3;4;9");
  P::setString("RecentDailyPuzzle", "17;25");
  EXPECT_TRUE(P::hasDoneDailyPuzzleRecently(25));
  EXPECT_FALSE(P::hasDoneDailyPuzzleRecently(2));
  P::resetRecentDailyPuzzle();
  EXPECT_TRUE(P::hasDoneDailyPuzzleRecently(0)) << "an empty history reads as the one index 0";
}

TEST_F(ChallengesTest, DebugSummaryListsElevenLines) {
  P::setDailyPuzzleLastPuzzleDoneTime(playerprefs::packLocal(local(2024, 3, 27)));
  P::setChestWeeklyGameRarity(7);
  P::setDailyPuzzleCurrentDone(true);
  const std::vector<std::string> lines = playerprefs::split(P::getDebugChallengesString(), '\n');
  // The text ends with a line feed, so splitting gives a twelfth, empty piece.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "dailyClaimTime 2024-03-27 00:00:00");
  EXPECT_EQ(lines[1], "dailyPuzzleDone True");
  EXPECT_EQ(lines[10], "weeklyPuzzleChestRarity 7");
  EXPECT_EQ(lines[11], "");
}

}  // namespace
