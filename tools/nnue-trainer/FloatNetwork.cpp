/*
 * Runs the network forward in floating point and makes its random starting weights. A position
 * becomes two accumulators, the mover's first, whose clipped squares feed the output row picked by
 * piece count.
 */
#include "FloatNetwork.h"

#include <random>

namespace trainer {

FloatNetwork FloatNetwork::randomlyInitialised(std::uint64_t seed) {
  FloatNetwork net;
  std::mt19937_64 rng(seed);
  // About 30 inputs are active per perspective: rows this size put most accumulators inside [0, 1].
  std::uniform_real_distribution<float> featureDist(-0.05F, 0.05F);
  for (float& w : net.featureWeights) w = featureDist(rng);
  // A bias of 0.25 starts the units above zero, where screlu has a slope; the output biases stay
  // at zero.
  for (float& b : net.featureBias) b = 0.25F;
  std::uniform_real_distribution<float> outputDist(-0.05F, 0.05F);
  for (float& w : net.outputWeights) w = outputDist(rng);
  return net;
}

float FloatNetwork::effectiveWeight(int feature, int unit) const {
  return featureWeights[feature * network::HiddenSize + unit] +
         featureWeights[sharedRow(feature) * network::HiddenSize + unit];
}

// Overwrites `out`, which must have room for HiddenSize floats.
void FloatNetwork::accumulate(const TrainingPosition& position, Color perspective, float* out) const {
  std::array<std::uint16_t, kMaxActiveFeatures> features{};
  const int count = activeFeatures(position, perspective, features);
  for (int j = 0; j < network::HiddenSize; ++j) out[j] = featureBias[j];
  for (int i = 0; i < count; ++i) {
    const float* row = &featureWeights[features[i] * network::HiddenSize];
    const float* shared = &featureWeights[sharedRow(features[i]) * network::HiddenSize];
    for (int j = 0; j < network::HiddenSize; ++j) out[j] += row[j] + shared[j];
  }
}

float FloatNetwork::rawOutput(const TrainingPosition& position) const {
  std::vector<float> acc(kOutputInputs);
  const Color us = position.sideToMove;
  accumulate(position, us, acc.data());
  // The opponent's half comes second, so an output weight belongs to the mover or the opponent,
  // not to White or Black.
  accumulate(position, us == White ? Black : White, acc.data() + network::HiddenSize);
  const int bucket = network::outputBucket(position.pieceCount);
  const float* w = &outputWeights[bucket * kOutputInputs];
  float sum = outputBias[bucket];
  for (int i = 0; i < kOutputInputs; ++i) sum += w[i] * screlu(acc[i]);
  return sum;
}

}  // namespace trainer
