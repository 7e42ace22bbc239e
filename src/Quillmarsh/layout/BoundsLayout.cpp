/*
 * Turns the pixel and ratio settings into a corner and a size against the parent's rectangle, and
 * repeats this from the dimensions callback when the recorded parent size differs.
 */
#include "Quillmarsh/layout/BoundsLayout.h"

#include "Quillmarsh/layout/WidgetPlacement.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void BoundsLayout::resized() {
  platform::GameObject* parent = gameObject().parent();
  if (!parent) return;
  const platform::ui::Vec2 size = platform::ui::rectOf(*parent).size();
  // Recorded before placing, so that a dimensions callback raised by the placement compares
  // against the current parent size.
  wParent = size.x;
  hParent = size.y;
  // With a parent 400 wide, _xRatio 0.5 and _x 10, p.x is 400 * 0.5 + 10 = 210.
  const platform::ui::Vec2 p{wParent * _xRatio + _x, hParent * _yRatio + _y};
  const platform::ui::Vec2 s{wParent * _wRatio + _w, hParent * _hRatio + _h};
  placeCorner(platform::ui::rectOf(gameObject()), p, s);
}

void BoundsLayout::onRectDimensionsChanged() {
  if (parentSizeDiffers(gameObject(), wParent, hParent)) resized();
}
