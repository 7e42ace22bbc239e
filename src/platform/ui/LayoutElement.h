#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {

// Overrides the sizes other sources give (priority 1); -1 leaves a value to them. With ignoreLayout the
// layout groups skip its object.
class LayoutElement : public Clonable<LayoutElement>, public LayoutSource {
 public:
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  bool ignoreLayout = false;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
};

}  // namespace platform::ui
