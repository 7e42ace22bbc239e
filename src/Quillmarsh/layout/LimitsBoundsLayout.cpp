/*
 * Clamps the edges of a target rectangle between the matching edges of two bounding rectangles and
 * places the target at the result. The fit runs at creation and again from the dimensions callback
 * when the parent's size differs from the one recorded in wParent and hParent; the clamping itself
 * does not use that size.
 */
#include "Quillmarsh/layout/LimitsBoundsLayout.h"

#include <algorithm>

#include "Quillmarsh/layout/WidgetPlacement.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

struct WorldBox {
  platform::ui::Vec2 position, size;
};

// The world position of the reference point and the size; an unset rectangle reads all zero.
WorldBox worldBoxOf(const platform::ui::RectTransform* rect) {
  if (!rect) return {};
  return {rect->worldPosition(), rect->size()};
}

}  // namespace

float LimitsBoundsLayout::limit(float x, float min, float max) {
  // std::clamp requires its lower bound not to exceed the upper one, so the two are sorted first:
  // limit(9, 8, 2) clamps to the range 2 to 8 and gives 8.
  return std::clamp(x, std::min(min, max), std::max(min, max));
}

void LimitsBoundsLayout::resized() {
  // Active and enabled, also during creation, before the enabled hook has run.
  if (!enabled() || !gameObject().activeInHierarchy() || !gameObject().parent()) return;
  if (fitType == FitType::none) return;
  // A set objectToFit is fitted in place of the own widget, but the parent size recorded below is
  // still that of this object's parent.
  platform::ui::RectTransform& target = objectToFit ? *objectToFit : platform::ui::rectOf(gameObject());
  const platform::ui::Vec2 parentSize = platform::ui::rectOf(*gameObject().parent()).size();
  wParent = parentSize.x;
  hParent = parentSize.y;

  const WorldBox t = worldBoxOf(&target), lo = worldBoxOf(minBounds), hi = worldBoxOf(maxBounds);
  const float left = limit(t.position.x, lo.position.x, hi.position.x);
  const float bottom = limit(t.position.y, lo.position.y, hi.position.y);
  const float right = limit(t.position.x + t.size.x, lo.position.x + lo.size.x, hi.position.x + hi.size.x);
  const float top = limit(t.position.y + t.size.y, lo.position.y + lo.size.y, hi.position.y + hi.size.y);
  target.setPivot({0.5f, 0.5f});
  placeCorner(target, {left, bottom}, {right - left, top - bottom});
}

void LimitsBoundsLayout::onRectDimensionsChanged() {
  if (parentSizeDiffers(gameObject(), wParent, hParent)) resized();
}

void LimitsBoundsLayout::remapAfterClone(const platform::CloneMap& map) {
  minBounds = map.map(minBounds);
  maxBounds = map.map(maxBounds);
  objectToFit = map.map(objectToFit);
}
