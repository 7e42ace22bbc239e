#include "engines/sablecrest/StrengthHandicap.h"

#include <algorithm>
#include <cmath>

namespace sablecrest {

namespace {

// Measured at 200 ms a move against the program at its floor and between neighbouring Elos
// (docs/engine-strength.md): a share s of random legal moves costs about 1600 * s^0.65 Elo. A random legal
// move often gives a piece away, so near the floor a rare one is enough; further down each extra one costs
// less. The inverse below gives the share for an Elo deficit.
constexpr double kEloScale = 1600.0;
constexpr double kExponent = 1.0 / 0.65;
// The ladder's lowest Elo lies this far below the floor; nothing plays weaker.
constexpr int kLadderDepth = 750;

}  // namespace

double randomMoveShareBelowFloor(int eloBelowFloor) {
  if (eloBelowFloor <= 0) return 0.0;
  return std::pow(std::min(eloBelowFloor, kLadderDepth) / kEloScale, kExponent);
}

StrengthHandicap handicapFor(int requestedElo, int floorElo, int ceilingElo) {
  StrengthHandicap h;
  h.engineElo = std::clamp(requestedElo, floorElo, std::max(floorElo, ceilingElo));
  h.randomMoveShare = randomMoveShareBelowFloor(floorElo - requestedElo);
  return h;
}

}  // namespace sablecrest
