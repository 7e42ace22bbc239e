#pragma once
// The network in the engine's integer form and its weights file:
// "CVNN", u32 version 1, u32 768, u32 5, u32 640, u32 8, int16 featureWeights[3840][640],
// int16 featureBias[640], int16 outputWeights[8][1280], int32 outputBias[8], u32 FNV-1a-32 of all before,
// all little endian.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "FloatNetwork.h"

namespace trainer {

inline constexpr std::uint32_t kFileVersion = 1;

struct QuantisedNetwork {
  std::vector<std::int16_t> featureWeights = std::vector<std::int16_t>(static_cast<std::size_t>(kInputs) * kHidden);
  std::vector<std::int16_t> featureBias = std::vector<std::int16_t>(kHidden);
  std::vector<std::int16_t> outputWeights = std::vector<std::int16_t>(static_cast<std::size_t>(kOutputBuckets) * kOutputInputs);
  std::vector<std::int32_t> outputBias = std::vector<std::int32_t>(kOutputBuckets);

  static QuantisedNetwork fromFloat(const FloatNetwork& net);

  // Centipawns from the side to move's view, computed as the engine does.
  int evaluateCentipawns(const TrainingPosition& position) const;

  void write(std::ostream& out) const;
  // The network, or the reason the stream does not hold one.
  static std::variant<QuantisedNetwork, std::string> read(std::istream& in);
};

std::uint32_t fnv1a32(const std::uint8_t* data, std::size_t size, std::uint32_t hash = 2166136261U);

}  // namespace trainer
