#pragma once

#include "UI/Animated/LoopingAnimation.h"

namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

// Pulses the opacity of a canvas group and of a picture between alphaMin and alphaMax, one half
// period each way. Without assigned widgets it takes those of its own object.
class BlinkAnimation : public platform::Clonable<BlinkAnimation, LoopingAnimation> {
 public:
  float ainmationDurationSecs = 0.5f;
  float alphaMin = 0.5f;
  float alphaMax = 1;
  platform::ui::CanvasGroup* canvasGroup = nullptr;
  platform::ui::Image* image = nullptr;

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void step() override;
};
