#pragma once

#include <cstdint>
#include <optional>

// A tween of one float that nothing drives: its users read the value each frame. Times are readings of
// the runtime's unscaled clock (Utils::getUnscaledTimeMillis). The end is noticed by a reader: the first
// read of the progress at or after the end stops the tween. Main-thread use.
class AnimatedValue {
 public:
  static constexpr int32_t kDefaultDurationMillis = 300;

  float minValue = 0;
  float maxValue = 1;
  int32_t delayMillis = 0;
  int32_t durationMillis = kDefaultDurationMillis;
  // The clock time at which the tween starts moving, and that of a pause; none without a clock.
  std::optional<double> startTime;
  std::optional<double> pauseTime;
  bool isAnimating = false;

  // Sets both ends, the duration and the delay, clears the clock and plays. No default arguments: with
  // them animate(0, 1) would pick the retargeting form.
  void animate(float startValue, float endValue, int32_t durationMillis, int32_t delayMillis);
  void animate(float startValue, float endValue) { animate(startValue, endValue, kDefaultDurationMillis, 0); }
  // Retargets from the value shown.
  void animate(float endValue, int32_t durationMillis, int32_t delayMillis);
  void animate(float endValue) { animate(endValue, kDefaultDurationMillis, 0); }
  // Starts, or resumes a pause keeping the elapsed time; nothing while playing.
  void playAnimation();
  void pauseAnimation();
  // Clears the clock: the value reads the start value.
  void stopAnimation();
  // A jump to endValue without animation.
  void resetValue(float endValue);

  bool isAnimationRunning() const { return isAnimating; }
  // Milliseconds since the start, held during a pause and clamped to 0..durationMillis; 0 without a clock.
  double getCurrentTimeMillis() const;
  float getCurrentProgress();
  float getCurrentValue();

 private:
  void clearClock();
};
