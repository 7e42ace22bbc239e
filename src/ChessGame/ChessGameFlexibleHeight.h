#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

// Keeps the board area as high as its parent is wide inside a vertical layout: the layout element's
// preferred and flexible heights follow the width of rectParent.
class ChessGameFlexibleHeight : public platform::Clonable<ChessGameFlexibleHeight>,
                                public platform::ui::DimensionsListener {
 public:
  platform::ui::RectTransform* rectParent = nullptr;
  platform::ui::LayoutElement* layoutElement = nullptr;

  ChessGameFlexibleHeight() = default;
  ChessGameFlexibleHeight(const ChessGameFlexibleHeight& other);
  void remapAfterClone(const platform::CloneMap& map) override;
  void onRectDimensionsChanged() override { followWidth(); }

 protected:
  void onUpdate() override;

 private:
  void followWidth();
};
