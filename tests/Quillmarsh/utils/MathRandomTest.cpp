// Clamps, interpolation, colours, rounding and the random draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "Quillmarsh/utils/UtilsMath.h"
#include "Quillmarsh/utils/UtilsRandom.h"

namespace {

// A plain aggregate with no link to the maths code: interpolated takes it for its x, y and z
// members.
struct Vec {
  float x, y, z;
};

// The bounds come first and the value last; swapping them still compiles, as all three share a
// type.
TEST(UtilsMath, ClampsInEveryOverload) {
  EXPECT_EQ(Utils::jlimit(0, 10, -3), 0);
  EXPECT_EQ(Utils::jlimit(0, 10, 15), 10);
  EXPECT_EQ(Utils::jlimit(0, 10, 7), 7);
  EXPECT_FLOAT_EQ(Utils::jlimit(0.0f, 10.0f, -3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Utils::jlimit(0.0f, 10.0f, 15.0f), 10.0f);
  EXPECT_DOUBLE_EQ(Utils::jlimit(0.0, 10.0, 7.0), 7.0);
}

TEST(UtilsMath, InterpolatesWithoutClamping) {
  EXPECT_FLOAT_EQ(Utils::interpolated(2.0f, 4.0f, 0.5f), 3.0f);
  // A factor above 1 goes on past the end: 2 + 1.5 * (4 - 2) = 5.
  EXPECT_FLOAT_EQ(Utils::interpolated(2.0f, 4.0f, 1.5f), 5.0f);
  const Vec v = Utils::interpolated(Vec{0, 10, -2}, Vec{4, 20, 2}, 0.25f);
  EXPECT_FLOAT_EQ(v.x, 1);
  EXPECT_FLOAT_EQ(v.y, 12.5f);
  EXPECT_FLOAT_EQ(v.z, -1);
  // Halfway through 0 to 10 maps to halfway through 100 to 200.
  EXPECT_DOUBLE_EQ(Utils::jmap(5, 0, 10, 100, 200), 150);
}

TEST(UtilsMath, QuantizeRoundsHalvesToEven) {
  EXPECT_DOUBLE_EQ(Utils::Quantize(7.4, 2.0), 8.0);
  // 5 / 2 = 2.5 rounds to the even 2, giving 4, while 7 / 2 = 3.5 rounds to 4, giving 8.
  EXPECT_DOUBLE_EQ(Utils::Quantize(5.0, 2.0), 4.0);
  EXPECT_DOUBLE_EQ(Utils::Quantize(7.0, 2.0), 8.0);
  // Integer division would lose the half: 14 / 4 = 3.5 rounds to 4, giving 16, not 12.
  EXPECT_EQ(Utils::Quantize(14, 4), 16);
}

TEST(UtilsMath, HexToRgb) {
  const Utils::Rgba c = Utils::HexToRGB(0xFF8000, 0.5f);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  // The middle byte 0x80 is 128, and 128 / 255 is about 0.50196.
  EXPECT_NEAR(c.g, 0.50196f, 1e-5);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

// Bounds hold on every draw; both ends of a two-value range show up (the chance that one of them never
// does in 200 draws is 2^-199).
TEST(UtilsRandom, DrawsStayInRangeAndReachBothEnds) {
  EXPECT_EQ(Utils::getNextInt(3, 3), 3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper bound is included for integers but excluded for doubles.
    const int v = Utils::getNextInt(0, 1);
    ASSERT_TRUE(v == 0 || v == 1);
    seen.insert(v);
    const double d = Utils::getNextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    const double scaled = Utils::getNextDouble(2.0, 3.0);
    ASSERT_GE(scaled, 2.0);
    ASSERT_LT(scaled, 3.0);
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST(UtilsRandom, ValuesAndShuffles) {
  const std::vector<int> list = {4, 8, 15};
  for (int i = 0; i < 20; ++i)
    EXPECT_NE(std::find(list.begin(), list.end(), Utils::getRandomValue(list)), list.end());
  EXPECT_THROW(Utils::getRandomValue(std::vector<int>{}), std::out_of_range);
  const std::array<int, 1> one = {42};
  EXPECT_EQ(Utils::getRandomValue(one), 42);

  std::vector<int> shuffled = {1, 2, 3, 4, 5, 6, 7, 8};
  Utils::Shuffle(shuffled);
  std::vector<int> sorted = shuffled;
  std::sort(sorted.begin(), sorted.end());
  // Checks only that no element is lost or doubled. The order is not tested, since a shuffle may
  // return the original one.
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> single = {9};
  Utils::Shuffle(single);
  EXPECT_EQ(single, std::vector<int>{9});
}

}  // namespace
