#include "engines/sablecrest/StrengthHandicap.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sablecrest {

namespace {

// (Elo below the floor, random-move share), measured against the program at its floor and between
// neighbouring Elos (docs/engine-strength.md); linear in between. The last point is the ladder's lowest
// Elo, 750 below the floor: nothing plays weaker. A random legal move is often a piece given away, so even a
// small share costs a lot: the share grows slowly near the floor and faster further down, where each extra
// blunder matters less.
constexpr std::array<std::pair<int, double>, 7> kMeasuredShares{{
    {0, 0.0}, {50, 0.012}, {200, 0.045}, {350, 0.085}, {500, 0.15}, {650, 0.225}, {750, 0.29},
}};

}  // namespace

double randomMoveShareBelowFloor(int eloBelowFloor) {
  if (eloBelowFloor <= 0) return 0.0;
  auto previous = kMeasuredShares.front();
  for (const auto& point : kMeasuredShares) {
    if (eloBelowFloor <= point.first) {
      const double t = static_cast<double>(eloBelowFloor - previous.first) / (point.first - previous.first);
      return previous.second + t * (point.second - previous.second);
    }
    previous = point;
  }
  return kMeasuredShares.back().second;
}

StrengthHandicap handicapFor(int requestedElo, int floorElo, int ceilingElo) {
  StrengthHandicap h;
  h.engineElo = std::clamp(requestedElo, floorElo, std::max(floorElo, ceilingElo));
  h.randomMoveShare = randomMoveShareBelowFloor(floorElo - requestedElo);
  return h;
}

}  // namespace sablecrest
