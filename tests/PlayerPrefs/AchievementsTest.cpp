/*
 * Pins the achievement table: its order, ids, goals and frame numbers, and the lookups by type and
 * by id. The position in the table ties these together, so inserting or moving a row shifts the
 * type, index and frame of those after it.
 */
#include <gtest/gtest.h>

#include "Achievements.h"

namespace {

TEST(Achievements, TableOrderGoalsAndFrames) {
  const std::pair<const char*, int> expected[] = {
      {"solve_20_puzzles", 20},
      {"solve_50_puzzles", 50},
      {"solve_200_puzzles", 200},
      {"solve_1000_puzzles", 1000},
      {"solve_5000_puzzles", 5000},
      {"daily_10_days_streak", 10},
      {"daily_30_days_streak", 30},
      {"daily_100_days_streak", 100},
      {"daily_365_days_streak", 365},
      {"watch_20_ads", 20},
      {"win_20_games", 20},
      {"win_50_games", 50},
      {"win_500_games", 500},
      {"complete_100_games", 100},
      {"use_20_hints", 20},
      {"use_100_hints", 100},
      {"reach_intermediate_difficulty", 1},
      {"reach_hard_i_difficulty", 1},
      {"reach_expert_i_difficulty", 1},
      {"reach_master_i_difficulty", 1},
      {"reach_champion_difficulty", 1},
      {"beat_champion_difficulty", 1},
  };
  const Achievements& table = Achievements::Instance();
  std::vector<std::string> ids;
  for (const auto& [id, goal] : expected) ids.emplace_back(id);
  EXPECT_EQ(table.getAchievementsId(), ids);
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
    // Types count from 1 and rows from 0, so type 1 is row 0, solve_20_puzzles.
    const Achievement* row = table.findAchievement(static_cast<AchievementType>(i + 1));
    // Stops the test here, since the lines below read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, ids[static_cast<size_t>(i)]);
    EXPECT_EQ(row->descriptionKey, row->id);
    EXPECT_EQ(row->index, i);
    EXPECT_EQ(row->frameIndex, i);
    EXPECT_EQ(row->goal, expected[i].second);
    // Compares addresses: both lookups must return the same row, not an equal copy.
    EXPECT_EQ(table.findAchievement(row->id), row);
  }
  EXPECT_EQ(table.findAchievement(AchievementType::none), nullptr);
  // The table has 22 rows, so 23 is the first type past its end.
  EXPECT_EQ(table.findAchievement(static_cast<AchievementType>(23)), nullptr);
  EXPECT_EQ(table.findAchievement(std::string("")), nullptr);
}

}  // namespace
