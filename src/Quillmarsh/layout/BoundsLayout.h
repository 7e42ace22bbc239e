#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutInterfaces.h"

// Places its widget at a position and size given in pixels plus fractions of the parent, whenever its
// rectangle changes while the parent has a new size.
class BoundsLayout : public platform::Clonable<BoundsLayout>, public platform::ui::DimensionsListener {
 public:
  float _x = 0, _y = 0, _w = 0, _h = 0;
  float _xRatio = 0, _yRatio = 0, _wRatio = 0, _hRatio = 0;
  float wParent = 0, hParent = 0;

  void resized();

 protected:
  void onRectDimensionsChanged() override;
};
