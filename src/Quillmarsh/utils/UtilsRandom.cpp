#include "Quillmarsh/utils/UtilsRandom.h"

namespace Utils {

std::mt19937_64 freshGenerator() {
  std::random_device entropy;
  std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
  return std::mt19937_64(seed);
}

namespace {
// Seeding costs far more than a draw (the league's roster draws thousands at start): one generator per
// thread, seeded on its first draw, so threads still share nothing.
std::mt19937_64& threadGenerator() {
  thread_local std::mt19937_64 generator = freshGenerator();
  return generator;
}
}  // namespace

std::int32_t getNextInt(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<std::int32_t>(min, max)(threadGenerator());
}

double getNextDouble() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(threadGenerator());
}

double getNextDouble(double max) {
  return getNextDouble() * max;
}

double getNextDouble(double min, double max) {
  return min + (max - min) * getNextDouble();
}

}  // namespace Utils
