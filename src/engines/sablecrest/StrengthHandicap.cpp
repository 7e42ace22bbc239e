#include "engines/sablecrest/StrengthHandicap.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sablecrest {

namespace {

// (Elo below the floor, random-move share), measured; linear in between, the last share beyond.
constexpr std::array<std::pair<int, double>, 6> kMeasuredShares{{
    {0, 0.0}, {50, 0.095}, {200, 0.17}, {350, 0.245}, {500, 0.32}, {650, 0.40},
}};
constexpr double kShareAtLadderFloor = 0.45;  // 750 below the floor: the lowest Elo the ladder sends
constexpr int kLadderDepth = 750;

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
  const double t = std::min(1.0, static_cast<double>(eloBelowFloor - previous.first) /
                                     (kLadderDepth - previous.first));
  return previous.second + t * (kShareAtLadderFloor - previous.second);
}

StrengthHandicap handicapFor(int requestedElo, int floorElo, int ceilingElo) {
  StrengthHandicap h;
  h.engineElo = std::clamp(requestedElo, floorElo, std::max(floorElo, ceilingElo));
  h.randomMoveShare = randomMoveShareBelowFloor(floorElo - requestedElo);
  return h;
}

}  // namespace sablecrest
