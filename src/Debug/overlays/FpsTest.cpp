/*
 * Keeps a smoothed frame time and rewrites a text with the target and measured rates on each
 * update.
 */
#include "Debug/overlays/FpsTest.h"

#include <cstdio>
#include <string>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

void FpsTest::onUpdate() {
  const platform::FrameTime& time = platform::Runtime::current().time();
  // The average starts at 0: with steady frames of 0.02 s it is 0.002 after the first, shown as
  // 500.0, and settles towards 50.0.
  deltaTime += (static_cast<float>(time.unscaledDeltaTime()) - deltaTime) * 0.1f;
  if (!text) return;
  // A frame that took no time at all measures no rate.
  const double measured = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f", measured);
  text->setText("FPS Théorique : " + std::to_string(time.targetFrameRate()) + "\nFPS Pratique : " + rate);
}

void FpsTest::remapAfterClone(const platform::CloneMap& map) {
  text = map.map(text);
}
