#pragma once

#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

// What one pointer event carries. Positions are world (screen pixel, bottom-left origin) points.
struct PointerEventData {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 scrollDelta;
  int button = 0;
  int clickCount = 0;
  // The object the pointer is over (the top hit), the one that took the press, the one dragged.
  GameObject* pointerCurrentRaycast = nullptr;
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;
  GameObject* rawPointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  bool eligibleForClick = false;
  bool dragging = false;
  // A handler of the potential-drag event may clear it to start dragging at the first movement.
  bool useDragThreshold = true;
};

// Components receive pointer events by implementing these. An event goes to the first object, from
// the hit object up through its ancestors, that has a live component implementing the handler.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& event) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& event) = 0;
};
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& event) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void onDrop(PointerEventData& event) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void onScroll(PointerEventData& event) = 0;
};
// The selected widget (an input field being edited) gets typed text and keys.
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual void onTextInput(const std::string& utf8) = 0;
  virtual void onKey(int key) = 0;
  virtual void onDeselect() {}
};

}  // namespace platform::ui
