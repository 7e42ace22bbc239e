#pragma once

#include <cstdint>

namespace platform {

// The clock of the frame loop, read by game code through Runtime::time(). Times are in seconds.
class FrameTime {
 public:
  static constexpr double kFixedDeltaTime = 1.0 / 50.0;
  // A stall longer than this (a debugger, a slow disk) counts as this much game time, so the fixed step
  // does not try to catch up for ever.
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
  static constexpr int kDefaultFrameRate = 30;
  static constexpr int kMaximumFrameRate = 120;

  uint64_t frameCount() const { return frameCount_; }
  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game time since the start: the sum of scaled deltas.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedDeltaTime() const { return kFixedDeltaTime; }

  double timeScale() const { return timeScale_; }
  // 0 freezes game time (pauses); negative values count as 0.
  void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }

  int targetFrameRate() const { return targetFrameRate_; }
  // Rates above the maximum are held at it; 0 or below leaves the rate unchanged.
  void setTargetFrameRate(int rate);

  // Called by the frame loop at the start of each frame with the real time that passed, of which
  // idleSeconds the loop spent waiting because nothing happened: that wait is game time like any other but
  // no stall, so it is not cut to kMaximumDeltaTime, and it owes no fixed steps (nothing moved meanwhile).
  void beginFrame(double realSeconds, double idleSeconds = 0);
  // Number of fixed steps this frame owes, taken from the accumulated game time.
  int takeFixedSteps();

 private:
  uint64_t frameCount_ = 0;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double timeScale_ = 1;
  double fixedAccumulator_ = 0;
  int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace platform
