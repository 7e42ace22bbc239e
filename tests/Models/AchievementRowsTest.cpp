/*
 * Checks the achievement list from the stored counters to the worn avatar frame. A row is worked
 * out from a counter and its goal; collecting stores "done", which unlocks the frame, and wearing
 * it changes that to "used" and sets the frame index. The steps depend on each other in that
 * order: the goal must be reached before collecting, and the achievement collected before wearing.
 * The tests share nothing but the player preferences.
 */
#include <gtest/gtest.h>

#include "Models/AchievementRows.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using A = AchievementType;
using State = AchievementRows::State;

class AchievementRowsTest : public testsupport::PlayerDataTest {};

TEST_F(AchievementRowsTest, ProgressAndStateFollowTheCounters) {
  struct Case {
    A type;
    // Sets the stored counters for one case, and runs after the store has been emptied.
    std::function<void()> counters;
    const char* progressText;
    // Not capped at 1: 30 wins for a goal of 20 give 30 / 20 = 1.5, so code that fills a bar from
    // it must expect values above 1.
    float ratio;
    State state;
  };
  const Case cases[] = {
      {A::win_20_games, [] {}, "0 / 20", 0.0F, State::todo},
      {A::win_20_games, [] { P::setGamesWon(19); }, "19 / 20", 0.95F, State::todo},
      {A::win_20_games, [] { P::setGamesWon(20); }, "20 / 20", 1.0F, State::collect},
      {A::win_20_games, [] { P::setGamesWon(30); }, "30 / 20", 1.5F, State::collect},
      {A::watch_20_ads, [] { P::setNumAdSeen(7); }, "7 / 20", 0.35F, State::todo},
      {A::reach_intermediate_difficulty, [] { P::setDifficultyMaxUnlocked(3); }, "0 / 1", 0.0F, State::todo},
      {A::reach_intermediate_difficulty, [] { P::setDifficultyMaxUnlocked(4); }, "1 / 1", 1.0F,
       State::collect},
  };
  for (const Case& c : cases) {
    // Without this, counters set by one case would carry over into the next.
    P::deleteAll();
    c.counters();
    const AchievementRows::Row row = AchievementRows::row(c.type);
    EXPECT_EQ(row.progressText, c.progressText);
    EXPECT_FLOAT_EQ(row.ratio, c.ratio) << c.progressText;
    EXPECT_EQ(row.state, c.state) << c.progressText;
  }
  EXPECT_EQ(P::getString("AchievementsCollected"), "") << "showing a reached goal stores nothing";
  EXPECT_EQ(AchievementRows::row(A::none).goal, 0);
}

TEST_F(AchievementRowsTest, OnlyAReachedGoalIsCollectedAndItsFrameUnlocked) {
  // One win short of the goal. Further down addGamesWon(1) makes it 20, and the same call to
  // collect succeeds.
  P::setGamesWon(19);
  EXPECT_FALSE(AchievementRows::collect(A::win_20_games));
  // A stored "collect" (the development hook) does not stand for a reached goal either.
  P::setCollectedAchievementItem("win_20_games", "collect");
  EXPECT_FALSE(AchievementRows::collect(A::win_20_games));
  EXPECT_FALSE(AchievementRows::isFrameUnlocked(A::win_20_games));
  EXPECT_FALSE(AchievementRows::chooseFrame(A::win_20_games));

  P::addGamesWon(1);
  EXPECT_TRUE(AchievementRows::collect(A::win_20_games));
  // The earlier stored "collect" is replaced by "done", and it is "done" that makes the second
  // collect below return false.
  EXPECT_EQ(P::getCollectedAchievementItem("win_20_games"), "done");
  EXPECT_EQ(AchievementRows::row(A::win_20_games).state, State::done);
  EXPECT_TRUE(AchievementRows::isFrameUnlocked(A::win_20_games));
  EXPECT_FALSE(AchievementRows::collect(A::win_20_games)) << "collected once";
  EXPECT_FALSE(P::hasUncollectedAchievements());
}

TEST_F(AchievementRowsTest, WearingOneFrameTakesTheOtherOff) {
  // Fifty wins reach both the goal of 20 and the goal of 50, so two frames can be collected and
  // compared.
  P::setGamesWon(50);
  ASSERT_TRUE(AchievementRows::collect(A::win_20_games));
  ASSERT_TRUE(AchievementRows::collect(A::win_50_games));
  EXPECT_FALSE(AchievementRows::takeOff(A::win_20_games)) << "not worn";
  ASSERT_TRUE(AchievementRows::wear(A::win_20_games));
  ASSERT_TRUE(AchievementRows::wear(A::win_50_games));
  // Wearing the second frame put the first back from "used" to "done", so it stays collected and
  // at most one of the two is "used".
  EXPECT_EQ(P::getCollectedAchievementItem("win_20_games"), "done");
  EXPECT_EQ(P::getCollectedAchievementItem("win_50_games"), "used");
  EXPECT_EQ(P::getFrameIndex(), 11);
  EXPECT_EQ(P::getSelectedFrameItemId(), "win_50_games");
  EXPECT_FALSE(AchievementRows::wear(A::win_500_games)) << "not collected";

  ASSERT_TRUE(AchievementRows::takeOff(A::win_50_games));
  EXPECT_EQ(P::getCollectedAchievementItem("win_50_games"), "done");
  // An index of -1 means that no frame is worn.
  EXPECT_EQ(P::getFrameIndex(), -1);
  EXPECT_EQ(P::getSelectedFrameItemId(), "");

  // The avatar screen chooses a collected frame without touching the states.
  EXPECT_TRUE(AchievementRows::chooseFrame(A::win_20_games));
  // The index now names a frame whose state is still "done", so the index and not the "used" state
  // tells which frame the avatar shows after a choice made this way.
  EXPECT_EQ(P::getFrameIndex(), 10);
  EXPECT_EQ(P::getCollectedAchievementItem("win_20_games"), "done");
}

}  // namespace
