#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui::testing {

// Writes every pointer event it gets as "name:event".
class Probe : public Clonable<Probe>,
              public PointerDownHandler,
              public PointerUpHandler,
              public PointerClickHandler,
              public PointerEnterHandler,
              public PointerExitHandler,
              public BeginDragHandler,
              public DragHandler,
              public EndDragHandler,
              public DropHandler {
 public:
  Probe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void onPointerDown(PointerEventData&) override { note("down"); }
  void onPointerUp(PointerEventData&) override { note("up"); }
  void onPointerClick(PointerEventData&) override { note("click"); }
  void onPointerEnter(PointerEventData&) override { note("enter"); }
  void onPointerExit(PointerEventData&) override { note("exit"); }
  void onBeginDrag(PointerEventData&) override { note("begin"); }
  void onDrag(PointerEventData&) override { note("drag"); }
  void onEndDrag(PointerEventData&) override { note("end"); }
  void onDrop(PointerEventData&) override { note("drop"); }

 private:
  void note(const char* what) { log_->push_back(name_ + ":" + what); }
  std::vector<std::string>* log_;
  std::string name_;
};

// A runtime on a clock the test moves, a widget layer on a 1000 x 2000 screen, an event system and a
// root canvas at scale 1 (its rectangle is the screen).
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ui_.setScreenSize({1000, 2000});
    scene_.createRoot("EventSystem").addComponent<EventSystem>();
  }

  double clock_ = 0;
  Runtime runtime_{Runtime::Options{[this] { return clock_; }, false}};
  UiSystem ui_{runtime_};
  Scene& scene_ = runtime_.createScene("Test");

  // A root canvas with a raycaster, already fitted to the screen.
  GameObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject& root = scene_.createRoot(name);
    root.addComponent<Canvas>().sortingOrder = sortingOrder;
    root.addComponent<GraphicRaycaster>();
    rectOf(root);
    ui_.layoutNow(true);
    return root;
  }

  // A child widget placed by anchors (both at the bottom-left) and its bottom-left corner and size.
  RectTransform& box(GameObject& parent, const std::string& name, Rect r, bool image = true) {
    RectTransform& rect = addWidget(parent, name);
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    rect.setAnchoredPosition({r.x, r.y});
    rect.setSizeDelta({r.width, r.height});
    if (image) rect.gameObject().addComponent<Image>();
    return rect;
  }

  void frame(double seconds = 1.0 / 60) {
    clock_ += seconds;
    runtime_.runFrame();
  }

  void press(Vec2 p) { ui_.pointerPressed(p); }
  void move(Vec2 p) { ui_.pointerMoved(p); }
  void release(Vec2 p) { ui_.pointerReleased(p); }
  // Press, release at the same point, one frame.
  void tap(Vec2 p) {
    press(p);
    release(p);
    frame();
  }
  static Vec2 centreOf(const RectTransform& rect) { return rect.worldBounds().center(); }
};

}  // namespace platform::ui::testing
