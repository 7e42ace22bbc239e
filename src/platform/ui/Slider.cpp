/*
 * Keeps a value inside its limits and places the fill and handle rectangles by the fraction it
 * covers. A pointer position becomes a fraction of the track, then a value, and goes through
 * setValue, so dragging and code share one clamp, rounding and notification.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValue(float value, bool notify) {
  // std::clamp needs its lower bound first, so a reversed range works too: limits 10 to 0 turn 12
  // into 10.
  float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // The visuals are still refreshed, since the public limits and rectangles may have changed.
  if (v == value_) return updateVisuals();
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged_.raise(value_);
}

void Slider::updateVisuals() {
  const float t = normalizedValue();
  if (fillRect) fillRect->setAnchors({0, 0}, {t, 1});
  if (handleRect) handleRect->setAnchors({t, 0}, {t, 1});
}

void Slider::setFromPointer(Vec2 world) {
  // The handle's parent is the track when there is a handle; otherwise the slider's own rectangle.
  const RectTransform* track =
      handleRect && handleRect->parentRect() ? handleRect->parentRect() : &rectOf(gameObject());
  const Rect area = track->rect();
  if (area.width <= 0) return;
  const float t = std::clamp((track->worldToLocal(world).x - area.x) / area.width, 0.0f, 1.0f);
  setValue(lerp(minValue, maxValue, t));
}

void Slider::onPointerDown(PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (event.button == 0 && isInteractable()) setFromPointer(event.position);
}

void Slider::onDrag(PointerEventData& event) {
  if (event.button == 0 && isInteractable()) setFromPointer(event.position);
}

}  // namespace platform::ui
