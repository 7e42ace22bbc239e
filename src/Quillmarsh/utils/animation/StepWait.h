#pragma once

#include "platform/scene/Routine.h"

// Waits one step of a rate in steps per second, in real or game time. A rate of 0 or below (a field a
// scene left unset) steps once a frame instead of dividing by it.
inline platform::WaitAwaiter waitStep(double fps, bool realTime) {
  if (fps <= 0) return platform::nextFrame();
  return realTime ? platform::waitRealSeconds(1.0 / fps) : platform::waitSeconds(1.0 / fps);
}
