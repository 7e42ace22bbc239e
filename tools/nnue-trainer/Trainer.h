#pragma once
// Mini-batch training of the float network with Adam on several threads. The first layer is sparse: only
// the rows of inputs active in a batch get a gradient and an update.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "FloatNetwork.h"

namespace trainer {

struct TrainingOptions {
  int threads = 1;
  float scoreWeight = 0.75F;  // blend of the engine score's win probability and the game result
  float beta1 = 0.9F;
  float beta2 = 0.999F;
  float epsilon = 1e-8F;
  float weightDecay = 0.0F;  // decoupled (AdamW), on weights only, per step and relative to the learning rate
};

// The probability the trained output should predict for a position.
float targetProbability(const TrainingPosition& position, float scoreWeight);
inline float sigmoid(float x) {
  return 1.0F / (1.0F + std::exp(-x));
}

class Trainer {
 public:
  Trainer(FloatNetwork& net, TrainingOptions options);

  // One Adam step on the batch; returns the batch's mean loss before the step.
  double trainBatch(std::span<const TrainingPosition* const> batch, float learningRate);
  // Mean loss over the positions, without training.
  double meanLoss(std::span<const TrainingPosition> positions) const;

  // Weights and optimiser state together, so training resumes exactly where it stopped.
  void saveCheckpoint(const std::filesystem::path& path, int epochsDone) const;
  // Returns the number of epochs done.
  int loadCheckpoint(const std::filesystem::path& path);

 private:
  struct Section {
    std::vector<float>* weights;
    std::vector<float> gradient, firstMoment, secondMoment;
    float limit;
  };
  void forwardBackward(std::span<const TrainingPosition* const> batch, std::size_t begin, std::size_t end,
                       std::vector<float>& smallGradients, double& loss);
  void addFeatureGradients(std::size_t batchSize, int columnBegin, int columnEnd);
  void updateRows(Section& section, const std::vector<int>& rows, int rowLength, int columnBegin,
                  int columnEnd, float stepSize, float decay);

  FloatNetwork& net_;
  TrainingOptions options_;
  std::vector<Section> sections_;  // feature weights, feature bias, output weights, output bias
  std::int64_t steps_ = 0;
  std::vector<float> hiddenGradients_;        // per position: both perspectives' accumulators
  std::vector<std::uint16_t> batchFeatures_;  // per position: both perspectives' inputs
  std::vector<std::uint8_t> batchFeatureCounts_;
  std::vector<std::uint8_t> rowTouched_;
  std::vector<int> touchedRows_;
};

}  // namespace trainer
