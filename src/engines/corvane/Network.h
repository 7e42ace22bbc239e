#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "engines/corvane/NetworkFormat.h"

namespace corvane {

struct NetworkError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct alignas(64) NetworkWeights {
  std::int16_t featureWeights[network::InputSize][network::HiddenSize];
  std::int16_t featureBias[network::HiddenSize];
  std::int16_t outputWeights[network::OutputBuckets][2 * network::HiddenSize];
  std::int32_t outputBias[network::OutputBuckets];
};

// Immutable weights shared by every engine object that evaluates with them.
class Network {
 public:
  explicit Network(std::unique_ptr<NetworkWeights> weights);

  // Reads the weights file; a wrong size, header, shape or checksum raises NetworkError.
  static std::shared_ptr<const Network> fromStream(std::istream& in, int hiddenSize = network::HiddenSize,
                                                   int inputBuckets = network::InputBuckets,
                                                   int outputBuckets = network::OutputBuckets);
  // The right shape with every weight zero: evaluates every position as 0.
  static std::shared_ptr<const Network> empty();

  // The network that engine objects evaluate with from their next search on; the empty one until set.
  static void setDefault(std::shared_ptr<const Network> net);
  static void installEmpty();
  static std::shared_ptr<const Network> current();

  void write(std::ostream& out) const;

  const NetworkWeights& weights() const { return *weights_; }
  // Every output weight within +-127, so v * w of the output layer fits in 16 bits.
  bool hasSmallOutputWeights() const { return smallOutputWeights_; }

 private:
  std::unique_ptr<NetworkWeights> weights_;
  bool smallOutputWeights_;
};

}  // namespace corvane
