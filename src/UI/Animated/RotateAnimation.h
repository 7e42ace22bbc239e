#pragma once

#include "UI/Animated/LoopingAnimation.h"

namespace platform::ui {
class RectTransform;
}

// Turns a widget by degreesBySec degrees per second of steps; the angle is kept across enables. Without
// an assigned widget it turns its own object.
class RotateAnimation : public platform::Clonable<RotateAnimation, LoopingAnimation> {
 public:
  int degreesBySec = 10;
  platform::ui::RectTransform* rect = nullptr;
  float degrees = 0;

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void step() override;
};
