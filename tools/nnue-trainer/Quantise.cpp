/*
 * Converts the trainer's float weights to the engine's integers, folding each shared row into the
 * bucket rows so that the result needs no factoriser.
 */
#include "Quantise.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trainer {

namespace {

template <typename Int>
Int quantised(float value, double scale) {
  const double scaled = std::round(static_cast<double>(value) * scale);
  // Clamped before the cast, because converting an out-of-range double to an integer is undefined.
  return static_cast<Int>(std::clamp(scaled, static_cast<double>(std::numeric_limits<Int>::min()),
                                     static_cast<double>(std::numeric_limits<Int>::max())));
}

}  // namespace

std::shared_ptr<const corvane::Network> quantise(const FloatNetwork& net) {
  auto w = std::make_unique<corvane::NetworkWeights>();
  for (int f = 0; f < network::InputSize; ++f) {
    for (int j = 0; j < network::HiddenSize; ++j) {
      w->featureWeights[f][j] = quantised<std::int16_t>(net.effectiveWeight(f, j), network::QA);
    }
  }
  for (int j = 0; j < network::HiddenSize; ++j)
    w->featureBias[j] = quantised<std::int16_t>(net.featureBias[j], network::QA);
  for (int b = 0; b < network::OutputBuckets; ++b) {
    for (int i = 0; i < kOutputInputs; ++i) {
      w->outputWeights[b][i] = quantised<std::int16_t>(net.outputWeights[b * kOutputInputs + i], network::QB);
    }
    // The bias carries both scales since it joins sums of activation times weight: with QA 255 and
    // QB 64, 0.5 becomes 8160.
    w->outputBias[b] = quantised<std::int32_t>(net.outputBias[b], double{network::QA} * network::QB);
  }
  return std::make_shared<const corvane::Network>(std::move(w));
}

}  // namespace trainer
