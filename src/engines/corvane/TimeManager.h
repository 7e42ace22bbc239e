#pragma once

#include <chrono>
#include <cstdint>

namespace corvane {

// How long one search may run: a fixed move time, or a share of the clock.
class TimeManager {
 public:
  using Clock = std::chrono::steady_clock;

  void startFixed(int moveTimeMs);
  void startClock(int remainingMs, int incrementMs, int movesToGo);
  void startUnlimited();
  // Shortens the budget just started (a weakened engine thinks less).
  void scale(double factor);

  std::int64_t elapsedMs() const;
  // Whether a new iteration is worth starting; `instability` grows with changes of the best move.
  bool shouldStopIterating(double instability) const;
  bool mustStopNow() const { return limited_ && elapsedMs() >= maximumMs_; }

 private:
  Clock::time_point start_ = Clock::now();
  bool limited_ = false;
  bool fixed_ = false;
  std::int64_t optimumMs_ = 0;
  std::int64_t maximumMs_ = 0;
};

}  // namespace corvane
