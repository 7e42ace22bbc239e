#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

// Turns the mouse (the single pointer) into widget events: enter and exit as it moves over objects,
// down and up, a click when it is released over the object it was pressed on, and begin drag, drag,
// end drag and drop once it moved farther than the drag threshold while pressed. Once a drag began
// the press no longer counts as a click. Disabled, it lets input pass unhandled. The wheel scrolls
// the object under the pointer; typed text and keys go to the selected object.
class EventSystem : public Clonable<EventSystem> {
 public:
  ~EventSystem() override;

  // Pixels the pointer must move while pressed before a drag begins.
  float dragThreshold = 10;

  void handle(const InputEvent& event, UiSystem& ui);
  GameObject* selected() const { return selected_; }
  // Makes an object the receiver of typed text; the one selected before is told it lost it.
  void setSelected(GameObject* object);
  const PointerEventData& pointer() const { return pointer_; }

  // The one enabled first, kept while it is disabled; an enabled one takes over from a disabled one.
  // None once it is destroyed.
  static EventSystem* current();

 protected:
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  void move(Vec2 position, UiSystem& ui);
  void press(Vec2 position, int button, UiSystem& ui);
  void release(Vec2 position, UiSystem& ui);
  void scroll(Vec2 position, Vec2 delta, UiSystem& ui);
  GameObject* hitObject(Vec2 position, UiSystem& ui);
  void updateHover(GameObject* hit);
  void forgetDestroyed(UiSystem& ui);
  void forgetAsCurrent();

  PointerEventData pointer_;
  bool pressed_ = false;
  GameObject* selected_ = nullptr;
  GameObject* lastPress_ = nullptr;
  double lastClickTime_ = -1;
};

namespace events {
// The first object from `start` up its ancestors with a live component implementing H; nullptr when none.
template <typename H>
GameObject* handlerFor(GameObject* start) {
  for (GameObject* object = start; object; object = object->parent()) {
    if (object->isDestroyed()) continue;
    for (H* handler : object->getComponents<H>()) {
      if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) return object;
    }
  }
  return nullptr;
}

// Calls the handler on every live component of that object implementing H; false when it has none.
template <typename H, typename Call>
bool execute(GameObject* object, Call&& call) {
  if (!object || object->isDestroyed()) return false;
  bool any = false;
  for (H* handler : object->getComponents<H>()) {
    if (!dynamic_cast<Component*>(handler)->isActiveAndEnabled()) continue;
    call(*handler);
    any = true;
  }
  return any;
}

template <typename H, typename Call>
GameObject* executeHierarchy(GameObject* start, Call&& call) {
  GameObject* target = handlerFor<H>(start);
  execute<H>(target, call);
  return target;
}
}  // namespace events

}  // namespace platform::ui
