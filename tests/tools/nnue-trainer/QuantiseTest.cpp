#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "Quantise.h"
#include "TestPositions.h"
#include "engines/corvane/Evaluator.h"
#include "engines/corvane/Position.h"

namespace trainer {
namespace {

// A random network whose outputs span hundreds of centipawns, as a trained one does.
FloatNetwork spreadNetwork() {
  FloatNetwork net = FloatNetwork::randomlyInitialised(7);
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> output(-0.3F, 0.3F);
  for (float& w : net.outputWeights) w = output(rng);
  for (int b = 0; b < network::OutputBuckets; ++b) net.outputBias[b] = 0.1F * static_cast<float>(b - 4);
  return net;
}

// The float network that the integer weights stand for exactly.
FloatNetwork dequantised(const corvane::NetworkWeights& q) {
  FloatNetwork net;
  std::fill(net.featureWeights.begin(), net.featureWeights.end(), 0.0F);
  for (int f = 0; f < network::InputSize; ++f) {
    for (int j = 0; j < network::HiddenSize; ++j) {
      net.featureWeights[f * network::HiddenSize + j] = q.featureWeights[f][j] / float{network::QA};
    }
  }
  for (int j = 0; j < network::HiddenSize; ++j) net.featureBias[j] = q.featureBias[j] / float{network::QA};
  for (int b = 0; b < network::OutputBuckets; ++b) {
    for (int i = 0; i < kOutputInputs; ++i)
      net.outputWeights[b * kOutputInputs + i] = q.outputWeights[b][i] / float{network::QB};
    net.outputBias[b] = static_cast<float>(q.outputBias[b]) / (network::QA * network::QB);
  }
  return net;
}

// The network as the engine reads it back from the weights file the trainer writes.
std::shared_ptr<const corvane::Network> throughFile(const FloatNetwork& net) {
  std::stringstream file;
  quantise(net)->write(file);
  return corvane::Network::fromStream(file);
}

const char* kFens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/8/4k3/8/8/3K4/8/7q b - - 0 1",
    "2kr3r/ppp2ppp/8/8/8/8/PPP2PPP/2KR3R b - - 0 1",
};

TEST(QuantiseTest, EngineEvaluatesTheWrittenFileAsTheTrainerComputesIt) {
  const FloatNetwork trained = spreadNetwork();
  const auto engineNet = throughFile(trained);
  const FloatNetwork exact = dequantised(engineNet->weights());
  int largest = 0;
  for (const char* fen : kFens) {
    const auto position = parseTrainingLine(std::string(fen) + ";0;0.5");
    const auto board = corvane::Position::fromFen(fen);
    ASSERT_TRUE(position && board) << fen;
    const int engine = corvane::Evaluator::evaluateFromScratch(*engineNet, *board);
    const float expected = trained.evaluateCentipawns(*position);
    largest = std::max(largest, static_cast<int>(std::abs(expected)));
    // Only the engine's truncating integer divisions separate these two.
    EXPECT_NEAR(engine, exact.evaluateCentipawns(*position), 1.5F) << fen;
    // Rounding every weight to the file's steps costs a few centipawns, not more.
    EXPECT_NEAR(engine, expected, 30.0F) << fen;
  }
  EXPECT_GT(largest, 100) << "the positions should exercise more than a flat network";
}

TEST(QuantiseTest, KeepsTrainedWeightsWithinTheEnginesFastRange) {
  FloatNetwork net = spreadNetwork();
  std::fill(net.outputWeights.begin(), net.outputWeights.end(), kOutputWeightLimit);
  std::fill(net.featureWeights.begin(), net.featureWeights.end(), kFeatureWeightLimit);
  EXPECT_TRUE(quantise(net)->hasSmallOutputWeights());
  // 32 pieces at the largest weight, plus the bias, still fit the int16 accumulator.
  EXPECT_LT(32 * quantise(net)->weights().featureWeights[0][0] + 2 * network::QA, 32767);
}

TEST(QuantiseTest, ClampsValuesBeyondTheIntegerRange) {
  FloatNetwork net = spreadNetwork();
  net.outputBias[0] = 1e9F;
  net.featureBias[3] = -500.0F;
  const auto q = quantise(net);
  EXPECT_EQ(q->weights().outputBias[0], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(q->weights().featureBias[3], std::numeric_limits<std::int16_t>::min());
}

}  // namespace
}  // namespace trainer
