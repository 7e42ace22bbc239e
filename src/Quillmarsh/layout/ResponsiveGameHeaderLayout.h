#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

class StretchLayout;

// Shares the game screen's height between its header and its board: on short screens the header gives up
// to offsetMax of the height to the board, whose top edge follows it. The header keeps its top at the
// parent's top, so that its buttons stay on screen, and never gets lower than headerMinHeight: below that
// the board gives way.
class ResponsiveGameHeaderLayout : public platform::Clonable<ResponsiveGameHeaderLayout>,
                                   public platform::ui::DimensionsListener {
 public:
  StretchLayout* headerLayout = nullptr;
  StretchLayout* boardLayout = nullptr;
  // Screen heights in pixels between which the offset shrinks from offsetMax to 0.
  float screenHeightMin = 512, screenHeightMax = 1024;
  // Fractions of the parent's height.
  float offsetMax = 0.15f, initialHeaderRHeight = 0.23f, spaceBetween = 0.05f;
  // In the parent's units: the room the header's content needs.
  float headerMinHeight = 0;
  // Always the largest offset.
  bool forceOffset = false;

  // Throws when the limits are in the wrong order.
  void resized();
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override { resized(); }
  // A size change while its screen was hidden goes unnoticed: the minimum height's share is measured
  // again whenever the height differs from the one last shared.
  void onUpdate() override;
  void onRectDimensionsChanged() override { resized(); }

 private:
  float sharedHeight_ = 0;
};
