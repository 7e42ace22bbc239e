#pragma once

#include "platform/ui/Selectable.h"

namespace platform::ui {

// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill
// rectangle grows from the left to the value and the handle sits at it.
class Slider : public Clonable<Slider, Selectable>,
               public DragHandler,
               public InitializePotentialDragHandler {
 public:
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  float value() const { return value_; }
  void setValue(float value, bool notify = true);
  float normalizedValue() const;
  Event<float>& onValueChanged() { return onValueChanged_; }

  void onPointerDown(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void remapAfterClone(const CloneMap& map) override {
    Selectable::remapAfterClone(map);
    fillRect = map.map(fillRect);
    handleRect = map.map(handleRect);
  }

 private:
  void setFromPointer(Vec2 world);
  void updateVisuals();
  float value_ = 0;
  Event<float> onValueChanged_;
};

}  // namespace platform::ui
