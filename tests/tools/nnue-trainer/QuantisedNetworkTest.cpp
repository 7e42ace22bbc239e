/*
 * Checks the trainer's integer network against the float network it comes from, and the byte
 * format it is saved in. The tests start from one seeded random network and convert it with
 * fromFloat, then evaluate, write, damage or reread the result. Turning the integers back into
 * floats lets the evaluation test measure the rounding of weights apart from the truncation in
 * integer arithmetic.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "QuantisedNetwork.h"
#include "TestPositions.h"

namespace trainer {
namespace {

// A random network whose outputs span hundreds of centipawns, as a trained one does.
FloatNetwork spreadNetwork() {
  FloatNetwork net = FloatNetwork::randomlyInitialised(7);
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> output(-0.3F, 0.3F);
  for (float& w : net.outputWeights) w = output(rng);
  // With eight buckets the biases run from -0.4 in bucket 0 through 0 in bucket 4 to 0.3 in bucket
  // 7, so choosing a wrong bucket shifts the output.
  for (int b = 0; b < kOutputBuckets; ++b) net.outputBias[b] = 0.1F * static_cast<float>(b - 4);
  return net;
}

std::string fileBytes(const QuantisedNetwork& q) {
  std::ostringstream out;
  q.write(out);
  return out.str();
}

// The float network that the quantised values stand for exactly.
FloatNetwork dequantised(const QuantisedNetwork& q) {
  FloatNetwork net;
  // The loop below sets just the entries the quantised network has; float entries beyond them must
  // be zero or they would add to the evaluation.
  std::fill(net.featureWeights.begin(), net.featureWeights.end(), 0.0F);
  for (std::size_t i = 0; i < q.featureWeights.size(); ++i) net.featureWeights[i] = q.featureWeights[i] / float{kQA};
  for (int j = 0; j < kHidden; ++j) net.featureBias[j] = q.featureBias[j] / float{kQA};
  for (std::size_t i = 0; i < q.outputWeights.size(); ++i) net.outputWeights[i] = q.outputWeights[i] / float{kQB};
  for (int b = 0; b < kOutputBuckets; ++b) net.outputBias[b] = static_cast<float>(q.outputBias[b]) / (kQA * kQB);
  return net;
}

TEST(QuantisedNetworkTest, IntegerEvaluationMatchesTheFloatForwardPass) {
  const FloatNetwork net = spreadNetwork();
  const QuantisedNetwork q = QuantisedNetwork::fromFloat(net);
  const FloatNetwork exact = dequantised(q);
  int largest = 0;
  for (const auto& position : testPositions()) {
    const float trained = net.evaluateCentipawns(position);
    largest = std::max(largest, static_cast<int>(std::abs(trained)));
    // Only the integer divisions' truncation separates the two.
    EXPECT_NEAR(q.evaluateCentipawns(position), exact.evaluateCentipawns(position), 1.5F);
    // Rounding every weight to the file's steps costs a few centipawns, not more.
    EXPECT_NEAR(q.evaluateCentipawns(position), trained, 30.0F);
  }
  EXPECT_GT(largest, 100) << "the positions should exercise more than a flat network";
}

TEST(QuantisedNetworkTest, FileHasTheEngineLayout) {
  const std::string bytes = fileBytes(QuantisedNetwork::fromFloat(spreadNetwork()));
  // The magic and five 32-bit numbers take 24 bytes, weights and feature biases two each, output
  // biases four each and the checksum four: 4,937,020 bytes in all.
  ASSERT_EQ(bytes.size(), 24U + 2U * (3840U * 640U + 640U + 8U * 1280U) + 4U * 8U + 4U);
  EXPECT_EQ(bytes.substr(0, 4), "CVNN");
  const auto u32At = [&bytes](std::size_t at) {
    std::uint32_t v = 0;
    // Starts at the highest byte because the file is little-endian: 80 02 00 00 reads as 0x280,
    // which is 640. The unsigned cast keeps bytes from 0x80 up from being sign-extended.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
  };
  EXPECT_EQ(u32At(4), 1U);
  EXPECT_EQ(u32At(8), 768U);
  EXPECT_EQ(u32At(12), 5U);
  EXPECT_EQ(u32At(16), 640U);
  EXPECT_EQ(u32At(20), 8U);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  EXPECT_EQ(u32At(bytes.size() - 4), fnv1a32(data, bytes.size() - 4));
}

TEST(QuantisedNetworkTest, ReadsBackWhatItWrote) {
  const QuantisedNetwork q = QuantisedNetwork::fromFloat(spreadNetwork());
  std::istringstream in(fileBytes(q));
  auto read = QuantisedNetwork::read(in);
  // The message is evaluated only on failure; on success the variant holds the network and
  // std::get would throw.
  ASSERT_TRUE(std::holds_alternative<QuantisedNetwork>(read)) << std::get<std::string>(read);
  const auto& back = std::get<QuantisedNetwork>(read);
  EXPECT_EQ(back.featureWeights, q.featureWeights);
  EXPECT_EQ(back.featureBias, q.featureBias);
  EXPECT_EQ(back.outputWeights, q.outputWeights);
  EXPECT_EQ(back.outputBias, q.outputBias);
}

TEST(QuantisedNetworkTest, RefusesDamagedFiles) {
  const std::string good = fileBytes(QuantisedNetwork::fromFloat(spreadNetwork()));
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  std::string badMagic = good;
  badMagic[0] = 'X';
  std::string badShape = good;
  badShape[16] = 1;  // hidden size 641
  std::string flippedWeight = good;
  flippedWeight[100000] = static_cast<char>(flippedWeight[100000] ^ 0x10);
  // A changed magic or shape also upsets the checksum, so the expected reasons fix the order: both
  // are reported ahead of it. The flipped bit leaves length and header intact, so only the
  // checksum can reveal it.
  const Case cases[] = {
      {"empty", "", "bytes"},
      {"truncated", good.substr(0, good.size() - 1), "bytes"},
      {"trailing byte", good + "x", "bytes"},
      {"wrong magic", badMagic, "CVNN"},
      {"other shape", badShape, "shape"},
      {"corrupted weight", flippedWeight, "checksum"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.bytes);
    const auto read = QuantisedNetwork::read(in);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.what;
    EXPECT_NE(std::get<std::string>(read).find(c.reason), std::string::npos) << c.what << ": " << std::get<std::string>(read);
  }
}

TEST(QuantisedNetworkTest, ClampsValuesBeyondTheIntegerRange) {
  FloatNetwork net = spreadNetwork();
  net.outputBias[0] = 1e9F;
  net.featureBias[3] = -500.0F;
  const QuantisedNetwork q = QuantisedNetwork::fromFloat(net);
  // Converting an out-of-range float to an integer is undefined in C++, so the limit must apply
  // before the conversion.
  EXPECT_EQ(q.outputBias[0], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(q.featureBias[3], std::numeric_limits<std::int16_t>::min());
}

}  // namespace
}  // namespace trainer
