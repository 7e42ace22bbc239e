#pragma once
// The network in floating point as the trainer holds it. Besides the king-bucketed inputs it keeps one
// shared row per piece and square (the factoriser), added to every bucket's row: with little data each
// bucket then learns from every position; the rows are summed when the network is quantised.

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "TrainingPosition.h"

namespace trainer {

inline constexpr int kFeatureRows = network::InputSize + network::FeaturesPerBucket;
inline constexpr int kOutputInputs = 2 * network::HiddenSize;
// Clip limits keep every quantised value and the engine's int16 accumulator in range.
inline constexpr float kFeatureWeightLimit = 0.99F;  // a bucket row and a shared row together: < 2
inline constexpr float kOutputWeightLimit = 127.0F / network::QB;

// The rows that carry one input: its own and the shared one.
inline int sharedRow(int feature) {
  return network::InputSize + feature % network::FeaturesPerBucket;
}

struct FloatNetwork {
  std::vector<float> featureWeights =
      std::vector<float>(static_cast<std::size_t>(kFeatureRows) * network::HiddenSize);
  std::vector<float> featureBias = std::vector<float>(network::HiddenSize);
  std::vector<float> outputWeights =
      std::vector<float>(static_cast<std::size_t>(network::OutputBuckets) * kOutputInputs);
  std::vector<float> outputBias = std::vector<float>(network::OutputBuckets);

  static FloatNetwork randomlyInitialised(std::uint64_t seed);

  // The weight of `feature` in hidden unit `unit`, bucket row and shared row together.
  float effectiveWeight(int feature, int unit) const;

  // Accumulator of one perspective (hidden pre-activations).
  void accumulate(const TrainingPosition& position, Color perspective, float* out) const;

  // Output before scaling by network::EvalScale; centipawns = network::EvalScale * rawOutput.
  float rawOutput(const TrainingPosition& position) const;
  float evaluateCentipawns(const TrainingPosition& position) const {
    return network::EvalScale * rawOutput(position);
  }
};

inline float screlu(float x) {
  const float c = x < 0.0F ? 0.0F : (x > 1.0F ? 1.0F : x);
  return c * c;
}

}  // namespace trainer
