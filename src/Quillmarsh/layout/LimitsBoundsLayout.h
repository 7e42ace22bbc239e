#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {
class RectTransform;
}

// Keeps a widget (its own, or objectToFit) covering minBounds and within maxBounds, edge by edge in world
// space. Every fit type but none fits the same way.
class LimitsBoundsLayout : public platform::Clonable<LimitsBoundsLayout>,
                           public platform::ui::DimensionsListener {
 public:
  enum class FitType { none, fitMin, fitMax, fitMinMax, fitAverageRatio };
  FitType fitType = FitType::fitMinMax;
  platform::ui::RectTransform* minBounds = nullptr;
  platform::ui::RectTransform* maxBounds = nullptr;
  platform::ui::RectTransform* objectToFit = nullptr;
  float averageRatio = 0.5f;
  float wParent = 0, hParent = 0;

  void resized();
  // x within the range of min and max, given in either order.
  static float limit(float x, float min, float max);
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override { resized(); }
  void onRectDimensionsChanged() override;
};
