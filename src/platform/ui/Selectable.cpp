/*
 * Keeps the pressed and hovered state of pointer widgets and turns it into a tint, with buttons
 * and toggles adding their click on top. Pointer handlers change the state and apply the tint at
 * once; the late update applies it again each frame, which picks up changes to interactable or to
 * the groups above.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"

namespace platform::ui {

// pressed_ and hovered_ are left out, so a copy starts in neither state.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      highlightedColor(other.highlightedColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor) {}

bool Selectable::isInteractable() const {
  return interactable && groups::interactable(gameObject());
}

void Selectable::applyTint() {
  if (!targetGraphic) return;
  // The order sets the priority: disabled hides pressed, and pressed hides hovered.
  if (!isInteractable()) {
    targetGraphic->tint = disabledColor;
  } else if (pressed_) {
    targetGraphic->tint = pressedColor;
  } else if (hovered_) {
    targetGraphic->tint = highlightedColor;
  } else {
    targetGraphic->tint = normalColor;
  }
}

void Selectable::onDisabled() {
  pressed_ = hovered_ = false;
  applyTint();
}

void Selectable::onPointerDown(PointerEventData& event) {
  if (event.button != 0 || !isInteractable()) return;
  pressed_ = true;
  applyTint();
}

// Checks neither button nor interactability, so a widget disabled during a press does not stay
// pressed.
void Selectable::onPointerUp(PointerEventData&) {
  pressed_ = false;
  applyTint();
}

void Selectable::onPointerEnter(PointerEventData&) {
  hovered_ = true;
  applyTint();
}

void Selectable::onPointerExit(PointerEventData&) {
  hovered_ = false;
  applyTint();
}

void Button::onPointerClick(PointerEventData& event) {
  if (event.button != 0 || !isInteractable()) return;
  onClick_.raise();
}

void Toggle::setIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  // The graphic is updated before listeners run, so they see it matching the new value.
  showGraphic();
  if (notify) onValueChanged_.raise(isOn_);
}

void Toggle::showGraphic() {
  if (graphic) graphic->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData& event) {
  if (event.button != 0 || !isInteractable()) return;
  setIsOn(!isOn_);
}

}  // namespace platform::ui
