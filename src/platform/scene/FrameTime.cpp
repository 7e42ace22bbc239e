/*
 * Advances the frame clock: beginFrame turns real seconds into scaled game time and feeds an
 * accumulator, which takeFixedSteps then drains in whole steps, leaving the remainder for later
 * frames.
 */
#include "platform/scene/FrameTime.h"

#include <algorithm>

namespace platform {

void FrameTime::setTargetFrameRate(int rate) {
  if (rate > 0) targetFrameRate_ = std::min(rate, kMaximumFrameRate);
}

void FrameTime::beginFrame(double realSeconds, double idleSeconds) {
  ++frameCount_;
  unscaledDeltaTime_ = std::max(0.0, realSeconds);
  unscaledTime_ += unscaledDeltaTime_;
  const double idle = std::clamp(idleSeconds, 0.0, unscaledDeltaTime_);
  // Take 2 s at scale 1, of which 1.5 s idle: the busy 0.5 s is cut to 1/3 s, deltaTime_ becomes
  // about 1.833 s, and an empty accumulator then yields 16 fixed steps.
  const double busy = std::min(unscaledDeltaTime_ - idle, kMaximumDeltaTime) * timeScale_;
  deltaTime_ = busy + idle * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += busy;
}

int FrameTime::takeFixedSteps() {
  // A small tolerance keeps 0.02 s frames at exactly one step despite rounding.
  constexpr double kTolerance = 1e-9;
  int steps = 0;
  while (fixedAccumulator_ + kTolerance >= kFixedDeltaTime) {
    fixedAccumulator_ -= kFixedDeltaTime;
    ++steps;
  }
  return steps;
}

}  // namespace platform
