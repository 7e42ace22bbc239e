#include "engines/corvane/Temperature.h"

#include <algorithm>
#include <cmath>

namespace corvane {

int TemperatureModel::weakening(int temperature) {
  if (temperature <= 0) return 0;
  return std::max(0, FullStrengthElo - (BaseElo - temperature));
}

double TemperatureModel::timeFactor(int temperature) {
  const int w = weakening(temperature);
  // Searching several lines alone costs about SamplingFrom Elo, so a milder weakening only shortens the
  // thought, which costs this engine little at these speeds; beyond 400 both add up.
  if (w < SamplingFrom) return std::exp2(-w / 40.0);
  return std::exp2(-std::clamp(w - 400, 0, 1000) / 200.0);
}

int TemperatureModel::depthLimit(int temperature) {
  const int w = weakening(temperature);
  if (w < 800) return 0;
  return std::clamp(20 - (w - 400) / 80, 1, 20);
}

int TemperatureModel::candidateCount(int temperature) {
  const int w = weakening(temperature);
  if (w < SamplingFrom) return 1;
  return w > 1000 ? 8 : 4;
}

double TemperatureModel::spreadCentipawns(int temperature) {
  const int w = weakening(temperature);
  return w < SamplingFrom ? 0.0 : w / 10.0;
}

std::size_t TemperatureModel::choose(const std::vector<Candidate>& candidates, int temperature,
                                     std::mt19937_64& random) {
  if (spreadCentipawns(temperature) <= 0 || candidates.size() < 2) return 0;
  // Mate scores count as a large but finite advantage, so a mate is still very likely to be played.
  const auto clampScore = [](Score s) { return std::clamp(s, -3000, 3000); };
  const Score best = clampScore(candidates.front().score);
  const double spread = spreadCentipawns(temperature);
  std::vector<double> weights;
  weights.reserve(candidates.size());
  for (const Candidate& c : candidates)
    weights.push_back(std::exp(-double(best - clampScore(c.score)) / spread));
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  return pick(random);
}

}  // namespace corvane
