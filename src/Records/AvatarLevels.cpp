#include "Records/AvatarLevels.h"

#include <algorithm>
#include <cmath>

namespace {

// Walks the steps: the XP total at the start of the step the walk stops in, and that step's size; the
// count of steps passed is 11 when every step is passed.
struct LevelWalk {
  int passed = 0;
  int start = 0;
  int step = 0;
};

LevelWalk walk(int xp) {
  LevelWalk result;
  int total = 0;
  for (const int step : AvatarLevels::listXPNeeded) {
    const int previous = total;
    total += step;
    result.start = previous;
    result.step = step;
    if (xp < total) return result;
    ++result.passed;
  }
  return result;
}

}  // namespace

float AvatarLevels::levelOf(int xp) {
  const LevelWalk w = walk(xp);
  if (w.passed == static_cast<int>(listXPNeeded.size())) return 12.0f;
  return 1.0f + static_cast<float>(w.passed) + static_cast<float>(xp - w.start) / static_cast<float>(w.step);
}

int AvatarLevels::levelXpOf(int xp) {
  return xp - walk(xp).start;
}
int AvatarLevels::getLevelXp(int level) {
  if (level < 1) return 0;
  return listXPNeeded[static_cast<size_t>(std::min(level - 1, static_cast<int>(listXPNeeded.size()) - 1))];
}

int AvatarLevels::getDrawXP(int levelIndex) {
  const auto i =
      static_cast<size_t>(std::clamp(levelIndex, 0, static_cast<int>(listXPWinsAgainstIA.size()) - 1));
  return static_cast<int>(std::ceil(0.333 * listXPLossAgainstIA[i] + 0.666 * listXPWinsAgainstIA[i]));
}
