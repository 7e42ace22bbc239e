/*
 * Checks how a "min-max" text becomes a coin range, when a built-in range replaces it, and that
 * draws include both ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Models/CoinRange.h"

namespace {

TEST(CoinRangeTest, ARemoteRangeIsTakenOnlyWithinTheBounds) {
  struct Case {
    const char* text;
    std::optional<CoinRange> range;
  };
  // Both numbers must lie within 1 to 100 and the first must be the smaller. Letters after leading
  // digits are ignored, so "12x-30" gives 12 to 30, while "abc-def" has no digits to read.
  const Case cases[] = {
      {"5-9", CoinRange{5, 9}}, {"1-2", CoinRange{1, 2}},  {"99-100", CoinRange{99, 100}},
      {"20-10", std::nullopt},  {"10-10", std::nullopt},   {"1-1", std::nullopt},
      {"0-5", std::nullopt},    {"100-101", std::nullopt}, {"99-101", std::nullopt},
      {"5", std::nullopt},      {"", std::nullopt},        {"-5-9", std::nullopt},
      {"5-9-12", std::nullopt}, {"abc-def", std::nullopt}, {"12x-30", CoinRange{12, 30}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseCoinRange(c.text), c.range) << c.text;
  EXPECT_EQ(coinRangeOr("20-10", {10, 19}), (CoinRange{10, 19}));
  // As remote text "1-1" would be refused; the fallback does not go through that check.
  EXPECT_EQ(coinRangeOr("", {1, 1}), (CoinRange{1, 1})) << "a built-in range is used as it stands";
  EXPECT_EQ(coinRangeOr("30-60", {10, 19}), (CoinRange{30, 60}));
}

TEST(CoinRangeTest, DrawsStayInsideTheRangeAndReachBothEnds) {
  const CoinRange range{5, 7};
  bool seenMin = false;
  bool seenMax = false;
  // With even draws from three values, 400 tries miss a given end with a chance of (2/3)^400, so
  // the test does not fail by luck.
  for (int i = 0; i < 400; ++i) {
    const int coins = range.draw();
    ASSERT_GE(coins, 5);
    ASSERT_LE(coins, 7);
    seenMin |= coins == 5;
    seenMax |= coins == 7;
  }
  EXPECT_TRUE(seenMin && seenMax);
  EXPECT_EQ((CoinRange{1, 1}).draw(), 1);
  EXPECT_EQ((CoinRange{10, 19}).text(), "10-19");
}

}  // namespace
