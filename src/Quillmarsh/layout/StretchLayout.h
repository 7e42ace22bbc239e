#pragma once

#include "Quillmarsh/layout/ALayout.h"

namespace platform::ui {
class RectTransform;
}

// Turns insets and offsets, in pixels and in fractions of the parent, into the widget's anchors and corner
// offsets. Insets that overlap collapse the rectangle to zero size at their midpoint.
class StretchLayout : public platform::Clonable<StretchLayout, ALayout> {
 public:
  float left = 0, right = 0, top = 0, bot = 0;
  float rLeft = 0, rRight = 0, rTop = 0, rBot = 0;
  float xOffset = 0, yOffset = 0, wOffset = 0, hOffset = 0;
  float xRatioOffset = 0, yRatioOffset = 0, wRatioOffset = 0, hRatioOffset = 0;
  float xPivot = 0.5f, yPivot = 0.5f;
  // When set, its size relative to the parent scales the anchors.
  platform::ui::RectTransform* customBoxframe = nullptr;

  void resized() override;
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  // Places with the sizes last measured, without measuring.
  void onEnabled() override { resized(); }
};
