/*
 * Declares the achievement record, its type numbers and the read-only singleton that holds the
 * list.
 */
#pragma once

// The fixed table of the 22 achievements: ids (also their language keys), goals and frame indices.

#include <string>
#include <vector>

// The values are not free to choose: the constructor casts table places to this type, so
// enumerators follow the table's row order, starting at 1.
enum class AchievementType {
  none = 0,
  solve_20_puzzles,
  solve_50_puzzles,
  solve_200_puzzles,
  solve_1000_puzzles,
  solve_5000_puzzles,
  daily_10_days_streak,
  daily_30_days_streak,
  daily_100_days_streak,
  daily_365_days_streak,
  watch_20_ads,
  win_20_games,
  win_50_games,
  win_500_games,
  complete_100_games,
  use_20_hints,
  use_100_hints,
  reach_intermediate_difficulty,
  reach_hard_i_difficulty,
  reach_expert_i_difficulty,
  reach_master_i_difficulty,
  reach_champion_difficulty,
  beat_champion_difficulty,
};

struct Achievement {
  AchievementType type = AchievementType::none;
  std::string id;
  // Both are filled with the row's place counted from 0, one less than the numeric value of type.
  int index = 0;
  int frameIndex = 0;
  std::string descriptionKey;
  int goal = 0;
};

class Achievements {
 public:
  // Created on first use; only read afterwards, from any thread.
  static const Achievements& Instance();

  // Null when nothing matches. The pointer leads into the singleton's own vector, so callers must
  // not delete it.
  const Achievement* findAchievement(AchievementType type) const;
  const Achievement* findAchievement(const std::string& id) const;
  std::vector<std::string> getAchievementsId() const;
  const std::vector<Achievement>& all() const { return achievements; }

 private:
  Achievements();
  void addAchievement(AchievementType type, const std::string& id, int index,
                      const std::string& descriptionKey, int goal);

  std::vector<Achievement> achievements;
};
