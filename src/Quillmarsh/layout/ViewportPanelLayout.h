#pragma once

#include "platform/ui/LayoutGroup.h"

// Sizes a scrolling panel to the box around its viewport and its direct children, centred anchors, its
// position left alone.
class ViewportPanelLayout : public platform::Clonable<ViewportPanelLayout, platform::ui::LayoutGroup> {
 public:
  // The scroll view's viewport, when set.
  platform::ui::RectTransform* viewportBoxframe = nullptr;

  void resized();
  void calculateLayoutInputHorizontal() override;
  void setLayoutHorizontal() override { resized(); }
  void setLayoutVertical() override { resized(); }
  void remapAfterClone(const platform::CloneMap& map) override;
};
