#include "UI/Animated/LoopingAnimation.h"

#include <cmath>

#include "Quillmarsh/utils/UtilsTime.h"
#include "Quillmarsh/utils/animation/StepWait.h"

void LoopingAnimation::onEnabled() {
  stopAllRoutines();
  startRoutine(loop());
}

double LoopingAnimation::elapsedMillis() const {
  return Utils::getUnscaledTimeMillis() - startMillis_;
}

float LoopingAnimation::triangleWave(double elapsed, double halfPeriod) {
  if (halfPeriod <= 0) return 1;
  const double x = elapsed / halfPeriod;
  const double whole = std::floor(x);
  const double fraction = x - whole;
  return static_cast<float>(std::fmod(whole, 2.0) == 0 ? fraction : 1 - fraction);
}

platform::Routine LoopingAnimation::loop() {
  co_await platform::nextFrame();
  startMillis_ = Utils::getUnscaledTimeMillis();
  for (;;) {
    step();
    co_await waitStep(fps, false);
    if (stopAnimation) co_return;
  }
}
