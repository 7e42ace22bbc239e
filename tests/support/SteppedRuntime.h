#pragma once

#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

// A runtime on a clock the test moves: each frame runs after the real time the test gives it.
struct SteppedRuntime {
  double clock = 0;
  platform::Runtime runtime{platform::Runtime::Options{[this] { return clock; }, false}};
  platform::Scene& scene = runtime.createScene("Test");

  void frame(double seconds) {
    clock += seconds;
    runtime.runFrame();
  }
  void frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) frame(seconds);
  }
};
