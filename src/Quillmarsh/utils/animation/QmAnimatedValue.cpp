/*
 * Runs a float's animation as a coroutine on the host component. setValue either jumps or hands
 * run() to the slot, and run() then writes the current value and progress before each step
 * callback. A callback may start another run or destroy the animator, so run() tests its token
 * before it touches a member again.
 */
#include "Quillmarsh/utils/animation/QmAnimatedValue.h"

#include <algorithm>
#include <utility>

#include "Quillmarsh/utils/UtilsTime.h"
#include "Quillmarsh/utils/animation/StepWait.h"
#include "platform/scene/GameObject.h"

QmAnimatedValue::QmAnimatedValue(platform::Component& script, float value,
                                 std::function<void()> onAnimateStep, float animationDurationMs, float fps)
    : onAnimate(std::move(onAnimateStep)),
      script_(&script),
      targetValue_(value),
      currentValue_(value),
      fps_(fps),
      animationDurationMs_(animationDurationMs) {}

void QmAnimatedValue::setValue(float value, bool animate, bool notify) {
  const bool wanted = animate && script_->gameObject().activeInHierarchy();
  animationProgress_ = 0;
  run_.stop();
  targetValue_ = value;
  if (wanted) {
    run_.start(*script_, [this](RoutineSlot::Token token) { return run(std::move(token)); });
    return;
  }
  currentValue_ = value;
  if (!notify) return;
  call(onAnimateStart);
  call(onAnimate);
  call(onAnimateEnd);
}

// Each step shows the time measured before the preceding wait, so the first two steps show (nearly) the
// start and the last two the target.
platform::Routine QmAnimatedValue::run(RoutineSlot::Token token) {
  co_await platform::nextFrame();
  call(onAnimateStart);
  if (!RoutineSlot::current(token)) co_return;
  const double startedAt = Utils::getUnscaledTimeMillis();
  double time = 0;
  const float initial = currentValue_;
  // With 300 ms and a step every 100 ms, the loop shows about 0, 0, 100, 200 and 300 ms.
  for (;;) {
    // With a duration of 0 or below, the single pass shows progress 0 and the target follows after
    // the loop.
    const float progress =
        animationDurationMs_ > 0 ? static_cast<float>(std::min(1.0, time / animationDurationMs_)) : 0.0f;
    currentValue_ = initial + progress * (targetValue_ - initial);
    animationProgress_ = progress;
    call(onAnimate);
    if (!RoutineSlot::current(token)) co_return;
    if (time >= animationDurationMs_) break;
    time = Utils::getUnscaledTimeMillis() - startedAt;
    co_await waitStep(fps_, true);
  }
  currentValue_ = targetValue_;
  call(onAnimate);
  if (!RoutineSlot::current(token)) co_return;
  call(onAnimateEnd);
  if (!RoutineSlot::current(token)) co_return;
  // Released before looping, so that the stop() inside setValue does not end the routine still
  // executing here.
  run_.release();
  if (loop_) {
    currentValue_ = initial;
    // Notifies because a host that has become inactive turns this restart into a jump.
    setValue(targetValue_, true, true);
  }
}
