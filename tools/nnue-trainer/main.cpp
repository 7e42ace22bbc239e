// nnue-trainer: trains the engine's network on the generator's positions and writes the weights file.
//
//   nnue-trainer --data <shard file or folder>... --out <net.nnue> [--checkpoint <file>] [--resume]
//                [--epochs 40] [--batch 16384] [--lr 0.001] [--final-lr 0.00003] [--score-weight 0.75]
//                [--weight-decay 0] [--threads 6] [--validation 0.01] [--seed 1] [--score-limit 4000]
//
// After each epoch it reports the training and validation loss, saves the checkpoint, and writes the
// quantised network to --out whenever the validation loss is the best so far.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "Quantise.h"
#include "Trainer.h"
#include "TrainingData.h"

namespace {

struct Options {
  std::vector<std::filesystem::path> data;
  std::filesystem::path out;
  std::filesystem::path checkpoint;
  bool resume = false;
  int epochs = 40;
  std::size_t batch = 16384;
  float learningRate = 0.001F;
  float finalLearningRate = 0.00003F;
  double validationShare = 0.01;
  std::uint64_t seed = 1;
  int scoreLimit = 4000;
  trainer::TrainingOptions training;
};

// Exits with status 2, while failures during loading or training make main return 1. As it never
// returns, callers need no code after it.
[[noreturn]] void usage(const std::string& problem) {
  std::cerr
      << "nnue-trainer: " << problem << "\n"
      << "usage: nnue-trainer --data PATH... --out NET [--checkpoint FILE] [--resume] [--epochs N]\n"
         "       [--batch N] [--lr X] [--final-lr X] [--score-weight X] [--weight-decay X] [--threads N]\n"
         "       [--validation X] [--seed N] [--score-limit CP]\n";
  std::exit(2);
}

Options parseOptions(int argc, char** argv) {
  Options o;
  // The command line tool defaults to 6 threads, replacing the 1 that TrainingOptions starts with.
  o.training.threads = 6;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and moves i past it, so the loop doesn't read the value as an
    // option. The argument may begin with a dash, unlike the second and later paths after --data.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--data") {
        o.data.emplace_back(value());
        while (i + 1 < argc && argv[i + 1][0] != '-') o.data.emplace_back(argv[++i]);
      } else if (arg == "--out") {
        o.out = value();
      } else if (arg == "--checkpoint") {
        o.checkpoint = value();
      } else if (arg == "--resume") {
        o.resume = true;
      } else if (arg == "--epochs") {
        o.epochs = std::stoi(value());
      } else if (arg == "--batch") {
        o.batch = std::stoul(value());
      } else if (arg == "--lr") {
        o.learningRate = std::stof(value());
      } else if (arg == "--final-lr") {
        o.finalLearningRate = std::stof(value());
      } else if (arg == "--score-weight") {
        o.training.scoreWeight = std::stof(value());
      } else if (arg == "--weight-decay") {
        o.training.weightDecay = std::stof(value());
      } else if (arg == "--threads") {
        o.training.threads = std::stoi(value());
      } else if (arg == "--validation") {
        o.validationShare = std::stod(value());
      } else if (arg == "--seed") {
        o.seed = std::stoull(value());
      } else if (arg == "--score-limit") {
        o.scoreLimit = std::stoi(value());
      } else {
        usage("unknown option " + arg);
      }
    } catch (const std::logic_error&) {
      // The std::sto... functions throw invalid_argument or out_of_range, both of them
      // logic_errors, so text that isn't a number and values too large for the type end here.
      usage("bad value for " + arg);
    }
  }
  if (o.data.empty() || o.out.empty()) usage("--data and --out are required");
  if (o.resume && o.checkpoint.empty()) usage("--resume needs --checkpoint");
  if (o.batch == 0 || o.epochs <= 0 || o.training.threads <= 0)
    usage("batch, epochs and threads must be positive");
  return o;
}

// Cosine decay from the first rate to the final one over all epochs.
float learningRateAt(const Options& o, int epoch) {
  // With the defaults, epoch 0 gets 0.001, epoch 20 gets the midpoint 0.000515, and the last one,
  // epoch 39, about 0.0000315. The final rate itself would only be reached at epoch 40. The curve
  // depends on o.epochs, so resuming with another --epochs changes the rate of the remaining
  // epochs.
  const double progress = static_cast<double>(epoch) / o.epochs;
  return static_cast<float>(o.finalLearningRate + 0.5 * (o.learningRate - o.finalLearningRate) *
                                                      (1.0 + std::cos(std::numbers::pi * progress)));
}

// Writes to a sibling file and renames it over the target, so a failed write throws before the
// previous network is replaced.
void writeNetwork(const trainer::FloatNetwork& net, const std::filesystem::path& path) {
  const std::filesystem::path partial = path.string() + ".partial";
  {
    // The enclosing block closes the stream before the rename below.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    trainer::quantise(net)->write(out);
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parseOptions(argc, argv);
  try {
    auto loaded = trainer::loadTrainingData(o.data, o.scoreLimit);
    // The validation span and the training pointers refer into this vector, so after the shuffle
    // it must not be resized or reordered.
    std::vector<trainer::TrainingPosition>& positions = loaded.positions;
    std::mt19937_64 rng(o.seed);
    // Shuffled before the split so that validation is a random sample rather than the end of the
    // last shard. The same data and seed give the same split, which keeps validation positions out
    // of training after a resume.
    std::shuffle(positions.begin(), positions.end(), rng);
    // Rounds down: at a share of 0.01, 1050 positions give 10 for validation and 50 give none.
    const auto validationSize =
        static_cast<std::size_t>(static_cast<double>(positions.size()) * o.validationShare);
    const std::span<const trainer::TrainingPosition> validation(
        positions.data() + positions.size() - validationSize, validationSize);
    // Pointers let each epoch reorder the training set without moving the positions or disturbing
    // the validation tail.
    std::vector<const trainer::TrainingPosition*> training;
    for (std::size_t i = 0; i + validationSize < positions.size(); ++i) training.push_back(&positions[i]);
    std::printf("data: %zu positions from %zu files (%zu lines rejected), %zu for validation\n",
                positions.size(), loaded.files, loaded.rejectedLines, validationSize);
    if (training.empty()) throw std::runtime_error("no training positions");

    trainer::FloatNetwork net = trainer::FloatNetwork::randomlyInitialised(o.seed);
    // The trainer keeps a reference to net and trains it in place, so net must outlive it, and
    // writeNetwork below sees the current weights.
    trainer::Trainer t(net, o.training);
    int firstEpoch = 0;
    // With --resume but no checkpoint on disk yet, training starts from the beginning, so the same
    // command works for first and later runs.
    if (o.resume && std::filesystem::exists(o.checkpoint)) {
      firstEpoch = t.loadCheckpoint(o.checkpoint);
      std::printf("resumed after epoch %d\n", firstEpoch);
    }
    // The bar for the first write is the loss of the starting weights, whether random or loaded
    // from the checkpoint.
    double bestValidation = t.meanLoss(validation);
    std::printf("start: validation loss %.6f\n", bestValidation);
    std::fflush(stdout);
    for (int epoch = firstEpoch; epoch < o.epochs; ++epoch) {
      const auto started = std::chrono::steady_clock::now();
      const float lr = learningRateAt(o, epoch);
      std::shuffle(training.begin(), training.end(), rng);
      double lossSum = 0;
      std::size_t batches = 0;
      for (std::size_t at = 0; at < training.size(); at += o.batch) {
        // The last batch may be short: 40000 positions in batches of 16384 give 16384, 16384 and
        // 7232.
        const std::size_t size = std::min(o.batch, training.size() - at);
        // Each batch's loss is taken before its own step, so the reported training loss averages
        // over weights that change during the epoch. A short last batch weighs as much as a full
        // one.
        lossSum += t.trainBatch(std::span(training.data() + at, size), lr);
        ++batches;
      }
      const double validationLoss = t.meanLoss(validation);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      // Without validation positions there is nothing to compare, so each epoch counts as best and
      // the file ends up holding the latest network.
      const bool best = validationLoss < bestValidation || validation.empty();
      std::printf("epoch %d lr %.6f train %.6f validation %.6f %.0f pos/s%s\n", epoch + 1,
                  static_cast<double>(lr), lossSum / static_cast<double>(batches), validationLoss,
                  static_cast<double>(training.size()) / seconds, best ? " (best, written)" : "");
      std::fflush(stdout);
      // Saved whether or not the epoch was the best. The stored value is the number of epochs
      // done, which is also the zero-based index of the next one, so loadCheckpoint's result can
      // start the loop directly.
      if (!o.checkpoint.empty()) t.saveCheckpoint(o.checkpoint, epoch + 1);
      if (best) {
        bestValidation = validationLoss;
        writeNetwork(net, o.out);
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "nnue-trainer: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
