#include "engines/corvane/Temperature.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Candidates = std::vector<TemperatureModel::Candidate>;

TEST(TemperatureTest, DepthCapAndSpreadWeakenWithTheTemperature) {
    const struct {
        int temperature;
        int depthLimit;  // 0 = none
    } cases[] = {{0, 0}, {200, 0}, {750, 0}, {800, 19}, {1000, 17}, {1700, 10}, {2600, 1}, {5000, 1}};
    for (const auto& c : cases) EXPECT_EQ(TemperatureModel::depthLimit(c.temperature), c.depthLimit) << c.temperature;
    EXPECT_LT(TemperatureModel::spreadCentipawns(800), TemperatureModel::spreadCentipawns(2600));
    // An Elo at or above the engine's own full strength is played at full strength.
    const int fullStrength = TemperatureModel::BaseElo - TemperatureModel::FullStrengthElo;
    for (const int t : {0, fullStrength / 2, fullStrength}) {
        EXPECT_EQ(TemperatureModel::candidateCount(t), 1) << t;
        EXPECT_EQ(TemperatureModel::spreadCentipawns(t), 0.0) << t;
    }
}

TEST(TemperatureTest, ChoiceFollowsTheScoreGaps) {
    const Candidates clearBest = {{Move(12, 28), 300}, {Move(11, 27), -400}, {Move(6, 21), -500}};
    const Candidates equal = {{Move(12, 28), 20}, {Move(11, 27), 20}, {Move(6, 21), 20}};
    std::mt19937_64 random(5);
    int picks[3] = {0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(TemperatureModel::choose(clearBest, 800, random), 0u);
        EXPECT_EQ(TemperatureModel::choose(equal, 0, random), 0u) << "full strength never samples";
        ++picks[TemperatureModel::choose(equal, 800, random)];
    }
    for (const int p : picks) EXPECT_GT(p, 50) << "equal moves are drawn alike";
    // A mate stays the likely choice even at a high temperature.
    const Candidates mate = {{Move(12, 28), ScoreMate - 3}, {Move(11, 27), 0}};
    int mates = 0;
    for (int i = 0; i < 200; ++i) mates += TemperatureModel::choose(mate, 2600, random) == 0u;
    EXPECT_GT(mates, 190);
}

}  // namespace
}  // namespace corvane
