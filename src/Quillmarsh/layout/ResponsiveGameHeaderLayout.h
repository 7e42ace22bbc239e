#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

class StretchLayout;

// Shares the game screen's height between its header and its board: on short screens the header moves up
// by up to offsetMax of the height and the board's top edge follows it.
class ResponsiveGameHeaderLayout : public platform::Clonable<ResponsiveGameHeaderLayout>,
                                   public platform::ui::DimensionsListener {
 public:
  StretchLayout* headerLayout = nullptr;
  StretchLayout* boardLayout = nullptr;
  // Screen heights in pixels between which the offset shrinks from offsetMax to 0.
  float screenHeightMin = 512, screenHeightMax = 1024;
  // Fractions of the parent's height.
  float offsetMax = 0.15f, initialHeaderRHeight = 0.23f, spaceBetween = 0.05f;
  // Always the largest offset.
  bool forceOffset = false;

  // Throws when the limits are in the wrong order.
  void resized();
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override { resized(); }
  void onRectDimensionsChanged() override { resized(); }
};
