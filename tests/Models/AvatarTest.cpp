/*
 * Checks how stored experience becomes a level and how much experience a game, puzzle or challenge
 * gives. Levels come from a table of growing steps with a top level of 12. Rewards come from
 * built-in tables, unless a remote value for that level replaces the win, draw and loss amounts
 * together.
 */
#include <gtest/gtest.h>

#include "Models/Avatar.h"
#include "Models/XpRewardText.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;
using T = XpRewardText::Type;

class AvatarTest : public testsupport::PlayerDataTest {};

TEST_F(AvatarTest, LevelFromTheStoredExperience) {
  struct Case {
    int xp;
    float level;
    // Counted from the start of the level. Levels 1 to 3 take 10, 25 and 60, so level 3 starts at
    // 35 and 47 points give 12 within it: 3 + 12 / 60 = 3.2. At level 12 the count still runs from
    // the start of level 11, 65255, so 500000 gives 434745.
    int withinLevel;
  };
  const Case cases[] = {
      {0, 1.0f, 0},
      {5, 1.5f, 5},
      {9, 1.9f, 9},
      {10, 2.0f, 0},
      {22, 2.48f, 12},
      {47, 3.2f, 12},
      {95, 4.0f, 0},
      {254, 4.99375f, 159},
      {165254, 11.99999f, 99999},
      {165255, 12.0f, 100000},
      {500000, 12.0f, 434745},
  };
  for (const Case& c : cases) {
    P::setInt("CurrentXP", c.xp);
    EXPECT_FLOAT_EQ(Avatar::getLevel(), c.level) << c.xp;
    EXPECT_EQ(Avatar::getCurrentLevelXp(), c.withinLevel) << c.xp;
  }
  for (const auto& [level, step] :
       {std::pair{0, 0}, {1, 10}, {3, 60}, {11, 100000}, {12, 100000}, {40, 100000}}) {
    // Level 0 has no step, and levels above 11 repeat the last one.
    EXPECT_EQ(Avatar::getLevelXp(level), step) << level;
  }
}

TEST_F(AvatarTest, BuiltInExperienceOfEachResult) {
  const int draws[18] = {4, 9, 9, 12, 12, 12, 17, 17, 17, 22, 22, 22, 25, 25, 25, 32, 32, 39};
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(Avatar::getDrawXP(i), draws[i]) << i;
    EXPECT_EQ(XpRewardText::getXPType(T::game_draw, i), draws[i]) << i;
    EXPECT_EQ(XpRewardText::getXPType(T::game_win, i), Avatar::listXPWinsAgainstIA[static_cast<size_t>(i)]);
    EXPECT_EQ(XpRewardText::getXPType(T::game_lost, i), Avatar::listXPLossAgainstIA[static_cast<size_t>(i)]);
  }
  // An index outside the 18 levels uses the nearest end of the table: 25 reads the last entry and
  // -3 the first.
  EXPECT_EQ(Avatar::getDrawXP(25), 39);
  EXPECT_EQ(Avatar::getDrawXP(-3), 4);
  EXPECT_EQ(XpRewardText::getXPType(T::game_win, 25), 50);
  EXPECT_EQ(XpRewardText::getXPType(T::puzzle_win, 0), 5);
  EXPECT_EQ(XpRewardText::getXPType(T::challenge_game_reward, 0), 100);
  EXPECT_EQ(XpRewardText::getXPType(T::challenge_puzzle_reward, 0), 50);
  EXPECT_EQ(XpRewardText::getXPType(T::unknown, 0), 0);
}

TEST_F(AvatarTest, RemoteExperienceSwitchesAllThreeResultsOfALevel) {
  struct Case {
    // Three numbers are win, draw and loss; two are win and loss, with a draw of 12 expected. A
    // win of 0 or a number of 100 rejects the whole text, so "20-5-100" gives 15, 12 and 5 and the
    // valid 20 is not used.
    const char* value;
    int win, draw, loss;
  };
  const Case cases[] = {
      {"20-12-5", 20, 12, 5}, {"20-5", 20, 12, 5},   {"20-9-5", 20, 9, 5},   {"20", 20, 0, 0},
      {"0-5", 15, 12, 5},     {"20-100", 15, 12, 5}, {"100-5-5", 15, 12, 5}, {"20-5-100", 15, 12, 5},
      {"", 15, 12, 5},        {"-5-3", 15, 12, 5},
  };
  for (const Case& c : cases) {
    // The key counts levels from 1 and the calls below from 0, so XP_LVL_4 belongs to index 3.
    setRemote({{K::XP_LVL_4, c.value}});
    EXPECT_EQ(XpRewardText::getXPType(T::game_win, 3), c.win) << c.value;
    EXPECT_EQ(XpRewardText::getXPType(T::game_draw, 3), c.draw) << c.value;
    EXPECT_EQ(XpRewardText::getXPType(T::game_lost, 3), c.loss) << c.value;
    EXPECT_EQ(XpRewardText::getXPType(T::game_win, 4), 15) << "other levels keep their table";
  }
  setRemote({{K::XP_PUZZLE, "abc"}});
  // Text that is not a number gives 0 here, not the built-in 5.
  EXPECT_EQ(XpRewardText::getXPType(T::puzzle_win, 0), 0);
}

}  // namespace
