#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

// Random draws. Each thread draws from a generator of its own, so threads need no lock and no state is
// shared.
namespace Utils {

// A generator seeded afresh by the system's entropy source.
std::mt19937_64 freshGenerator();

// Uniform in min..max, both ends included; min when max < min.
std::int32_t getNextInt(std::int32_t min, std::int32_t max);
// Uniform in [0, 1).
double getNextDouble();
double getNextDouble(double max);
double getNextDouble(double min, double max);

// An element at a uniform index; an empty list is a programming error.
template <typename T>
const T& getRandomValue(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("getRandomValue of an empty list");
  return list[static_cast<std::size_t>(getNextInt(0, static_cast<std::int32_t>(list.size()) - 1))];
}
template <typename T, std::size_t N>
const T& getRandomValue(const std::array<T, N>& array) {
  static_assert(N > 0, "getRandomValue of an empty array");
  return array[static_cast<std::size_t>(getNextInt(0, static_cast<std::int32_t>(N) - 1))];
}

// Shuffles in place with one new generator, swapping from the end down.
template <typename T>
void Shuffle(std::vector<T>& list) {
  std::mt19937_64 generator = freshGenerator();
  for (std::size_t n = list.size(); n >= 2; --n) {
    std::uniform_int_distribution<std::size_t> index(0, n - 1);
    std::swap(list[index(generator)], list[n - 1]);
  }
}

}  // namespace Utils
