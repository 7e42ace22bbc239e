/*
 * Trains small random networks on a handful of positions and checks the outcome: the fit, the
 * effect of threads and weight decay, which rows change, and resuming from a checkpoint. The
 * trainer updates the network it was given in place, so the tests read results straight from that
 * network. Comparisons start two networks from equal weights and vary one setting. The last test
 * covers loading training lines from a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestPositions.h"
#include "Trainer.h"
#include "TrainingData.h"

namespace trainer {
namespace {

// The result points into the given vector, which must outlive it and must not be resized
// meanwhile.
std::vector<const TrainingPosition*> pointers(const std::vector<TrainingPosition>& positions) {
  std::vector<const TrainingPosition*> out;
  for (const auto& p : positions) out.push_back(&p);
  return out;
}

void train(Trainer& t, const std::vector<TrainingPosition>& positions, int steps, float lr = 0.005F) {
  // The whole set forms the batch at each step, so no shuffling enters and two runs see the same
  // data in the same order.
  const auto batch = pointers(positions);
  for (int i = 0; i < steps; ++i) t.trainBatch(batch, lr);
}

// Which first-layer rows (bucket rows and shared rows) the positions use.
std::vector<bool> activeRows(const std::vector<TrainingPosition>& positions) {
  std::vector<bool> active(kFeatureRows);
  for (const auto& p : positions) {
    for (const Color side : {White, Black}) {
      std::array<std::uint16_t, kMaxActiveFeatures> features{};
      const int count = activeFeatures(p, side, features);
      // Each active feature uses two rows, its own and the shared one that sharedRow gives for it.
      // Leaving out the shared row would make the untouched-rows test fail on rows that are
      // rightly trained.
      for (int i = 0; i < count; ++i) active[features[i]] = active[sharedRow(features[i])] = true;
    }
  }
  return active;
}

TEST(TrainerTest, FitsASmallSetOfPositions) {
  const auto positions = testPositions();
  FloatNetwork net = FloatNetwork::randomlyInitialised(3);
  // The check below expects the score alone as the target. The second position pairs a score of 45
  // with a win, so mixing in the result would pull its output away from sigmoid(45 / EvalScale).
  Trainer t(net, {.threads = 2, .scoreWeight = 1.0F});
  const double before = t.meanLoss(positions);
  train(t, positions, 300);
  EXPECT_LT(t.meanLoss(positions), before * 0.05);
  // Compared as win probabilities: beyond a few pawns the loss no longer tells scores apart.
  for (const auto& p : positions) {
    EXPECT_NEAR(sigmoid(net.rawOutput(p)), sigmoid(static_cast<float>(p.score) / network::EvalScale), 0.03F)
        << p.score;
  }
}

TEST(TrainerTest, ThreadCountDoesNotChangeTheResult) {
  const auto positions = testPositions();
  FloatNetwork one = FloatNetwork::randomlyInitialised(5);
  FloatNetwork three = one;
  Trainer a(one, {.threads = 1});
  Trainer b(three, {.threads = 3});
  train(a, positions, 20);
  train(b, positions, 20);
  // Near rather than equal, because floating-point sums depend on the order of adding, which can
  // change when the work is split between threads.
  for (const auto& p : positions) EXPECT_NEAR(one.rawOutput(p), three.rawOutput(p), 1e-4F);
}

TEST(TrainerTest, LeavesInputsNoPositionUsesUntouched) {
  const auto positions = testPositions();
  FloatNetwork net = FloatNetwork::randomlyInitialised(9);
  const FloatNetwork start = net;
  Trainer t(net, {.threads = 2});
  train(t, positions, 5);
  const std::vector<bool> active = activeRows(positions);
  int changedActive = 0;
  for (int row = 0; row < kFeatureRows; ++row) {
    // Row r covers the entries from r * HiddenSize up to, but not including, (r + 1) * HiddenSize.
    // The comparison is exact, so even a tiny update to an unused row counts as a change.
    const bool same = std::equal(net.featureWeights.begin() + row * network::HiddenSize,
                                 net.featureWeights.begin() + (row + 1) * network::HiddenSize,
                                 start.featureWeights.begin() + row * network::HiddenSize);
    if (!active[row]) {
      ASSERT_TRUE(same) << "row " << row << " changed without being active";
    } else if (!same) {
      ++changedActive;
    }
  }
  // Without this the test would also pass if training changed nothing at all.
  EXPECT_GT(changedActive, 0);
}

TEST(TrainerTest, WeightDecayShrinksTheWeights) {
  const auto positions = testPositions();
  const std::vector<bool> active = activeRows(positions);
  const auto squaredNorm = [&active](const std::vector<float>& v, bool onlyActiveRows) {
    double sum = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      // Dividing an index by the row length gives its row: with 640 entries a row, entry 1300 lies
      // in row 2. Output weights have no such rows, so they are summed with the flag off and never
      // look up active.
      if (!onlyActiveRows || active[i / network::HiddenSize]) sum += static_cast<double>(v[i]) * v[i];
    }
    return sum;
  };
  FloatNetwork plain = FloatNetwork::randomlyInitialised(6);
  FloatNetwork decayed = plain;
  Trainer a(plain, {.threads = 1});
  Trainer b(decayed, {.threads = 1, .weightDecay = 20.0F});
  train(a, positions, 20);
  train(b, positions, 20);
  EXPECT_LT(squaredNorm(decayed.featureWeights, true), 0.9 * squaredNorm(plain.featureWeights, true));
  EXPECT_LT(squaredNorm(decayed.outputWeights, false), 0.9 * squaredNorm(plain.outputWeights, false));
}

TEST(TrainerTest, ResumingFromACheckpointContinuesExactly) {
  const auto positions = testPositions();
  const auto path = std::filesystem::path(testing::TempDir()) / "trainer-checkpoint";
  FloatNetwork straight = FloatNetwork::randomlyInitialised(4);
  Trainer a(straight, {.threads = 1});
  train(a, positions, 10);
  a.saveCheckpoint(path, 3);
  train(a, positions, 10);

  // A different seed makes the starting weights differ, so the equality below can only come from
  // what the checkpoint restores. One thread on both sides allows exact comparison, and the ten
  // further steps also expose any training state that was not restored.
  FloatNetwork resumed = FloatNetwork::randomlyInitialised(99);
  Trainer b(resumed, {.threads = 1});
  EXPECT_EQ(b.loadCheckpoint(path), 3);
  train(b, positions, 10);
  EXPECT_EQ(resumed.featureWeights, straight.featureWeights);
  EXPECT_EQ(resumed.outputWeights, straight.outputWeights);
  EXPECT_EQ(resumed.outputBias, straight.outputBias);
  std::filesystem::remove(path);
}

TEST(TrainerTest, RefusesAFileThatIsNoCheckpoint) {
  const auto path = std::filesystem::path(testing::TempDir()) / "not-a-checkpoint";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(path) << "hello";
  FloatNetwork net = FloatNetwork::randomlyInitialised(1);
  Trainer t(net, {.threads = 1});
  EXPECT_THROW(t.loadCheckpoint(path), std::runtime_error);
  std::filesystem::remove(path);
}

TEST(TrainingDataTest, ReadsEveryShardOfAFolderAndSkipsDamagedLines) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "shards";
  // Leftovers of an earlier run would change the counts below.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "shard-00.txt") << "4k3/8/8/8/8/8/8/4K2R w K - 0 1;300;1\n"
                                            "not a position\n"
                                            "4k3/8/8/8/8/8/8/4K2R b K - 0 1;280;1\n";
  // A generator still writing: the last line lacks its newline and may be cut.
  std::ofstream(folder / "shard-01.txt") << "4k3/8/8/8/8/8/8/4K2R w K - 0 1;-10;0.5\n"
                                            "4k3/8/8/8/8/8/8/4K2R w K - 0 1;-10;0";
  std::ofstream(folder / "notes.md") << "ignored\n";
  const LoadedData data = loadTrainingData({folder}, 4000);
  EXPECT_EQ(data.files, 2U);
  // Two positions come from the first shard and one from the second. The unfinished last line is
  // rejected although it would parse: its result 0 could be the start of 0.5, and reading it would
  // turn a draw into a loss.
  EXPECT_EQ(data.positions.size(), 3U);
  EXPECT_EQ(data.rejectedLines, 2U);
  EXPECT_THROW(loadTrainingData({folder / "missing"}, 4000), std::runtime_error);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace trainer
