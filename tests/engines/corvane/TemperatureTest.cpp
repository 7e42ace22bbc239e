/*
 * Checks how a temperature weakens play through a depth cap, a shorter thought and a random choice
 * among scored moves. The first test pins these settings at chosen weakenings, and the second
 * draws repeatedly from fixed candidates and counts the results. Both turn a weakening in Elo into
 * a temperature through temperatureFor.
 */
#include <gtest/gtest.h>

#include "engines/corvane/Temperature.h"

namespace corvane {
namespace {

using Candidates = std::vector<TemperatureModel::Candidate>;

// The temperature that asks for `weakening` Elo below the engine's full strength.
int temperatureFor(int weakening) {
  // The requested strength is BaseElo minus the temperature, so a weakening of 0 gives BaseElo -
  // FullStrengthElo and not temperature 0.
  return weakening + TemperatureModel::BaseElo - TemperatureModel::FullStrengthElo;
}

TEST(TemperatureTest, DepthCapAndSpreadWeakenWithTheTemperature) {
  // At 4300 the cap must still be 1, since a 0 would lift it altogether.
  const struct {
    int weakening;
    int depthLimit;  // 0 = none
  } cases[] = {{0, 0}, {700, 0}, {800, 15}, {1000, 13}, {1900, 2}, {4300, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(TemperatureModel::depthLimit(temperatureFor(c.weakening)), c.depthLimit) << c.weakening;
  EXPECT_LT(TemperatureModel::spreadCentipawns(temperatureFor(600)),
            TemperatureModel::spreadCentipawns(temperatureFor(1900)));
  EXPECT_EQ(TemperatureModel::spreadCentipawns(temperatureFor(100)), 0.0)
      << "a mild weakening only shortens the thought";
  EXPECT_EQ(TemperatureModel::candidateCount(temperatureFor(100)), 1);
  // A mild weakening halves the time every 40 Elo: 40 gives 0.5 and 80 gives 0.25. At 400, where
  // moves are sampled, the factor is back at 1.
  EXPECT_DOUBLE_EQ(TemperatureModel::timeFactor(temperatureFor(40)), 0.5);
  EXPECT_DOUBLE_EQ(TemperatureModel::timeFactor(temperatureFor(80)), 0.25);
  EXPECT_GT(TemperatureModel::spreadCentipawns(temperatureFor(TemperatureModel::SamplingFrom)), 0.0);
  EXPECT_GT(TemperatureModel::candidateCount(temperatureFor(TemperatureModel::SamplingFrom)), 1);
  EXPECT_DOUBLE_EQ(TemperatureModel::timeFactor(temperatureFor(400)), 1.0)
      << "lines drawn with the whole thought";
  EXPECT_DOUBLE_EQ(TemperatureModel::timeFactor(temperatureFor(600)), 0.5);
  EXPECT_DOUBLE_EQ(TemperatureModel::timeFactor(temperatureFor(3000)), 1.0 / 32);
  // An Elo at or above the engine's own full strength is played at full strength.
  const int fullStrength = TemperatureModel::BaseElo - TemperatureModel::FullStrengthElo;
  // Temperature 0 asks for BaseElo, and the last value asks for exactly full strength.
  for (const int t : {0, fullStrength / 2, fullStrength}) {
    EXPECT_EQ(TemperatureModel::candidateCount(t), 1) << t;
    EXPECT_EQ(TemperatureModel::spreadCentipawns(t), 0.0) << t;
    EXPECT_EQ(TemperatureModel::timeFactor(t), 1.0) << t;
  }
}

TEST(TemperatureTest, ChoiceFollowsTheScoreGaps) {
  // choose returns an index into the candidates, so 0 stands for the first one listed.
  const Candidates clearBest = {{Move(12, 28), 300}, {Move(11, 27), -400}, {Move(6, 21), -500}};
  const Candidates equal = {{Move(12, 28), 20}, {Move(11, 27), 20}, {Move(6, 21), 20}};
  std::mt19937_64 random(5);
  int picks[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(TemperatureModel::choose(clearBest, temperatureFor(600), random), 0u);
    EXPECT_EQ(TemperatureModel::choose(equal, 0, random), 0u) << "full strength never samples";
    ++picks[TemperatureModel::choose(equal, temperatureFor(1000), random)];
  }
  // An even draw gives about 100 picks each in 300 rounds; the bound of 50 leaves room for chance.
  for (const int p : picks) EXPECT_GT(p, 50) << "equal moves are drawn alike";
  // A mate stays the likely choice even at a high temperature.
  const Candidates mate = {{Move(12, 28), ScoreMate - 3}, {Move(11, 27), 0}};
  int mates = 0;
  for (int i = 0; i < 200; ++i) mates += TemperatureModel::choose(mate, temperatureFor(1900), random) == 0u;
  EXPECT_GT(mates, 190);
}

}  // namespace
}  // namespace corvane
