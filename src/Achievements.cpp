/*
 * Builds the list of achievements once from a constant table and answers lookups by type or by id.
 * The constructor walks the table in order, so a row's place decides both its index and its enum
 * value. Lookups scan the vector from the start and return pointers into the one instance.
 */
#include "Achievements.h"

#include <algorithm>

namespace {

struct Row {
  const char* id;
  int goal;
};

// The order must match AchievementType: a row inserted here without an enumerator at the same
// place pairs the later ids with the wrong types.
constexpr Row kTable[] = {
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

}  // namespace

const Achievements& Achievements::Instance() {
  // A function-local static is created once, under the runtime's own lock.
  static const Achievements instance;
  return instance;
}

Achievements::Achievements() {
  int index = 0;
  for (const Row& row : kTable) {
    // The + 1 skips none, which is 0: row 0 becomes solve_20_puzzles (1) and row 21 becomes
    // beat_champion_difficulty (22). The id goes in twice, the second time as the description key.
    addAchievement(static_cast<AchievementType>(index + 1), row.id, index, row.id, row.goal);
    ++index;
  }
}

void Achievements::addAchievement(AchievementType type, const std::string& id, int index,
                                  const std::string& descriptionKey, int goal) {
  achievements.push_back({type, id, index, index, descriptionKey, goal});
}

const Achievement* Achievements::findAchievement(AchievementType type) const {
  // AchievementType::none has no row, so looking it up gives null.
  const auto found =
      std::find_if(achievements.begin(), achievements.end(), [&](const auto& a) { return a.type == type; });
  return found == achievements.end() ? nullptr : &*found;
}

const Achievement* Achievements::findAchievement(const std::string& id) const {
  const auto found =
      std::find_if(achievements.begin(), achievements.end(), [&](const auto& a) { return a.id == id; });
  return found == achievements.end() ? nullptr : &*found;
}

std::vector<std::string> Achievements::getAchievementsId() const {
  std::vector<std::string> ids;
  for (const Achievement& a : achievements) ids.push_back(a.id);
  return ids;
}
