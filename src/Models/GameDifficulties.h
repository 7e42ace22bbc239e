#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 18 computer levels with their number, fixed English name and display Elo text (the remote value
// ELOS_DISPLAY, part by part, the built-in part where it has none). Built afresh by each user, so a remote
// configuration that arrives later applies from the next build.
class GameDifficulties {
 public:
  struct Difficulty {
    int32_t difficulty = 0;
    std::string name;
    std::string elo;
    // The localised name: the text of "difficulty_name_" + number + "_upper".
    std::string getName() const;
  };

  static constexpr const char* kDefaultElos =
      "600;750;900;1050;1200;1350;1500;1650;1800;1950;2100;2250;2400;2500;2600;2700;2750;2800";

  GameDifficulties();
  int getNumDifficulties() const { return static_cast<int>(_difficulties.size()); }
  // The level at 0-based index i; std::out_of_range outside 0..17.
  const Difficulty& getDifficulty(int i) const;
  void add(int32_t difficulty, std::string name, std::string elo);

 private:
  std::vector<Difficulty> _difficulties;
};
