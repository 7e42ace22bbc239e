#pragma once

#include "UI/Animated/LoopingAnimation.h"

namespace platform::ui {
class RectTransform;
}

// Pulses a widget's size between scaleMin and scaleMax, one second each way. Without an assigned widget
// it scales its own object.
class ScaleAnimation : public platform::Clonable<ScaleAnimation, LoopingAnimation> {
 public:
  static constexpr double kHalfPeriodMillis = 1000;
  float scaleMin = 0.9f;
  float scaleMax = 1.1f;
  platform::ui::RectTransform* rect = nullptr;

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void step() override;
};
