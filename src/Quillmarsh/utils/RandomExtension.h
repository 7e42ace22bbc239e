#pragma once

#include <random>
#include <stdexcept>
#include <vector>

namespace RandomExtension {

// sampleSize distinct elements of source in random order; the size is checked at the call.
template <class T>
std::vector<T> Sample(const std::vector<T>& source, int sampleSize) {
  if (sampleSize < 0 || static_cast<size_t>(sampleSize) > source.size())
    throw std::out_of_range("sampleSize");
  std::vector<T> pool = source;
  std::vector<T> sample;
  std::mt19937 generator(std::random_device{}());
  for (int i = 0; i < sampleSize; ++i) {
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    const size_t at = pick(generator);
    sample.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return sample;
}

}  // namespace RandomExtension
