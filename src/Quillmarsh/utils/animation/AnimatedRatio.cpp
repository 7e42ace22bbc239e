/*
 * Runs a timed change of one value as a coroutine that sleeps between steps. setValue either jumps
 * or starts a run; each step goes through update_frame, which moves the value and then tells the
 * callbacks. After each step the run checks its token and quits if it is no longer current, since
 * a callback may have stopped or restarted the animation.
 */
#include "Quillmarsh/utils/animation/AnimatedRatio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

AnimatedRatio::AnimatedRatio(const AnimatedRatio& other)
    : Clonable(other),
      animationDurationSecs(other.animationDurationSecs),
      startValue(other.startValue),
      endValue(other.endValue),
      currentValue(other.currentValue) {}

void AnimatedRatio::setValue(float value, bool animate, bool notify, std::optional<float> seconds) {
  const bool active = gameObject().activeInHierarchy();
  progress = 0;
  endValue = 0;
  if (active && animate) {
    // Starts from the value reached so far, so a new target set during a run continues without a
    // jump, over the full duration.
    startValue = currentValue;
    endValue = value;
    startAnimation(seconds.value_or(animationDurationSecs));
    return;
  }
  // A run under way keeps stepping, now between two equal ends, and ends as usual.
  startValue = endValue = currentValue = value;
  if (!notify) return;
  call(onAnimationFirstUpdate);
  call(onAnimationUpdate);
  call(onAnimationLastUpdate);
}

void AnimatedRatio::setBoolValue(bool value, bool animate, bool notify, std::optional<float> seconds) {
  setValue(value ? 1.0f : 0.0f, animate, notify, seconds);
}

void AnimatedRatio::rampValue(float from, float to, std::optional<float> seconds) {
  // Placed silently first, because an animated run starts from currentValue.
  setValue(from, false, false);
  setValue(to, true, true, seconds);
}

void AnimatedRatio::stopAnimation(bool reset) {
  animationRunning = false;
  if (reset) resetAnimation();
  stepper_.stop();
  // Called last, so that a run started by the callback is not stopped by the lines above. It is
  // called even when nothing was running.
  call(onAnimationFinished);
}

void AnimatedRatio::resetAnimation() {
  progress = 0;
  endValue = 0;
}

AnimatedRatio& AnimatedRatio::addRatio(platform::GameObject& parent, std::string_view name) {
  if (platform::GameObject* child = Utils::findByName(&parent, name)) {
    if (auto* ratio = child->getComponent<AnimatedRatio>()) return *ratio;
  }
  return parent.addChild(std::string(name)).addComponent<AnimatedRatio>();
}

void AnimatedRatio::onDisabled() {
  // Unlike stopAnimation, this calls no onAnimationFinished; the value stays where the last step
  // left it.
  stepper_.stop();
  animationRunning = false;
}

void AnimatedRatio::startAnimation(float seconds) {
  // An explicit duration is kept and becomes the default for later calls that give none.
  animationDurationSecs = seconds;
  progress = 0;
  animationRunning = true;
  stepper_.start(*this,
                 [this, seconds](RoutineSlot::Token token) { return stepper(seconds, std::move(token)); });
}

double AnimatedRatio::framePeriod() {
  platform::Runtime* runtime = platform::Runtime::currentOrNull();
  const int rate = runtime ? runtime->time().targetFrameRate() : 0;
  return 1.0 / (rate > 0 ? rate : platform::FrameTime::kDefaultFrameRate);
}

platform::Routine AnimatedRatio::stepper(float seconds, RoutineSlot::Token token) {
  const double first = framePeriod();
  update_frame(0);
  if (!RoutineSlot::current(token)) co_return;
  co_await platform::waitRealSeconds(first);
  // Read again: the first-update callback may have raised the rate for this run.
  const double frame = framePeriod();
  // The tolerance keeps float durations such as 0.15 s from gaining a step (18.000001 at 120 per second);
  // a run takes at least one step, so that it reaches its target.
  const int steps = std::max(1, static_cast<int>(std::ceil(seconds / frame - 1e-4)));
  for (int i = 1; i <= steps; ++i) {
    // The last step divides steps by itself and gives exactly 1, which triggers the last update.
    // At 0.3 s and 60 per second there are 18 steps of 1/18.
    update_frame(static_cast<float>(i) / static_cast<float>(steps));
    if (!RoutineSlot::current(token)) co_return;
    co_await platform::waitRealSeconds(frame);
  }
  animationRunning = false;
  stepper_.release();
  call(onAnimationFinished);
}

void AnimatedRatio::update_frame(float ratio) {
  if (!animationRunning) return;
  const float before = progress;
  // Stored before the callbacks, so that they read the new state. Ratio 0 leaves it at 0, so the
  // test on before passes again at the first step.
  progress = ratio;
  currentValue = startValue + (endValue - startValue) * ratio;
  if (before == 0) call(onAnimationFirstUpdate);
  call(onAnimationUpdate);
  if (ratio >= 1) {
    call(onAnimationLastUpdate);
    animationRunning = false;
  }
}
