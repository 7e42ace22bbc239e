#pragma once

// The damaged forms of a sound file that each reader of a resource or data file is tested with: cut at
// half its length, emptied, and one byte inverted at a place drawn from a fixed seed, so every run
// damages the same byte.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

struct DamagedCopy {
  const char* name;
  std::string bytes;
};

inline std::vector<DamagedCopy> damagedCopies(const std::string& sound, std::uint32_t seed = 11) {
  std::string flipped = sound;
  if (!flipped.empty()) {
    std::mt19937 random(seed);  // the standard fixes its sequence, unlike the distributions'
    const std::size_t at = random() % flipped.size();
    flipped[at] = static_cast<char>(~static_cast<unsigned char>(flipped[at]));
  }
  return {{"truncated", sound.substr(0, sound.size() / 2)}, {"empty", ""}, {"byte-flipped", flipped}};
}

}  // namespace testsupport
