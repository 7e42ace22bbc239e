#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform::ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace platform::ui

// Keeps the cell size of a grid layout group such that nCellX cells fit across its rectangle (and nCellY
// down). Several changes within one frame lead to one adaptation, at the next frame.
class QmGridAdapter : public platform::Clonable<QmGridAdapter>,
                      public platform::ui::LayoutController,
                      public platform::ui::DimensionsListener {
 public:
  bool adaptCellXToFitWidth = false, adaptCellYToFitHeight = false;
  float nCellX = 0, nCellY = 0;
  platform::ui::GridLayoutGroup* grid = nullptr;
  platform::ui::RectTransform* rect = nullptr;

  void adapt();
  void setLayoutHorizontal() override { changed(); }
  void setLayoutVertical() override { changed(); }
  bool controlsOwnRect() const override { return true; }
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override { changedAndRebuilt(); }
  void onEnabled() override { changedAndRebuilt(); }
  void onRectDimensionsChanged() override { changed(); }

 private:
  void changed();
  void changedAndRebuilt();
};
