#include "engines/corvane/TimeManager.h"

#include <algorithm>

namespace corvane {

namespace {
// Time lost between the engine's answer and the clock stopping (pipes, the game's own handling).
constexpr std::int64_t MoveOverheadMs = 30;
}  // namespace

void TimeManager::startFixed(int moveTimeMs) {
  start_ = Clock::now();
  limited_ = fixed_ = true;
  maximumMs_ = optimumMs_ =
      std::max<std::int64_t>(1, moveTimeMs - std::min<std::int64_t>(MoveOverheadMs, moveTimeMs / 10));
}

void TimeManager::startClock(int remainingMs, int incrementMs, int movesToGo) {
  start_ = Clock::now();
  limited_ = true;
  fixed_ = false;
  const std::int64_t usable = std::max<std::int64_t>(1, std::int64_t(remainingMs) - MoveOverheadMs);
  const std::int64_t moves = movesToGo > 0 ? std::min(movesToGo, 40) : 30;
  optimumMs_ = usable / moves + std::int64_t(incrementMs) * 3 / 4;
  // Never more than a fraction of what is left, so a long think cannot lose on time.
  maximumMs_ = std::min(usable * 8 / 10, optimumMs_ * 5);
  optimumMs_ = std::min(optimumMs_, maximumMs_);
  maximumMs_ = std::max<std::int64_t>(1, maximumMs_);
}

void TimeManager::startUnlimited() {
  start_ = Clock::now();
  limited_ = fixed_ = false;
}

void TimeManager::scale(double factor) {
  optimumMs_ = std::max<std::int64_t>(1, std::int64_t(double(optimumMs_) * factor));
  maximumMs_ = std::max<std::int64_t>(1, std::int64_t(double(maximumMs_) * factor));
}

std::int64_t TimeManager::elapsedMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
}

bool TimeManager::shouldStopIterating(double instability) const {
  if (!limited_) return false;
  if (fixed_) return elapsedMs() >= maximumMs_;
  // An iteration takes about as long as all before it, so start one only with time for it.
  return double(elapsedMs()) > double(optimumMs_) * 0.55 * instability;
}

}  // namespace corvane
