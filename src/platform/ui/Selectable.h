#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace platform::ui {

// The base of the widgets the pointer operates: interactable (also through the canvas groups above
// it), and a colour tint of its target graphic for the normal, hovered, pressed and disabled states.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  void onPointerDown(PointerEventData& event) override;
  void onPointerUp(PointerEventData& event) override;
  void onPointerEnter(PointerEventData& event) override;
  void onPointerExit(PointerEventData& event) override;
  void remapAfterClone(const CloneMap& map) override { targetGraphic = map.map(targetGraphic); }

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);
  void onLateUpdate() override { applyTint(); }
  void onDisabled() override;
  void applyTint();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

// Raises onClick when clicked while interactable.
class Button : public Clonable<Button, Selectable>, public PointerClickHandler {
 public:
  Event<>& onClick() { return onClick_; }
  void onPointerClick(PointerEventData& event) override;

 private:
  Event<> onClick_;
};

// On or off; a click flips it. Its graphic (a check mark) shows while it is on.
class Toggle : public Clonable<Toggle, Selectable>, public PointerClickHandler {
 public:
  Graphic* graphic = nullptr;
  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes and notify is set.
  void setIsOn(bool on, bool notify = true);
  Event<bool>& onValueChanged() { return onValueChanged_; }
  void onPointerClick(PointerEventData& event) override;
  void remapAfterClone(const CloneMap& map) override {
    Selectable::remapAfterClone(map);
    graphic = map.map(graphic);
  }

 protected:
  void onEnabled() override { showGraphic(); }

 private:
  void showGraphic();
  bool isOn_ = false;
  Event<bool> onValueChanged_;
};

}  // namespace platform::ui
