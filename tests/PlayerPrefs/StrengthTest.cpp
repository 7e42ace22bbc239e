/*
 * Pins how a level and the remote parameters turn into engine strength, engine choice and think
 * time. Remote texts are parsed, then clamped or replaced by built-in defaults, and the stored
 * automatic adjustment shifts the Sablecrest Elo before its clamp. The cases install a remote
 * config and, where the engine choice depends on it, a stored or handed-over level. That
 * handed-over level lives in QmSingleton, outside the store, so the fixture clears it after each
 * test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;

class StrengthTest : public testsupport::PlayerDataTest {
 protected:
  void TearDown() override {
    QmSingleton::Instance().game_difficulty = 0;
    PlayerDataTest::TearDown();
  }
};

TEST_F(StrengthTest, LevelStrengthsComeFromTheRemoteTextOrTheTables) {
  struct Case {
    const char* what;
    RemoteConfig remote;
    int index;
    // Sablecrest pairs an Elo with the share of random moves, Corvane a temperature with that
    // share; the percent after the dash becomes a fraction, so "1500-25" is {1500, 0.25}. The Elo
    // is held to 600-2400, while a Corvane value of 0 stands.
    std::pair<int, float> sablecrest, corvane;
  };
  const Case cases[] = {
      {"defaults, level 1", {}, 0, {600, 1.0f}, {2600, 0.5f}},
      {"defaults, level 4", {}, 3, {600, 0.1f}, {2600, 0.1f}},
      {"defaults, level 18", {}, 17, {2400, 0.0f}, {800, 0.0f}},
      {"below the table", {}, -1, {600, 1.0f}, {2600, 1.0f}},
      {"beyond the table", {}, 18, {600, 1.0f}, {2600, 1.0f}},
      {"Elo clamped above", {{K::SABLECREST_LVL_18, "3000-0"}}, 17, {2400, 0.0f}, {800, 0.0f}},
      {"Elo alone, clamped below, no random moves",
       {{K::SABLECREST_LVL_1, "100"}},
       0,
       {600, 0.0f},
       {2600, 0.5f}},
      {"value and percent",
       {{K::SABLECREST_LVL_9, "1500-25"}, {K::CORVANE_TEMPERATURE_9, "1234-40"}},
       8,
       {1500, 0.25f},
       {1234, 0.4f}},
      {"a minus sign splits off an empty value",
       {{K::CORVANE_TEMPERATURE_1, "-5"}},
       0,
       {600, 1.0f},
       {0, 0.05f}},
      {"three parts are the defaults",
       {{K::SABLECREST_LVL_5, "1-2-3"}, {K::CORVANE_TEMPERATURE_5, "1-2-3"}},
       4,
       {700, 0.0f},
       {2500, 0.0f}},
      {"an empty value is the default", {{K::SABLECREST_LVL_6, ""}}, 5, {800, 0.0f}, {2400, 0.0f}},
      {"a malformed Elo reads 0 and is clamped",
       {{K::SABLECREST_LVL_7, "strong"}},
       6,
       {600, 0.0f},
       {2300, 0.0f}},
  };
  for (const Case& c : cases) {
    setRemote(c.remote);
    EXPECT_EQ(P::getSablecrestDifficulty(c.index), c.sablecrest) << c.what;
    EXPECT_EQ(P::getCorvaneDifficulty(c.index), c.corvane) << c.what;
  }
}

TEST_F(StrengthTest, TheSecondEnginePlaysTheTopThreeLevelsOrEveryLevelWhenSwitchedOn) {
  struct Case {
    const char* what;
    // A remote "false" does not keep Corvane from the top three levels; the switch only adds the
    // lower ones.
    std::optional<std::string> useCorvane;
    int handedOver;  // 0: none
    // -1 leaves the store empty, which reads as index 1, level 2. An index is one below its level,
    // so 15 is the first to bring in Corvane.
    int storedIndex;
    bool expected;
  };
  const Case cases[] = {
      {"nothing stored: level 2", std::nullopt, 0, -1, false},
      {"level 16 chosen in the menu", std::nullopt, 0, 15, true},
      {"level 15 chosen in the menu", std::nullopt, 0, 14, false},
      {"the handed-over level counts first", std::nullopt, 15, 16, false},
      {"a handed-over level 16", std::nullopt, 16, 0, true},
      {"switched on in any letter case", "TRUE", 1, 0, true},
      {"switched off", "false", 17, 0, true},
  };
  for (const Case& c : cases) {
    RemoteConfig remote;
    if (c.useCorvane) remote[K::USE_CORVANE] = *c.useCorvane;
    setRemote(remote);
    QmPlayerPrefs::deleteAll();
    if (c.storedIndex >= 0) P::setDifficulty(c.storedIndex);
    QmSingleton::Instance().game_difficulty = c.handedOver;
    EXPECT_EQ(P::useCorvane(), c.expected) << c.what;
  }
}

TEST_F(StrengthTest, OurEnginesBaseEloIsRemoteAndAnUnreadableTextIsTheDefault) {
  // The whole text has to be a number, so the trailing space in "3000 " gives the default; an
  // empty text here sends no key at all.
  const std::pair<const char*, int> cases[] = {{"", 3200}, {"3000", 3000}, {"high", 3200}, {"3000 ", 3200}};
  for (const auto& [text, expected] : cases) {
    RemoteConfig remote;
    if (*text) remote[K::CORVANE_BASE_ELO] = text;
    setRemote(remote);
    EXPECT_EQ(P::getCorvaneBaseElo(), expected) << '"' << text << '"';
  }
}

TEST_F(StrengthTest, ThinkTimesAreRemoteWithDefaults) {
  EXPECT_EQ(P::getEngineMoveTime1(), 1600);
  EXPECT_EQ(P::getEngineMoveTime2(), 2500);
  EXPECT_EQ(P::getEngineMoveTime3(), 3000);
  // Within 100-30000 ms; a value that does not read as a number is the default.
  struct Case {
    const char* value;
    // 0 can mark the default because clamping never yields less than 100. The number too long for
    // an int is treated as unreadable, not cut to 30000.
    int expected;  // for a number; the defaults otherwise
  };
  const Case cases[] = {{"900", 900},
                        {"100", 100},
                        {"99", 100},
                        {"0", 100},
                        {"-5", 100},
                        {"30000", 30000},
                        {"30001", 30000},
                        {"soon", 0},
                        {"900ms", 0},
                        {" 900", 0},
                        {"99999999999999999999", 0}};
  for (const Case& c : cases) {
    setRemote(
        {{K::QM_ENGINE_MOVE_1, c.value}, {K::QM_ENGINE_MOVE_2, c.value}, {K::QM_ENGINE_MOVE_3, c.value}});
    EXPECT_EQ(P::getEngineMoveTime1(), c.expected ? c.expected : 1600) << c.value;
    EXPECT_EQ(P::getEngineMoveTime2(), c.expected ? c.expected : 2500) << c.value;
    EXPECT_EQ(P::getEngineMoveTime3(), c.expected ? c.expected : 3000) << c.value;
  }
}

TEST_F(StrengthTest, TheAutoAdjustmentMovesTheFirstEnginesEloWithinItsBound) {
  EXPECT_FALSE(P::getAutoAdjust()->enabled) << "off by default";
  P::addAutoAdjustEloOffset(2);
  EXPECT_FALSE(P::hasKey("AutoAdjustEloOffset"));
  EXPECT_EQ(P::getAutoAdjustEloOffset(), 0);

  setRemote({{K::QM_ADJUST_ELO, "true-5"}});
  EXPECT_FALSE(P::getAutoAdjust().has_value()) << "two parts: none";

  setRemote({{K::QM_ADJUST_ELO, "True-5-10"}});
  struct Step {
    int steps;
    int stored;
  };
  // Steps add to the stored count, which is held to -10..10: 3 + 20 stops at 10, and 9 - 30 stops
  // at -10. At 5 Elo a step, the last count gives -50.
  const Step steps[] = {{2, 2}, {2, 4}, {-1, 3}, {20, 10}, {2, 10}, {-1, 9}, {-30, -10}};
  for (const Step& s : steps) {
    P::addAutoAdjustEloOffset(s.steps);
    EXPECT_EQ(P::getInt("AutoAdjustEloOffset"), s.stored) << s.steps;
  }
  EXPECT_EQ(P::getAutoAdjustEloOffset(), -50);
  EXPECT_EQ(P::getSablecrestDifficulty(5).first, 750) << "800 - 50";
  EXPECT_EQ(P::getSablecrestDifficulty(0).first, 600) << "still clamped";
  EXPECT_EQ(P::getCorvaneDifficulty(5).first, 2400) << "temperatures are not adjusted";

  // The developer switch replaces the remote flag while developer overrides are on.
  P::setUsingDebugsOverride(true);
  // Overrides are on but no switch value is stored yet, so the adjustment is off in spite of the
  // remote "True", and the stored count of -10 has no effect.
  EXPECT_FALSE(P::getAutoAdjust()->enabled);
  EXPECT_EQ(P::getAutoAdjustEloOffset(), 0);
  setRemote({{K::QM_ADJUST_ELO, "false-5-10"}});
  P::setAutoAdjustOverride(true);
  EXPECT_TRUE(P::getAutoAdjust()->enabled);
  EXPECT_EQ(P::getInt("AutoAdjustOverride"), 1);
  EXPECT_TRUE(P::useSablecrestLevels());
}

}  // namespace
