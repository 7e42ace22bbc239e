/*
 * Fits the float network to scored positions by minibatch gradient descent with Adam. For a batch,
 * threads first split the positions and run them forward and backward, leaving hidden gradients
 * and feature lists in shared buffers and the smaller gradients in private ones. The private ones
 * are then summed, and the threads split the hidden columns to build and apply the large
 * feature-weight gradient without locks. Gradients must be zero between batches, which the update
 * itself ensures for the rows it visits. Checkpoints hold weights, moments and the step count, so
 * training can go on where it stopped.
 */
#include "Trainer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace trainer {

namespace {

// Fixed stride of the feature buffer: the mover's list fills the first half of a position's slots
// and the opponent's the second.
constexpr int kFeatureSlots = 2 * kMaxActiveFeatures;
// Room for the gradients of everything except the feature weights, few enough for each thread to
// have its own copy.
constexpr std::size_t kSmallGradientSize = static_cast<std::size_t>(network::OutputBuckets) * kOutputInputs +
                                           network::OutputBuckets + network::HiddenSize;
// Stored as a native integer, so the letters appear in this order in files from little-endian
// machines.
constexpr std::uint32_t kCheckpointMagic = 0x52545643;  // "CVTR"

// Runs work(0) on the calling thread and the other indices on new ones. The jthread destructors
// join at the end, so on return all parts are done and their results can be read.
template <typename Work>
void runOnThreads(int threads, Work work) {
  std::vector<std::jthread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
  work(0);
}

// Splits [0, total) into contiguous parts whose inner borders are multiples of `granule`. For
// total 640, 3 parts and granule 16 there are 40 units, giving 0-208, 208-416 and 416-640. With
// more parts than units some ranges are empty.
std::pair<std::size_t, std::size_t> share(std::size_t total, int part, int parts, std::size_t granule = 1) {
  const std::size_t units = (total + granule - 1) / granule;
  const std::size_t begin =
      std::min(total, units * static_cast<std::size_t>(part) / static_cast<std::size_t>(parts) * granule);
  const std::size_t end =
      std::min(total, units * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts) * granule);
  return {begin, end};
}

Color other(Color c) {
  return c == White ? Black : White;
}

}  // namespace

// Blends the squashed score with the game result, where 0, 1 and 2 become 0, 0.5 and 1. With
// scoreWeight 0.7, score 0 and result 2 the target is 0.7 * 0.5 + 0.3 * 1 = 0.65.
float targetProbability(const TrainingPosition& position, float scoreWeight) {
  const float fromScore = sigmoid(static_cast<float>(position.score) / network::EvalScale);
  const float fromResult = static_cast<float>(position.result) * 0.5F;
  return scoreWeight * fromScore + (1.0F - scoreWeight) * fromResult;
}

// The order of the sections is fixed: feature weights, feature biases, output weights, output
// biases. Other methods index them by number and checkpoints store them in this order. They point
// at the network's own vectors, which must not be resized meanwhile.
Trainer::Trainer(FloatNetwork& net, TrainingOptions options) : net_(net), options_(options) {
  const auto section = [](std::vector<float>& w, float limit) {
    return Section{&w, std::vector<float>(w.size()), std::vector<float>(w.size()),
                   std::vector<float>(w.size()), limit};
  };
  sections_.push_back(section(net_.featureWeights, kFeatureWeightLimit));
  sections_.push_back(section(net_.featureBias, 2.0F * kFeatureWeightLimit));
  sections_.push_back(section(net_.outputWeights, kOutputWeightLimit));
  sections_.push_back(section(net_.outputBias, 1e6F));
  rowTouched_.assign(kFeatureRows, 0);
}

void Trainer::forwardBackward(std::span<const TrainingPosition* const> batch, std::size_t begin,
                              std::size_t end, std::vector<float>& smallGradients, double& loss) {
  // Divides by the whole batch, not by this thread's share, so that the threads' gradients simply
  // add up to that of the mean loss.
  const float scale = 1.0F / static_cast<float>(batch.size());
  std::array<float, kOutputInputs> acc{};
  float* outputWeightGradients = smallGradients.data();
  float* outputBiasGradients = outputWeightGradients + network::OutputBuckets * kOutputInputs;
  float* featureBiasGradients = outputBiasGradients + network::OutputBuckets;
  for (std::size_t n = begin; n < end; ++n) {
    const TrainingPosition& position = *batch[n];
    // Buffers are indexed by position number, so threads working on disjoint ranges never write
    // the same slots.
    std::uint16_t* features = &batchFeatures_[n * kFeatureSlots];
    const std::array<Color, 2> perspectives = {position.sideToMove, other(position.sideToMove)};
    for (int side = 0; side < 2; ++side) {
      std::array<std::uint16_t, kMaxActiveFeatures> active{};
      const int count = activeFeatures(position, perspectives[side], active);
      batchFeatureCounts_[n * 2 + side] = static_cast<std::uint8_t>(count);
      std::copy_n(active.begin(), count, features + side * kMaxActiveFeatures);
      net_.accumulate(position, perspectives[side], acc.data() + side * network::HiddenSize);
    }
    const int bucket = network::outputBucket(position.pieceCount);
    const float* w = &net_.outputWeights[bucket * kOutputInputs];
    float raw = net_.outputBias[bucket];
    for (int i = 0; i < kOutputInputs; ++i) raw += w[i] * screlu(acc[i]);
    const float predicted = sigmoid(raw);
    const float error = predicted - targetProbability(position, options_.scoreWeight);
    loss += static_cast<double>(error * error);
    // Chain rule through the squared error and the sigmoid, whose slope is p * (1 - p).
    const float rawGradient = 2.0F * error * predicted * (1.0F - predicted) * scale;

    float* wGrad = outputWeightGradients + bucket * kOutputInputs;
    float* hidden = &hiddenGradients_[n * kOutputInputs];
    for (int i = 0; i < kOutputInputs; ++i) {
      const float a = acc[i];
      wGrad[i] += rawGradient * screlu(a);
      // The slope of screlu is 2a strictly between 0 and 1 and zero where it clips. For a = 0.5
      // the factor is 1; at a = 1.2 the unit gets no gradient from this position.
      hidden[i] = (a > 0.0F && a < 1.0F) ? rawGradient * w[i] * 2.0F * a : 0.0F;
    }
    outputBiasGradients[bucket] += rawGradient;
    // Both perspectives use the same feature biases, so the two halves of the hidden gradient are
    // added.
    for (int j = 0; j < network::HiddenSize; ++j)
      featureBiasGradients[j] += hidden[j] + hidden[network::HiddenSize + j];
  }
}

// Every thread walks the whole batch but writes only its own columns, so no two threads touch the
// same float. The gradient must be zero on entry, since the sums are added to what is there.
void Trainer::addFeatureGradients(std::size_t batchSize, int columnBegin, int columnEnd) {
  float* gradient = sections_[0].gradient.data();
  for (std::size_t n = 0; n < batchSize; ++n) {
    for (int side = 0; side < 2; ++side) {
      const float* __restrict hidden = &hiddenGradients_[n * kOutputInputs + side * network::HiddenSize];
      const std::uint16_t* features = &batchFeatures_[n * kFeatureSlots + side * kMaxActiveFeatures];
      for (int i = 0; i < batchFeatureCounts_[n * 2 + side]; ++i) {
        float* __restrict row = gradient + features[i] * network::HiddenSize;
        for (int j = columnBegin; j < columnEnd; ++j) row[j] += hidden[j];
      }
    }
  }
  // A shared row's gradient is the sum of its bucket rows' gradients; summing once per batch is far cheaper
  // than adding every position's gradient twice.
  for (int square = 0; square < network::FeaturesPerBucket; ++square) {
    float* __restrict shared = gradient + sharedRow(square) * network::HiddenSize;
    for (int bucket = 0; bucket < network::InputBuckets; ++bucket) {
      const float* __restrict row =
          gradient + (bucket * network::FeaturesPerBucket + square) * network::HiddenSize;
      for (int j = columnBegin; j < columnEnd; ++j) shared[j] += row[j];
    }
  }
}

// One Adam step on the given rows, limited to the given columns. Weight decay multiplies the
// weight directly and does not pass through the moments. `stepSize` already contains the bias
// correction, so the moments are used raw. A row must be listed once: a second visit would decay
// it and apply its momentum again.
void Trainer::updateRows(Section& s, const std::vector<int>& rows, int rowLength, int columnBegin,
                         int columnEnd, float stepSize, float decay) {
  const float b1 = options_.beta1;
  const float b2 = options_.beta2;
  for (const int row : rows) {
    const std::size_t base = static_cast<std::size_t>(row) * rowLength;
    for (int j = columnBegin; j < columnEnd; ++j) {
      const std::size_t i = base + j;
      const float g = s.gradient[i];
      s.firstMoment[i] = b1 * s.firstMoment[i] + (1.0F - b1) * g;
      s.secondMoment[i] = b2 * s.secondMoment[i] + (1.0F - b2) * g * g;
      float& w = (*s.weights)[i];
      w *= decay;
      w -= stepSize * s.firstMoment[i] / (std::sqrt(s.secondMoment[i]) + options_.epsilon);
      // Clipping comes last, so neither decay nor the step can leave a weight beyond the limit
      // that quantising relies on.
      w = std::clamp(w, -s.limit, s.limit);
      // Clears the gradient for the next batch, which adds to it.
      s.gradient[i] = 0.0F;
    }
  }
}

// Returns the mean loss of the batch as measured before this update. The batch must not be empty,
// as the mean divides by its size.
double Trainer::trainBatch(std::span<const TrainingPosition* const> batch, float learningRate) {
  const std::size_t n = batch.size();
  hiddenGradients_.resize(n * kOutputInputs);
  batchFeatures_.resize(n * kFeatureSlots);
  batchFeatureCounts_.resize(n * 2);
  const int threads = std::max(1, options_.threads);

  std::vector<std::vector<float>> smallGradients(threads, std::vector<float>(kSmallGradientSize));
  std::vector<double> losses(threads);
  runOnThreads(threads, [&](int t) {
    const auto [begin, end] = share(n, t, threads);
    forwardBackward(batch, begin, end, smallGradients[t], losses[t]);
  });

  // Summing in thread order on the calling thread keeps the float result independent of which
  // thread finishes first. The offsets follow the layout set up in forwardBackward.
  std::vector<float>& outputWeightGradient = sections_[2].gradient;
  for (const auto& g : smallGradients) {
    for (std::size_t i = 0; i < outputWeightGradient.size(); ++i) outputWeightGradient[i] += g[i];
    for (int b = 0; b < network::OutputBuckets; ++b)
      sections_[3].gradient[b] += g[outputWeightGradient.size() + b];
    for (int j = 0; j < network::HiddenSize; ++j)
      sections_[1].gradient[j] += g[outputWeightGradient.size() + network::OutputBuckets + j];
  }

  // Lists each feature row used by the batch once, along with its shared row. Rows not listed keep
  // their weights and moments unchanged, without even decay, which spares a pass over the full
  // matrix.
  touchedRows_.clear();
  for (std::size_t p = 0; p < n; ++p) {
    for (int side = 0; side < 2; ++side) {
      const std::uint16_t* features = &batchFeatures_[p * kFeatureSlots + side * kMaxActiveFeatures];
      for (int i = 0; i < batchFeatureCounts_[p * 2 + side]; ++i) {
        for (const int row : {static_cast<int>(features[i]), sharedRow(features[i])}) {
          if (!rowTouched_[row]) {
            rowTouched_[row] = 1;
            touchedRows_.push_back(row);
          }
        }
      }
    }
  }

  // Counted before the correction is computed: at step 0 both powers would be 1 and the division
  // would be 0 / 0.
  ++steps_;
  // Offsets the moments' start at zero. With betas 0.9 and 0.999 the first factor is about 0.0316
  // / 0.1 = 0.316, which makes the first step about learningRate in size.
  const double correction = std::sqrt(1.0 - std::pow(options_.beta2, static_cast<double>(steps_))) /
                            (1.0 - std::pow(options_.beta1, static_cast<double>(steps_)));
  const auto stepSize = static_cast<float>(learningRate * correction);
  const float decay = 1.0F - learningRate * options_.weightDecay;
  runOnThreads(threads, [&](int t) {
    // Columns in blocks of 16 keep each thread's inner loops whole vectors and its rows its own.
    const auto [begin, end] = share(network::HiddenSize, t, threads, 16);
    // No wait is needed between building and applying the gradient, because both stay within this
    // thread's columns.
    addFeatureGradients(n, static_cast<int>(begin), static_cast<int>(end));
    updateRows(sections_[0], touchedRows_, network::HiddenSize, static_cast<int>(begin),
               static_cast<int>(end), stepSize, decay);
  });
  // Resets just the flags that were set, leaving the array all zero for the next batch.
  for (const int row : touchedRows_) rowTouched_[row] = 0;
  // Biases go through as a single row with a decay of 1, so they are not shrunk.
  updateRows(sections_[1], {0}, network::HiddenSize, 0, network::HiddenSize, stepSize, 1.0F);
  std::vector<int> buckets(network::OutputBuckets);
  for (int b = 0; b < network::OutputBuckets; ++b) buckets[b] = b;
  updateRows(sections_[2], buckets, kOutputInputs, 0, kOutputInputs, stepSize, decay);
  updateRows(sections_[3], {0}, network::OutputBuckets, 0, network::OutputBuckets, stepSize, 1.0F);

  double loss = 0;
  for (const double l : losses) loss += l;
  return loss / static_cast<double>(n);
}

// Measures the loss without changing the network; the threads write separate totals, and an empty
// set gives 0.
double Trainer::meanLoss(std::span<const TrainingPosition> positions) const {
  const int threads = std::max(1, options_.threads);
  std::vector<double> losses(threads);
  runOnThreads(threads, [&](int t) {
    const auto [begin, end] = share(positions.size(), t, threads);
    for (std::size_t i = begin; i < end; ++i) {
      const float error =
          sigmoid(net_.rawOutput(positions[i])) - targetProbability(positions[i], options_.scoreWeight);
      losses[t] += static_cast<double>(error * error);
    }
  });
  double loss = 0;
  for (const double l : losses) loss += l;
  return positions.empty() ? 0.0 : loss / static_cast<double>(positions.size());
}

// Writes beside the target and renames at the end, so a failed write throws before an existing
// checkpoint is replaced. The inner block closes the stream before the rename. Numbers are in
// native byte order, and gradients are left out because they are zero between batches.
void Trainer::saveCheckpoint(const std::filesystem::path& path, int epochsDone) const {
  const std::filesystem::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    const auto put = [&out](const void* data, std::size_t bytes) {
      out.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
    };
    const std::uint32_t header[2] = {kCheckpointMagic, static_cast<std::uint32_t>(epochsDone)};
    put(header, sizeof header);
    put(&steps_, sizeof steps_);
    for (const Section& s : sections_) {
      for (const std::vector<float>* v :
           {static_cast<const std::vector<float>*>(s.weights), &s.firstMoment, &s.secondMoment}) {
        put(v->data(), v->size() * sizeof(float));
      }
    }
    if (!out.flush()) throw std::runtime_error("cannot write checkpoint " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

// Reads the fields in the order saveCheckpoint writes them and returns the number of epochs done.
// Lengths come from this trainer's vectors, not from the file, so the network shape must match the
// one saved.
int Trainer::loadCheckpoint(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const auto get = [&in](void* data, std::size_t bytes) {
    in.read(static_cast<char*>(data), static_cast<std::streamsize>(bytes));
  };
  std::uint32_t header[2] = {};
  get(header, sizeof header);
  get(&steps_, sizeof steps_);
  for (Section& s : sections_) {
    for (auto* v : {s.weights, &s.firstMoment, &s.secondMoment}) get(v->data(), v->size() * sizeof(float));
  }
  // A failed read leaves the stream in a failed state, so this one test covers all the reads
  // above.
  if (!in || header[0] != kCheckpointMagic)
    throw std::runtime_error("not a training checkpoint: " + path.string());
  return static_cast<int>(header[1]);
}

}  // namespace trainer
