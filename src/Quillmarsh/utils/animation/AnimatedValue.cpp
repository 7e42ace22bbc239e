/*
 * Computes a tween's value from clock readings whenever it is asked for. startTime, pauseTime and
 * isAnimating form one shared state: playing and pausing shift or freeze it, clearClock empties
 * it, and reading the progress or the value may end the tween.
 */
#include "Quillmarsh/utils/animation/AnimatedValue.h"

#include <algorithm>

#include "Quillmarsh/utils/UtilsTime.h"

void AnimatedValue::animate(float startValue, float endValue, int32_t duration, int32_t delay) {
  minValue = startValue;
  maxValue = endValue;
  durationMillis = duration;
  delayMillis = delay;
  clearClock();
  playAnimation();
}

void AnimatedValue::animate(float endValue, int32_t duration, int32_t delay) {
  // Reads the value first, because the other overload overwrites the ends and the clock it is
  // computed from.
  animate(getCurrentValue(), endValue, duration, delay);
}

void AnimatedValue::playAnimation() {
  if (isAnimating) return;
  const double now = Utils::getUnscaledTimeMillis();
  // Resuming moves the start by the length of the pause: started at 1000, paused at 1100 and
  // resumed at 1500, it becomes 1400, so 100 ms stay elapsed.
  if (!startTime) {
    startTime = now + delayMillis;
  } else if (pauseTime) {
    *startTime += now - *pauseTime;
  }
  pauseTime.reset();
  isAnimating = true;
}

void AnimatedValue::pauseAnimation() {
  if (!isAnimating) return;
  isAnimating = false;
  pauseTime = Utils::getUnscaledTimeMillis();
}

void AnimatedValue::stopAnimation() {
  clearClock();
}

void AnimatedValue::resetValue(float endValue) {
  clearClock();
  minValue = maxValue = endValue;
}

double AnimatedValue::getCurrentTimeMillis() const {
  if (!startTime) return 0;
  const double now = pauseTime ? *pauseTime : Utils::getUnscaledTimeMillis();
  return std::clamp(now - *startTime, 0.0, static_cast<double>(std::max(durationMillis, 0)));
}

float AnimatedValue::getCurrentProgress() {
  const double t = getCurrentTimeMillis();
  // A duration of 0 or below skips the division and reads as finished, even during a delay.
  if (durationMillis > 0 && t < durationMillis) return static_cast<float>(t / durationMillis);
  if (isAnimating) {
    isAnimating = false;
    pauseTime = Utils::getUnscaledTimeMillis();
  }
  return 1;
}

float AnimatedValue::getCurrentValue() {
  return minValue + getCurrentProgress() * (maxValue - minValue);
}

void AnimatedValue::clearClock() {
  startTime.reset();
  pauseTime.reset();
  isAnimating = false;
}
