#pragma once

#include <string>
#include <vector>

#include "platform/ui/LayoutGroup.h"

// Lines its children up along one axis, each with a main-axis size given per child in pixels, percent of
// the available length or unit expressions (an equal share when it has none), and the full inner length
// across. The block sits at the start, centred or at the end; the reversed forms put the first child at the
// far end.
class FlowLayout : public platform::Clonable<FlowLayout, platform::ui::LayoutGroup> {
 public:
  enum class Axis { horizontal, vertical };
  enum class Justify { start, centre, centre_reversed, end };

  float leftPadding = 0, rightPadding = 0, topPadding = 0, bottomPadding = 0;
  float leftPaddingPercentage = 0, rightPaddingPercentage = 0;
  float topPaddingPercentage = 0, bottomPaddingPercentage = 0;
  float spacing = 0, spacingPercentage = 0;
  // Space-separated entries, the k-th for the k-th laid-out child.
  std::string childrenSizePixels, childrenSizePercentages, childrenSizeUnits, childrenMaxSizeUnits;
  Axis mainAxis = Axis::horizontal;
  Justify mainAxisJustification = Justify::start;
  // The reference of the width and height units instead of the parent, when set.
  platform::ui::RectTransform* customBoxframe = nullptr;
  float wParent = 0, hParent = 0;

  void calculateLayoutInputHorizontal() override;
  void setLayoutHorizontal() override { place(); }
  void setLayoutVertical() override { place(); }
  std::vector<float> getChildrenMainAxisSizes(int nChildren, float mainAxisSize) const;
  void remapAfterClone(const platform::CloneMap& map) override;

 private:
  void place();
};
