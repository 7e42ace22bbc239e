/*
 * Builds two kinds of network in memory, one with a few weights set by hand and one filled from a
 * seeded generator. Both functions fill a NetworkWeights and then move it into a shared, constant
 * Network. In both, wideWeights changes the output layer only.
 */
#include "MaterialNetwork.h"

#include <cstring>
#include <random>

namespace corvane::fixture {

std::shared_ptr<const Network> materialNetwork(bool wideWeights) {
  using namespace network;
  auto w = std::make_unique<NetworkWeights>();
  // Whatever is not set below stays zero, the output bias and the remaining hidden units included.
  std::memset(w.get(), 0, sizeof(NetworkWeights));
  constexpr int Units[6] = {4, 12, 12, 20, 36, 0};
  // Hidden 0 counts the perspective's own material, hidden 1 the opponent's; hidden 2 its pawns' advance.
  for (int bucket = 0; bucket < InputBuckets; ++bucket)
    for (int colour = 0; colour < 2; ++colour)
      for (int type = 0; type < 6; ++type)
        for (int sq = 0; sq < 64; ++sq) {
          // Colour 1, type 1, square 5 in bucket 0 gives (6 + 1) * 64 + 5 = 453.
          const int feature = bucket * FeaturesPerBucket + (colour * 6 + type) * 64 + sq;
          w->featureWeights[feature][colour] = std::int16_t(Units[type]);
          if (colour == 0 && type == 0) w->featureWeights[feature][2] = std::int16_t(sq / 8);
        }
  w->featureBias[0] = w->featureBias[1] = 64;
  w->featureBias[2] = 16;
  const std::int16_t a = wideWeights ? 1000 : 127;
  for (auto& bucket : w->outputWeights) {
    bucket[0] = a;
    bucket[1] = std::int16_t(-a);
    bucket[2] = std::int16_t(a / 8);
    // The second half mirrors the first with opposite signs, so equal halves cancel out.
    bucket[HiddenSize + 0] = std::int16_t(-a);
    bucket[HiddenSize + 1] = a;
    bucket[HiddenSize + 2] = std::int16_t(-a / 8);
  }
  return std::make_shared<const Network>(std::move(w));
}

std::shared_ptr<const Network> randomNetwork(unsigned seed, bool wideWeights) {
  using namespace network;
  auto w = std::make_unique<NetworkWeights>();
  // The draws are taken in sequence, so reordering the loops below gives another network for the
  // same seed.
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> feature(-24, 24);
  std::uniform_int_distribution<int> output(wideWeights ? -3000 : -127, wideWeights ? 3000 : 127);
  for (auto& row : w->featureWeights)
    for (auto& v : row) v = std::int16_t(feature(random));
  for (auto& v : w->featureBias) v = std::int16_t(feature(random) * 4);
  for (auto& bucket : w->outputWeights)
    for (auto& v : bucket) v = std::int16_t(output(random));
  for (auto& v : w->outputBias) v = output(random) * QA;
  return std::make_shared<const Network>(std::move(w));
}

}  // namespace corvane::fixture
