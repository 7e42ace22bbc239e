#pragma once

#include <functional>

#include "Quillmarsh/utils/animation/RoutineSlot.h"
#include "Quillmarsh/utils/fps/IFpsContext.h"
#include "platform/scene/Component.h"

// Moves one float to a target over a duration, in steps of its own rate run on a host component and
// timed on the runtime's unscaled clock. A run calls onAnimateStart one frame after it was asked for,
// onAnimate at each step (the last two at the target) and onAnimateEnd; on an inactive host a change
// jumps at once. A step rate of 0 or below steps once a frame. The host must outlive the animator.
// It answers its rate as a frame-rate request but never registers itself: its users do.
class QmAnimatedValue : public IFpsContext {
 public:
  std::function<void()> onAnimateStart;
  std::function<void()> onAnimate;
  std::function<void()> onAnimateEnd;

  QmAnimatedValue(platform::Component& script, float value, std::function<void()> onAnimate,
                  float animationDurationMs, float fps);

  // Ends the run under way; animated on an active host (the run calls back, notify is not consulted),
  // else a jump that calls start, step and end when notify is set.
  void setValue(float value, bool animate, bool notify);
  void setBoolValue(bool value, bool animate, bool notify) { setValue(value ? 1.0f : 0.0f, animate, notify); }
  // Ends the run and jumps to the target.
  void stopAnimating(bool notify) { setValue(targetValue_, false, notify); }

  float getTargetValue() const { return targetValue_; }
  float getCurrentValue() const { return currentValue_; }
  float getAnimationProgress() const { return animationProgress_; }
  bool getBoolTargetValue() const { return targetValue_ == 1; }
  bool isAnimating() const { return run_.running(); }

  // These act on the next run.
  void setAnimationFps(float fps) { fps_ = fps; }
  float getAnimationFps() const { return fps_; }
  void setAnimationDuration(float animationDurationMs) { animationDurationMs_ = animationDurationMs; }
  float getAnimationDuration() const { return animationDurationMs_; }
  void setLooping(bool loop) { loop_ = loop; }
  bool isLooping() const { return loop_; }

  int GetFps() override { return static_cast<int>(fps_); }

 private:
  platform::Routine run(RoutineSlot::Token token);
  // By value: a callback may replace the animator, or the callback itself, while it runs.
  static void call(std::function<void()> callback) {
    if (callback) callback();
  }

  platform::Component* script_;
  RoutineSlot run_;
  float targetValue_;
  float currentValue_;
  float animationProgress_ = 0;
  float fps_;
  float animationDurationMs_;
  bool loop_ = false;
};
