/*
 * Runs the step loop that derived animations fill in with step().
 */
#include "UI/Animated/LoopingAnimation.h"

#include "Quillmarsh/utils/UtilsTime.h"
#include "Quillmarsh/utils/animation/StepWait.h"

void LoopingAnimation::onEnabled() {
  // Without this, a second enable would leave two loops stepping the same object.
  stopAllRoutines();
  startRoutine(loop());
}

double LoopingAnimation::elapsedMillis() const {
  return Utils::getUnscaledTimeMillis() - startMillis_;
}

platform::Routine LoopingAnimation::loop() {
  co_await platform::nextFrame();
  startMillis_ = Utils::getUnscaledTimeMillis();
  for (;;) {
    step();
    co_await waitStep(fps, false);
    // Tested after the wait, so a loop whose flag is already set still applies one step.
    if (stopAnimation) co_return;
  }
}
