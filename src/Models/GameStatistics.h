#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How many games the player won, drew and lost at each computer level, kept in the preference store
// directly (keys "GameStatistics_..."). A short-lived working copy: create, change or read, save.
class GameStatistics {
 public:
  struct WinRate {
    int32_t difficulty = 0;
    int32_t nWins = 0;
    int32_t nDraws = 0;
    int32_t nLooses = 0;
    bool operator==(const WinRate&) const = default;
  };

  // Game results as the game screen reports them (its GameFinished values); others count nothing.
  static constexpr int32_t kYouWin = 1;
  static constexpr int32_t kYouLose = 2;
  static constexpr int32_t kYouDraw = 3;

  GameStatistics() { load(); }
  void load();
  void save() const;
  // The first record of `level`, or nullptr.
  WinRate* findWinRate(int32_t level);
  void addGameResult(int32_t level, int32_t result);
  // Four localised lines: won, drawn, lost and the win rate in percent.
  std::string getSumUp(int32_t level);
  const std::vector<WinRate>& winRates() const { return _winRates; }

 private:
  std::vector<WinRate> _winRates;
};
