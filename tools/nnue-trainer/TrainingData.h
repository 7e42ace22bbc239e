#pragma once
// Loads the generator's shard files ("FEN;score;result" lines) into memory.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "TrainingPosition.h"

namespace trainer {

struct LoadedData {
  std::vector<TrainingPosition> positions;
  std::size_t rejectedLines = 0;  // malformed, or cut short by a generator still writing
  std::size_t files = 0;
};

// Each input is a shard file or a folder whose *.txt files are all read.
LoadedData loadTrainingData(const std::vector<std::filesystem::path>& inputs, int scoreLimit);

}  // namespace trainer
