#pragma once

// The XP of each result: the one source of experience amounts, also the league points of a won game.
class XpRewardText {
 public:
  enum class Type {
    unknown = 0,
    game_win = 1,
    game_lost = 2,
    game_draw = 3,
    puzzle_win = 4,
    challenge_puzzle_reward = 5,
    challenge_game_reward = 6,
  };

  // lvl is the computer-level index (level number minus 1), clamped to 0..17.
  static int getXPType(Type t, int lvl);
};
