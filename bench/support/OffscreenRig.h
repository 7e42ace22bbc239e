#pragma once

#include "platform/render/OffscreenTarget.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace bench {

// What the screen benchmarks stand on: a runtime on a clock the benchmark moves and its widget layer,
// drawing whole frames into a software target of the given size.
class OffscreenRig {
 public:
  OffscreenRig(int width, int height) : target(width, height) {
    ui.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    if (target.valid()) ui.setPainter(&target.painter());
  }

  double clock = 0;
  platform::Runtime runtime{platform::Runtime::Options{[this] { return clock; }, false}};
  platform::ui::UiSystem ui{runtime};
  platform::render::OffscreenTarget target;
};

}  // namespace bench
