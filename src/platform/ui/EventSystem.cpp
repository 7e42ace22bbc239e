/*
 * Turns raw pointer, wheel and keyboard input into handler calls on scene objects. Each event
 * first drops pointers to destroyed objects and then goes to one step; press, release and scroll
 * run the move step before they act, so that hover and the hit object are up to date. One pointer
 * record carries press, drag and click state from event to event and is handed to the pointer
 * handlers. Keys and text skip hit testing and go to the selected object.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {
namespace {

// Not owned. Both the destroy callback and the destructor clear it when it points at the object
// going away.
EventSystem* currentEventSystem = nullptr;
// Two clicks closer than this count as a double click.
constexpr double kMultiClickSeconds = 0.3;

// Lists the object and its ancestors, innermost first. Null gives an empty list, which is how
// hover treats a pointer over nothing.
std::vector<GameObject*> chain(GameObject* object) {
  std::vector<GameObject*> out;
  for (; object; object = object->parent()) out.push_back(object);
  return out;
}

bool contains(const std::vector<GameObject*>& list, GameObject* object) {
  for (GameObject* o : list) {
    if (o == object) return true;
  }
  return false;
}

}  // namespace

EventSystem* EventSystem::current() {
  return currentEventSystem;
}

EventSystem::~EventSystem() {
  forgetAsCurrent();
}

void EventSystem::forgetAsCurrent() {
  if (currentEventSystem == this) currentEventSystem = nullptr;
}

void EventSystem::onEnabled() {
  if (!currentEventSystem || !currentEventSystem->isActiveAndEnabled()) currentEventSystem = this;
}

// Stays the current one while disabled, so whoever disabled it (an overlay) can enable it again.
void EventSystem::onDisabled() {
  // A press or drag in progress is dropped here without up, end-drag or deselect calls.
  pressed_ = false;
  pointer_ = {};
  selected_ = nullptr;
}

void EventSystem::onDestroyed() {
  forgetAsCurrent();
}

void EventSystem::setSelected(GameObject* object) {
  if (object == selected_) return;
  GameObject* previous = selected_;
  // Stored before the old object is told, so a handler that reads or changes the selection works
  // on the new state.
  selected_ = object;
  events::execute<TextInputHandler>(previous, [](TextInputHandler& h) { h.onDeselect(); });
}

void EventSystem::forgetDestroyed(UiSystem& ui) {
  // Objects may have been destroyed since the last event; their pointers must not be followed.
  const auto live = ui.liveObjects();
  // The last pressed object is only ever compared, but it is cleared as well: a new object at the
  // same address could otherwise pass for it and count as a repeated click.
  for (GameObject** slot : {&pointer_.pointerCurrentRaycast, &pointer_.pointerEnter, &pointer_.pointerPress,
                            &pointer_.rawPointerPress, &pointer_.pointerDrag, &selected_, &lastPress_}) {
    if (*slot && !live.count(*slot)) *slot = nullptr;
  }
}

void EventSystem::handle(const InputEvent& event, UiSystem& ui) {
  forgetDestroyed(ui);
  switch (event.kind) {
    case InputEvent::Kind::Move:
      return move(event.position, ui);
    case InputEvent::Kind::Press:
      return press(event.position, event.button, ui);
    case InputEvent::Kind::Release:
      return release(event.position, ui);
    case InputEvent::Kind::Wheel:
      return scroll(event.position, event.wheel, ui);
    case InputEvent::Kind::Key:
      events::execute<TextInputHandler>(selected_, [&](TextInputHandler& h) { h.onKey(event.key); });
      return;
    case InputEvent::Kind::Text:
      events::execute<TextInputHandler>(selected_, [&](TextInputHandler& h) { h.onTextInput(event.text); });
      return;
  }
}

GameObject* EventSystem::hitObject(Vec2 position, UiSystem& ui) {
  const auto hits = ui.raycastAll(position);
  return hits.empty() ? nullptr : &hits.front().graphic->gameObject();
}

// Moving from one button to another in the same panel exits the first and enters the second, while
// the panel gets neither call.
void EventSystem::updateHover(GameObject* hit) {
  // Exit the objects left (innermost first), enter the new ones (outermost first), up to the common
  // ancestor, which stays entered.
  const std::vector<GameObject*> now = chain(hit);
  const std::vector<GameObject*> before = chain(pointer_.pointerEnter);
  for (GameObject* object : before) {
    // Once one ancestor is shared, those above it are shared too, so the search can stop.
    if (contains(now, object)) break;
    events::execute<PointerExitHandler>(object, [&](PointerExitHandler& h) { h.onPointerExit(pointer_); });
  }
  std::vector<GameObject*> entering;
  for (GameObject* object : now) {
    if (contains(before, object)) break;
    entering.push_back(object);
  }
  // Changed between the two rounds: exit handlers still see the old object in the event data,
  // enter handlers the new one.
  pointer_.pointerEnter = hit;
  for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
    events::execute<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.onPointerEnter(pointer_); });
  }
}

void EventSystem::move(Vec2 position, UiSystem& ui) {
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  GameObject* hit = hitObject(position, ui);
  pointer_.pointerCurrentRaycast = hit;
  updateHover(hit);
  if (!pressed_ || !pointer_.pointerDrag) return;
  if (!pointer_.dragging) {
    // Measured from the press position, not from the last move, so slow movement adds up. An
    // offset of 6 and 8 has length 10 and just reaches the default threshold.
    const bool far = (position - pointer_.pressPosition).length() >= dragThreshold;
    if (pointer_.useDragThreshold && !far) return;
    pointer_.dragging = true;
    events::execute<BeginDragHandler>(pointer_.pointerDrag,
                                      [&](BeginDragHandler& h) { h.onBeginDrag(pointer_); });
    // The press ends for the pressed object when something else is dragged; a drag is never a click.
    if (pointer_.pointerPress != pointer_.pointerDrag) {
      events::execute<PointerUpHandler>(pointer_.pointerPress,
                                        [&](PointerUpHandler& h) { h.onPointerUp(pointer_); });
      pointer_.pointerPress = nullptr;
      pointer_.rawPointerPress = nullptr;
    }
    // Matters when the pressed object is also the dragged one: it stays the press target for its
    // up call on release, but must not get a click.
    pointer_.eligibleForClick = false;
  }
  // The move that begins a drag also comes through here. A move without displacement, such as a
  // release on the same spot, sends no drag call.
  if (pointer_.dragging && (pointer_.delta.x != 0 || pointer_.delta.y != 0)) {
    events::execute<DragHandler>(pointer_.pointerDrag, [&](DragHandler& h) { h.onDrag(pointer_); });
  }
}

void EventSystem::press(Vec2 position, int button, UiSystem& ui) {
  // A second press while one is held first ends the held one at the last known position, so its up
  // and end-drag calls are not lost.
  if (pressed_) release(pointer_.position, ui);
  // Runs before the pressed flag is set, so it only refreshes hover and the hit object and cannot
  // begin a drag.
  move(position, ui);
  pressed_ = true;
  pointer_.button = button;
  pointer_.pressPosition = position;
  pointer_.delta = {};
  pointer_.eligibleForClick = true;
  pointer_.dragging = false;
  pointer_.useDragThreshold = true;
  GameObject* hit = pointer_.pointerCurrentRaycast;
  // Pressing where no text handler lies on the way up clears the selection. This comes before the
  // down handlers, so one of them can select an object afresh.
  if (selected_ && !events::handlerFor<TextInputHandler>(hit)) setSelected(nullptr);
  GameObject* pressed = events::executeHierarchy<PointerDownHandler>(
      hit, [&](PointerDownHandler& h) { h.onPointerDown(pointer_); });
  // An object that handles clicks but not presses stands in as the press target; without this,
  // release would find nothing to match and send no click.
  if (!pressed) pressed = events::handlerFor<PointerClickHandler>(hit);
  const double now = Runtime::currentOrNull() ? Runtime::current().time().unscaledTime() : 0;
  // Each press is compared with the one before: presses on one object at 0, 0.2 and 0.4 seconds
  // count 1, 2 and 3. A press that finds no target restarts at 1.
  if (pressed && pressed == lastPress_ && now - lastClickTime_ < kMultiClickSeconds) {
    ++pointer_.clickCount;
  } else {
    pointer_.clickCount = 1;
  }
  lastClickTime_ = now;
  lastPress_ = pressed;
  pointer_.pointerPress = pressed;
  pointer_.rawPointerPress = hit;
  // Searched apart from the press target: a button inside a draggable panel can take the press
  // while the panel takes the drag.
  pointer_.pointerDrag = events::handlerFor<DragHandler>(hit);
  events::execute<InitializePotentialDragHandler>(
      pointer_.pointerDrag,
      [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(pointer_); });
}

void EventSystem::release(Vec2 position, UiSystem& ui) {
  if (!pressed_) return move(position, ui);
  // The pressed flag is still set, so a jump between press and release can begin a drag and
  // deliver its last movement.
  move(position, ui);
  pressed_ = false;
  GameObject* hit = pointer_.pointerCurrentRaycast;
  events::execute<PointerUpHandler>(pointer_.pointerPress,
                                    [&](PointerUpHandler& h) { h.onPointerUp(pointer_); });
  GameObject* clickTarget = events::handlerFor<PointerClickHandler>(hit);
  // The null test matters because both sides may be null. If a child took the press and only its
  // parent handles clicks, the two differ and no click is sent.
  if (pointer_.pointerPress && pointer_.pointerPress == clickTarget && pointer_.eligibleForClick) {
    events::execute<PointerClickHandler>(clickTarget,
                                         [&](PointerClickHandler& h) { h.onPointerClick(pointer_); });
  }
  if (pointer_.dragging) {
    // Drop comes before end drag, so the receiver acts while the dragged object has not yet been
    // told that the drag is over.
    events::executeHierarchy<DropHandler>(hit, [&](DropHandler& h) { h.onDrop(pointer_); });
    events::execute<EndDragHandler>(pointer_.pointerDrag, [&](EndDragHandler& h) { h.onEndDrag(pointer_); });
  }
  pointer_.dragging = false;
  pointer_.pointerDrag = nullptr;
  pointer_.pointerPress = nullptr;
  pointer_.rawPointerPress = nullptr;
  pointer_.eligibleForClick = false;
}

void EventSystem::scroll(Vec2 position, Vec2 delta, UiSystem& ui) {
  move(position, ui);
  pointer_.scrollDelta = delta;
  events::executeHierarchy<ScrollHandler>(pointer_.pointerCurrentRaycast,
                                          [&](ScrollHandler& h) { h.onScroll(pointer_); });
  // The pointer record outlives this event, so the wheel step is cleared to keep it out of later
  // calls.
  pointer_.scrollDelta = {};
}

}  // namespace platform::ui
