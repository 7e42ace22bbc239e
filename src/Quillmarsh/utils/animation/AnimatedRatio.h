#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "Quillmarsh/utils/animation/RoutineSlot.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// Moves one float from its current value to a target in equal ratio steps, one per frame period of the
// app's target frame rate, waiting in real time. Each animated quantity has its own child object
// (addRatio). A run of n steps calls onAnimationFirstUpdate at ratio 0 and at the first step,
// onAnimationUpdate n + 1 times, onAnimationLastUpdate at ratio 1 and onAnimationFinished one frame
// period later. Main-thread use.
class AnimatedRatio : public platform::Clonable<AnimatedRatio> {
 public:
  float animationDurationSecs = 0.3f;
  float progress = 0;
  float startValue = 0;
  float endValue = 0;
  float currentValue = 0;
  bool animationRunning = false;
  // Assigned by the users when they start; a copy made from a template gets none.
  std::function<void()> onAnimationFirstUpdate;
  std::function<void()> onAnimationUpdate;
  std::function<void()> onAnimationLastUpdate;
  std::function<void()> onAnimationFinished;

  AnimatedRatio() = default;
  AnimatedRatio(const AnimatedRatio& other);

  // Animated when asked and the object is active in the scene, else at once (with the first, update and
  // last callbacks when notify is set). Without a duration, animationDurationSecs is used.
  void setValue(float value, bool animate, bool notify, std::optional<float> animationDurationSecs = {});
  void setBoolValue(bool value, bool animate, bool notify, std::optional<float> animationDurationSecs = {});
  // Plays from startValue to endValue.
  void rampValue(float startValue, float endValue, std::optional<float> animationDurationSecs = {});
  // Calls onAnimationFinished once and ends the run under way; with reset, the progress and the target
  // read 0 (the shown value stays).
  void stopAnimation(bool reset);
  void resetAnimation();

  bool isAnimationRunning() const { return animationRunning; }
  float getTargetValue() const { return endValue; }
  float getCurrentValue() const { return currentValue; }
  float getProgress() const { return progress; }
  bool getBoolTargetValue() const { return endValue >= 1; }

  // The ratio on parent's direct child named name, or a new child of that name carrying a new one.
  static AnimatedRatio& addRatio(platform::GameObject& parent, std::string_view name);

 protected:
  void onDisabled() override;

 private:
  void startAnimation(float seconds);
  platform::Routine stepper(float seconds, RoutineSlot::Token token);
  void update_frame(float ratio);
  // One frame period of the target frame rate; the default rate stands in for one of 0 or below.
  static double framePeriod();
  // By value: a callback may replace the animator, or the callback itself, while it runs.
  static void call(std::function<void()> callback) {
    if (callback) callback();
  }

  RoutineSlot stepper_;
};
