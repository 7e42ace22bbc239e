/*
 * Checks the ladder of 18 difficulty levels and the per-level game statistics. The ladder reads
 * its displayed ratings from one remote text when it is constructed and fills gaps with defaults.
 * The statistics load from the preference store on construction and are written back by save, so
 * tests build a fresh object to see what was really stored.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Models/GameDifficulties.h"
#include "Models/GameStatistics.h"
#include "platform/io/Log.h"
#include "platform/store/PreferenceStore.h"
#include "support/PlayerDataFixture.h"

namespace {

using K = ParameterKey;
class ModelsTest : public testsupport::PlayerDataTest {};

TEST_F(ModelsTest, TheLadderTakesEachDisplayEloFromTheRemoteTextOrItsDefault) {
  struct Case {
    const char* what;
    std::optional<std::string> remote;
    std::vector<std::string> elos;  // of levels 1, 2, 3 and 18
    int warnings;
  };
  // A missing remote value is silent, but a text that is present warns once per level it leaves
  // without a rating. "700;800" fills 2 of 18 levels and "700;;950" also fills 2, so both give 16
  // warnings. An empty part keeps its place, which is why 950 lands on level 3.
  const Case cases[] = {
      {"no remote value", std::nullopt, {"600", "750", "900", "2800"}, 0},
      {"two parts", "700;800", {"700", "800", "900", "2800"}, 16},
      {"an empty part", "700;;950", {"700", "750", "950", "2800"}, 16},
      {"parts beyond the 18th are ignored",
       "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19",
       {"1", "2", "3", "18"},
       0},
  };
  for (const Case& c : cases) {
    RemoteConfig remote;
    if (c.remote) remote[K::ELOS_DISPLAY] = *c.remote;
    setRemote(remote);
    // The capture must start before the ladder is built, because the constructor logs the
    // warnings.
    platform::ScopedLogCapture log;
    const GameDifficulties ladder;
    ASSERT_EQ(ladder.getNumDifficulties(), 18) << c.what;
    EXPECT_EQ(ladder.getDifficulty(0).elo, c.elos[0]) << c.what;
    EXPECT_EQ(ladder.getDifficulty(1).elo, c.elos[1]) << c.what;
    EXPECT_EQ(ladder.getDifficulty(2).elo, c.elos[2]) << c.what;
    EXPECT_EQ(ladder.getDifficulty(17).elo, c.elos[3]) << c.what;
    EXPECT_EQ(static_cast<int>(log.entries().size()), c.warnings) << c.what;
  }
  setRemote({{K::ELOS_DISPLAY, "700"}});
  platform::ScopedLogCapture log;
  const GameDifficulties ladder;
  // The message counts elements from 1, so element 2 is the ladder's index 1.
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                           "ELOS_DISPLAY missing element 2 (EASY I), using default 750"));
  EXPECT_EQ(ladder.getDifficulty(16).name, "GRAND MASTER");
  // The difficulty number is the index plus one.
  EXPECT_EQ(ladder.getDifficulty(16).difficulty, 17);
  EXPECT_THROW(ladder.getDifficulty(18), std::out_of_range);
  EXPECT_THROW(ladder.getDifficulty(-1), std::out_of_range);
}

TEST_F(ModelsTest, GamesAreCountedPerLevelInTheOrderTheLevelsWereFirstPlayed) {
  using W = GameStatistics::WinRate;
  struct Step {
    int level, result;
    std::vector<W> records;
  };
  // Each record holds level, wins, draws and losses. Level 5 won and then lost reads 5, 1, 0, 1.
  const Step steps[] = {
      {5, GameStatistics::kYouWin, {W{5, 1, 0, 0}}},
      {5, GameStatistics::kYouLose, {W{5, 1, 0, 1}}},
      {7, GameStatistics::kYouDraw, {W{5, 1, 0, 1}, W{7, 0, 1, 0}}},
      {9, 0, {W{5, 1, 0, 1}, W{7, 0, 1, 0}, W{9, 0, 0, 0}}},  // not finished: a record, nothing counted
  };
  for (const Step& s : steps) {
    // A new object per step forces the earlier counts to come back from the store.
    GameStatistics stats;
    stats.addGameResult(s.level, s.result);
    stats.save();
    EXPECT_EQ(GameStatistics().winRates(), s.records) << s.level;
  }
  platform::PreferenceStore& store = platform::PreferenceStore::shared();
  // The number in a key is the record's position and not its level: slot 0 is level 5, slot 1
  // level 7 and slot 2 level 9.
  EXPECT_EQ(store.getInt("GameStatistics_nWinRates"), 3);
  EXPECT_EQ(store.getInt("GameStatistics_WinRate0_nWins"), 1);
  EXPECT_EQ(store.getInt("GameStatistics_WinRate1_nDraws"), 1);
  EXPECT_EQ(store.getInt("GameStatistics_WinRate0_nLooses"), 1);
  EXPECT_EQ(store.getInt("GameStatistics_WinRate2_difficulty"), 9);
  EXPECT_FALSE(QmPlayerPrefs::hasKey("GameStatistics_WinRate3_difficulty"));
}

TEST_F(ModelsTest, TheSummaryShowsTheCountsAndTheTruncatedWinRate) {
  writeResource("lang/lang-en", "");  // no texts: each label reads as its key between question marks
  GameStatistics stats;
  stats.addGameResult(3, GameStatistics::kYouWin);
  stats.addGameResult(3, GameStatistics::kYouDraw);
  stats.addGameResult(3, GameStatistics::kYouLose);
  const std::string sumUp = stats.getSumUp(3);
  EXPECT_NE(sumUp.find(" 1\n"), std::string::npos) << sumUp;
  // One win in three games is 33.3 percent, shown as 33.
  EXPECT_EQ(sumUp.substr(sumUp.rfind(' ')), " 33%") << sumUp;
  EXPECT_EQ(std::count(sumUp.begin(), sumUp.end(), '\n'), 3) << "no line feed after the last line";
  // Level 12 has no games, so the rate must come out as 0 without dividing by the zero game count.
  const std::string never = stats.getSumUp(12);
  EXPECT_EQ(never.substr(never.rfind(' ')), " 0%") << never;
  EXPECT_EQ(never.find(" 1"), std::string::npos) << never;

  // A stored count larger than the records stored reads the missing ones as level 0, counting nothing.
  platform::PreferenceStore::shared().setInt("GameStatistics_nWinRates", 2);
  EXPECT_EQ(GameStatistics().winRates().back(), (GameStatistics::WinRate{0, 0, 0, 0}));
}

}  // namespace
