/*
 * Expands the given files and folders into one flat list, then reads each file line by line
 * through parseTrainingLine into a single vector of positions. Lines that fail to parse are only
 * counted, while a missing input or an unreadable file throws and ends the load.
 */
#include "TrainingData.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace trainer {

namespace {

std::vector<std::filesystem::path> shardFiles(const std::vector<std::filesystem::path>& inputs) {
  std::vector<std::filesystem::path> files;
  for (const auto& input : inputs) {
    if (std::filesystem::is_directory(input)) {
      std::vector<std::filesystem::path> inFolder;
      for (const auto& entry : std::filesystem::directory_iterator(input)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") inFolder.push_back(entry.path());
      }
      // Directory iteration has no defined order. Sorting makes the loaded order repeatable, which
      // the seeded shuffle in main needs to give the same split again.
      std::sort(inFolder.begin(), inFolder.end());
      files.insert(files.end(), inFolder.begin(), inFolder.end());
    } else if (std::filesystem::is_regular_file(input)) {
      files.push_back(input);
    } else {
      throw std::runtime_error("no training data at " + input.string());
    }
  }
  return files;
}

}  // namespace

LoadedData loadTrainingData(const std::vector<std::filesystem::path>& inputs, int scoreLimit) {
  LoadedData data;
  for (const auto& file : shardFiles(inputs)) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    ++data.files;
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      // A last line without its newline may be cut inside its result ("0.5" read as "0").
      const bool complete = !in.eof();
      // An unterminated last line counts as rejected even when it parses.
      if (auto position = parseTrainingLine(line, scoreLimit); position && complete) {
        data.positions.push_back(*position);
      } else {
        ++data.rejectedLines;
      }
    }
  }
  return data;
}

}  // namespace trainer
