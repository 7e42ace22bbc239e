#pragma once

#include <cstdint>

// A millisecond stopwatch with a delay, on the UTC millisecond clock of Utils. A timer never started (or
// reset) counts 0 elapsed; the running flag is informative only and never freezes the elapsed time.
class QmTimer {
 public:
  explicit QmTimer(std::int32_t delay) : _delay(delay) {}

  // Starts now; a positive delayMs replaces the delay.
  void start(std::int32_t delayMs);
  void reset();
  bool isRunning() const { return _running; }
  std::int32_t getElapsed() const;
  std::int32_t getElapsedSince(std::int64_t timeMs) const;
  bool isDelayDone() const { return getElapsed() >= _delay; }
  // Whether delayMs has passed at nowMs (the current clock value when nowMs is 0).
  bool isDelayDone(std::int64_t delayMs, std::int64_t nowMs) const;
  QmTimer copy() const { return *this; }
  std::int32_t getDelay() const { return _delay; }

  static std::int64_t now();

 private:
  std::int32_t _delay;
  std::int64_t _last = 0;
  bool _running = false;
};
