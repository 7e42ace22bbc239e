/*
 * Checks the conversion between one-based level numbers and zero-based indexes, and what happens
 * outside levels 1 to 18.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Records/GameLevel.h"

namespace {

TEST(GameLevelTest, NumberAndIndexMeetInOnePlace) {
  struct Case {
    int number, index;
    bool last;
    int next;
  };
  for (const Case& c : {Case{1, 0, false, 2}, Case{9, 8, false, 10}, Case{18, 17, true, 18}}) {
    const GameLevel level(c.number);
    EXPECT_EQ(level.index(), c.index);
    EXPECT_EQ(GameLevel::fromIndex(c.index), level);
    EXPECT_EQ(level.isLast(), c.last);
    EXPECT_EQ(level.next().number(), c.next);
    // Unlike next(), which stays at 18, nextIndex() is not capped: the last level gives 18, one
    // past its own index 17.
    EXPECT_EQ(level.nextIndex(), c.index + 1);
    EXPECT_EQ(GameLevel::named(c.number), level);
  }
  EXPECT_EQ(GameLevel::named(0), std::nullopt) << "0 names no level: the stored one is played";
  EXPECT_EQ(GameLevel::named(19), std::nullopt);
  // Construction clamps where named() refuses.
  EXPECT_EQ(GameLevel(0).number(), 1);
  EXPECT_EQ(GameLevel::fromIndex(40).number(), 18);
}

}  // namespace
