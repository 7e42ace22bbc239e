/*
 * Looks up the XP for a result. Puzzle wins and chest rewards return early with a single amount,
 * while game results go through the level's remote text and fall back to the built-in tables when
 * that text is out of range.
 */
#include "Models/XpRewardText.h"

#include <algorithm>
#include <string>

#include "Models/Avatar.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Records/PlayerPrefsFormats.h"

namespace {

struct LevelXP {
  int win = 0;
  int draw = 0;
  int loss = 0;
};

// A remote text "win-draw-loss" or "win-loss" switches all three results of a level together.
LevelXP remoteLevelXP(int index) {
  // Relies on the level keys being consecutive enumerators after XP_LVL_1.
  const auto key = static_cast<ParameterKey>(static_cast<int>(ParameterKey::XP_LVL_1) + index);
  const std::vector<std::string> parts = playerprefs::split(QmSingleton::GetConfigParam(key, ""), '-');
  LevelXP xp;
  xp.win = parts[0].empty() ? 0 : Utils::toInt(parts[0]);
  if (parts.size() >= 3) {
    xp.draw = Utils::toInt(parts[1]);
    xp.loss = Utils::toInt(parts[2]);
  } else if (parts.size() == 2) {
    xp.loss = Utils::toInt(parts[1]);
    // With two numbers the draw is their average rounded down: "10-3" gives 6. A win below 1
    // leaves it at 0.
    xp.draw = xp.win >= 1 ? (xp.win + xp.loss) / 2 : 0;
  }
  return xp;
}

}  // namespace

int XpRewardText::getXPType(Type t, int lvl) {
  switch (t) {
    case Type::puzzle_win:
      return Utils::toInt(QmSingleton::GetConfigParam(ParameterKey::XP_PUZZLE, "5"));
    case Type::challenge_game_reward:
      return Avatar::gainChest10Challenges;
    case Type::challenge_puzzle_reward:
      return Avatar::gainChestWeekCompleteDailyPuzzles;
    case Type::unknown:
      return 0;
    default:
      break;
  }
  const int i = std::clamp(lvl, 0, static_cast<int>(Avatar::listXPWinsAgainstIA.size()) - 1);
  const LevelXP remote = remoteLevelXP(i);
  // Win and loss are judged together, so a remote win of 120 discards the remote loss and draw as
  // well and the built-in values apply.
  const bool valid = remote.win >= 1 && remote.win <= 99 && remote.loss >= 0 && remote.loss <= 99;
  const auto index = static_cast<size_t>(i);
  if (t == Type::game_win) return valid ? remote.win : Avatar::listXPWinsAgainstIA[index];
  if (t == Type::game_lost) return valid ? remote.loss : Avatar::listXPLossAgainstIA[index];
  return valid ? remote.draw : Avatar::getDrawXP(i);
}
