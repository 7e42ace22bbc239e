#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {
class RectTransform;
}

// Raises events when its rectangle changes, telling whether the screen's width-to-height ratio lies in a band
// (lower bound included, upper excluded; a band whose maximum is not above its minimum has no upper bound).
class AspectRatioBuckets : public platform::Clonable<AspectRatioBuckets>,
                           public platform::ui::DimensionsListener {
 public:
  enum class BucketSize { Custom, Smallest, Small, Medium, Big, Biggest };
  BucketSize bucketSize = BucketSize::Custom;
  float aspectRatioMin = 0, aspectRatioMax = 0;
  float dbg_ratio = 1;
  // (inside the band, ratio)
  platform::Event<bool, float> onRatioChange;
  // Raised after onRatioChange when inside the band.
  platform::Event<float> onRatio;

  // Chooses a bucket; any but Custom copies its band into aspectRatioMin and aspectRatioMax.
  void setBucketSize(BucketSize bucket);
  // Tests the screen's ratio and raises the events.
  void testRatio();
  static void SetScale(platform::ui::RectTransform& rect, float scale);

 protected:
  void onRectDimensionsChanged() override { testRatio(); }
};
