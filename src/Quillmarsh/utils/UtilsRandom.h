#pragma once

#include <random>

// Random draws: each call seeds a fresh generator, so threads share nothing.
namespace Utils {

// A uniform integer in min..max, both included (min <= max).
inline int getNextInt(int min, int max) {
  std::mt19937 generator(std::random_device{}());
  return std::uniform_int_distribution<int>(min, max)(generator);
}

// A uniform double in [0, 1).
inline double getNextDouble() {
  std::mt19937_64 generator(std::random_device{}());
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace Utils
