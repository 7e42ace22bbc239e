#include <gtest/gtest.h>

#include <thread>

#include "QmSingleton.h"

namespace {

using K = ParameterKey;

// Runs first in this binary (and alone under ctest): nothing has created the object yet.
TEST(QmSingletonBeforeUse, LookupGivesTheDefaultAndCreatesNothing) {
  EXPECT_EQ(QmSingleton::GetConfigParam(K::QM_LOG, "fallback"), "fallback");
  QmSingleton::addLog("@dropped?");  // creates it: the switch is on without a configuration
  EXPECT_EQ(QmSingleton::Instance().log(), "@dropped?");
}

class QmSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { state.setRemoteConfigs({}); }
  QmSingleton& state = QmSingleton::Instance();
};

TEST_F(QmSingletonTest, ConfiguredTextsEvenEmptyOnesElseTheDefault) {
  state.setRemoteConfigs({{K::REGION_URL, ""}, {K::Coins_Start, "250"}});
  const struct {
    ParameterKey key;
    const char* expected;
  } cases[] = {{K::REGION_URL, ""}, {K::Coins_Start, "250"}, {K::Hints_Start, "default"}};
  for (const auto& c : cases) EXPECT_EQ(QmSingleton::GetConfigParam(c.key, "default"), c.expected);
}

TEST_F(QmSingletonTest, ASecondConfigurationReplacesTheFirstWhole) {
  state.setRemoteConfigs({{K::Coins_Start, "250"}, {K::DRAW_TURNS, "50"}});
  const auto first = state.remoteConfigs();
  state.setRemoteConfigs({{K::DRAW_TURNS, "80"}});
  EXPECT_EQ(QmSingleton::GetConfigParam(K::Coins_Start, "100"), "100");
  EXPECT_EQ(QmSingleton::GetConfigParam(K::DRAW_TURNS, "0"), "80");
  EXPECT_EQ(first->at(K::Coins_Start), "250");  // a reader holding the old map still sees it whole
}

TEST_F(QmSingletonTest, LogSwitchFollowsTheConfigurationAndKeepsTheText) {
  const std::string before = state.log();
  QmSingleton::addLog("@a");
  QmSingleton::addLog("@b");
  for (const char* off : {"0", "true", ""}) {
    state.setRemoteConfigs({{K::QM_LOG, off}});
    QmSingleton::addLog("@lost");
  }
  state.setRemoteConfigs({{K::QM_LOG, "1"}});
  QmSingleton::addLog("free text");
  EXPECT_EQ(state.log(), before + "@a@bfree text");
}

TEST_F(QmSingletonTest, LogKeepsABoundedTailCutBetweenCharacters) {
  const std::string marker = "@é";  // three bytes, two of them one character
  for (size_t i = 0; i < 4 * QmSingleton::kLogTailKept; ++i) QmSingleton::addLog(marker);
  QmSingleton::addLog("@end");
  const std::string log = state.log();
  EXPECT_GE(log.size(), QmSingleton::kLogTailKept);
  EXPECT_LE(log.size(), 2 * QmSingleton::kLogTailKept + 4);
  EXPECT_EQ(log.substr(log.size() - 4), "@end");
  EXPECT_NE(static_cast<unsigned char>(log[0]) & 0xC0, 0x80u);
}

// Appended rather than joined with +, which GCC 12 at -O3 takes for an overlapping copy (-Wrestrict).
std::string marker(int thread, int index) {
  return std::string("@")
      .append(std::to_string(thread))
      .append("-")
      .append(std::to_string(index))
      .append(";");
}

TEST_F(QmSingletonTest, AppendsFromManyThreadsLoseNoMarker) {
  constexpr int kThreads = 4;
  constexpr int kMarkers = 200;  // all of them fit in the kept tail
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kMarkers; ++i) QmSingleton::addLog(marker(t, i));
    });
  }
  // A configuration arriving meanwhile is read whole by every append.
  state.setRemoteConfigs({{K::QM_LOG, "1"}, {K::Coins_Start, "1"}});
  for (auto& thread : threads) thread.join();
  const std::string added = state.log();
  for (int t = 0; t < kThreads; ++t) {
    size_t from = 0;
    for (int i = 0; i < kMarkers; ++i) {
      const size_t at = added.find(marker(t, i), from);
      ASSERT_NE(at, std::string::npos) << t << " " << i;
      from = at;
    }
  }
}

TEST_F(QmSingletonTest, HandOverFieldsStartEmpty) {
  EXPECT_EQ(state.game_color, 0);
  EXPECT_EQ(state.game_difficulty, 0);
  EXPECT_EQ(state.game_puzzle, nullptr);
  EXPECT_FALSE(state.game_state_moves.has_value());
  EXPECT_TRUE(state.game_state_user_white);
}

}  // namespace
