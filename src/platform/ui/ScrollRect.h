#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Scrollbar;

// Moves its content inside its viewport by dragging and by the wheel. Released, the content keeps
// its speed and slows down (inertia: the speed is multiplied by decelerationRate each second);
// dragged past the edge it stretches and springs back (elastic), or stops at the edge (clamped).
// A vertical scrollbar, when set, follows and moves the position. The handlers are virtual so a
// derived view can take the movement itself.
class ScrollRect : public Clonable<ScrollRect>,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // its own rectangle when unset
  bool horizontal = false;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Scrollbar* verticalScrollbar = nullptr;

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }
  // 0 = bottom, 1 = top of the content in view.
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float value);
  // Raised with the normalized position (x, y) when the content moved.
  Event<Vec2>& onValueChanged() { return onValueChanged_; }

  void onInitializePotentialDrag(PointerEventData& event) override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  void onScroll(PointerEventData& event) override;
  void remapAfterClone(const CloneMap& map) override;

 protected:
  void onLateUpdate() override;
  void onEnabled() override;
  void onDisabled() override;
  RectTransform& viewRect() const;
  // Content and view in the view's own space.
  Rect contentBounds() const;
  Rect viewBounds() const { return viewRect().rect(); }
  // How far the content must move (after moving it by delta) to stay inside the rules.
  Vec2 calculateOffset(Vec2 delta) const;
  void setContentAnchoredPosition(Vec2 position);
  void updateScrollbar();

 private:
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Vec2 previousPosition_;
  bool hasPrevious_ = false;
  Scrollbar* linkedScrollbar_ = nullptr;
  Subscription scrollbarSubscription_;
  Event<Vec2> onValueChanged_;
};

// A bar with a handle whose size shows the part in view and whose place shows the position
// (0 = bottom, 1 = top). Dragging the handle moves the scroll view it is linked to.
class Scrollbar : public Clonable<Scrollbar, Selectable>,
                  public DragHandler,
                  public InitializePotentialDragHandler {
 public:
  RectTransform* handleRect = nullptr;
  float value() const { return value_; }
  float size() const { return size_; }
  void setValue(float value, bool notify = true);
  void setSize(float size);
  Event<float>& onValueChanged() { return onValueChanged_; }

  void onDrag(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void remapAfterClone(const CloneMap& map) override {
    Selectable::remapAfterClone(map);
    handleRect = map.map(handleRect);
  }

 private:
  void updateVisuals();
  float value_ = 0;
  float size_ = 0.2f;
  Event<float> onValueChanged_;
};

}  // namespace platform::ui
