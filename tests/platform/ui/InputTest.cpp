/*
 * Sends presses, moves, releases and keys into the UI and checks which object they reach. The hit
 * tests ask for the topmost graphic at a point after a forced layout. The others let small handler
 * components append "name:event" lines to a log in the fixture and compare the whole log, so a
 * missing, extra or misplaced event fails as well. Where a test sends press, move and release
 * itself, it calls frame() before it reads the log. Points and top-level boxes share one
 * coordinate space, so a point can be checked against a box's numbers by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {
namespace {

using testing::Probe;
using testing::UiTest;

// Takes presses and clicks but no drags.
class Tapper : public Clonable<Tapper>,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
 public:
  // The log is borrowed, not owned, so it must outlive the component; the tests pass the fixture's
  // own log_.
  Tapper(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void onPointerDown(PointerEventData&) override { note("down"); }
  void onPointerUp(PointerEventData&) override { note("up"); }
  void onPointerClick(PointerEventData&) override { note("click"); }
  void onPointerEnter(PointerEventData&) override { note("enter"); }
  void onPointerExit(PointerEventData&) override { note("exit"); }

 private:
  void note(const char* what) { log_->push_back(name_ + ":" + what); }
  std::vector<std::string>* log_;
  std::string name_;
};

class InputTest : public UiTest {
 protected:
  std::vector<std::string> log_;
  // Pairs a box with a Probe that writes to log_ under the same name, so expected entries read
  // "name:event".
  RectTransform& probed(GameObject& parent, const std::string& name, Rect r) {
    RectTransform& rect = box(parent, name, r);
    rect.gameObject().addComponent<Probe>(&log_, name);
    return rect;
  }
  // Hands over the log and leaves it empty, so the next check in a test sees only what happened
  // since this call.
  std::vector<std::string> take() { return std::exchange(log_, {}); }
  // Lays out first, so that boxes and components changed just before are hit where they now stand.
  // The first hit is the topmost; an empty string means nothing was hit.
  std::string topHit(Vec2 p) {
    ui_.layoutNow(true);
    const auto hits = ui_.raycastAll(p);
    return hits.empty() ? "" : hits.front().graphic->gameObject().name();
  }
};

TEST_F(InputTest, HitsFollowSortOrderTreeOrderGroupsMasksAndRaycasters) {
  GameObject& low = canvas("Low", 0);
  GameObject& high = canvas("High", 5);
  box(low, "Back", {0, 0, 400, 400});
  RectTransform& front = box(low, "Front", {100, 100, 100, 100});
  RectTransform& overlay = box(high, "Overlay", {300, 300, 200, 200});
  EXPECT_EQ(topHit({150, 150}), "Front") << "later siblings are on top";
  EXPECT_EQ(topHit({350, 350}), "Overlay") << "the higher sort order is on top even when made later";
  // Now below Low's order of 0. The point (350, 350) lies in both Back (0 to 400) and Overlay (300
  // to 500), so the order alone decides.
  high.getComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(topHit({350, 350}), "Back");
  high.getComponent<Canvas>()->sortingOrder = 5;

  // A group that does not block lets the pointer through to what lies below, with its children.
  auto& group = overlay.gameObject().addComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  // Placed relative to Overlay, so it covers 300 to 350 on both axes and contains (310, 310).
  RectTransform& child = box(overlay.gameObject(), "Child", {0, 0, 50, 50});
  EXPECT_EQ(topHit({310, 310}), "Back");
  child.gameObject().addComponent<CanvasGroup>().ignoreParentGroups = true;
  EXPECT_EQ(topHit({310, 310}), "Child") << "a group ignoring its parents blocks again";
  group.blocksRaycasts = true;

  // A mask limits hits to its rectangle; a graphic not marked as a target is never hit.
  overlay.gameObject().addComponent<RectMask>();
  // Lands at 50 to 150 on both axes, wholly outside the mask's 300 to 500. Without the mask it
  // would cover the point (100, 100), since High sorts above Low.
  box(overlay.gameObject(), "Outside", {-250, -250, 100, 100});
  EXPECT_EQ(topHit({100, 100}), "Front") << "the masked-off part of Outside is not hit";
  front.gameObject().getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(topHit({150, 150}), "Back");

  // Overlay's group blocks again by now, so only the disabled raycaster can explain the hit on
  // Back.
  high.getComponent<GraphicRaycaster>()->setEnabled(false);
  EXPECT_EQ(topHit({350, 350}), "Back") << "a canvas without its raycaster lets the pointer through";
}

TEST_F(InputTest, NestedCanvasWithItsOwnSortOrderIsHitAsItsOwnLayer) {
  GameObject& root = canvas("Root", 0);
  // Popup and Later cover the same area, so Popup, the earlier sibling, can win only through the
  // order of its own canvas, 1 against the root's 0.
  RectTransform& popup = box(root, "Popup", {0, 0, 300, 300});
  box(root, "Later", {0, 0, 300, 300});
  EXPECT_EQ(topHit({10, 10}), "Later");
  auto& nested = popup.gameObject().addComponent<Canvas>();
  nested.overrideSorting = true;
  nested.sortingOrder = 1;
  popup.gameObject().addComponent<GraphicRaycaster>();
  EXPECT_EQ(topHit({10, 10}), "Popup");
}

TEST_F(InputTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  GameObject& root = canvas();
  RectTransform& a = box(root, "A", {0, 0, 100, 100});
  a.gameObject().addComponent<Tapper>(&log_, "A");
  box(root, "B", {200, 0, 100, 100}).gameObject().addComponent<Tapper>(&log_, "B");
  tap(centreOf(a));
  EXPECT_EQ(take(), (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));
  // No second "A:enter" is expected, because the pointer is still over A from the tap.
  press({50, 50});
  // The point lies in B (200 to 300). The up still goes to A, which took the press, and neither
  // object gets a click.
  release({250, 50});
  frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(InputTest, DragBeginsPastTheThresholdAndThenNoClickFollows) {
  GameObject& root = canvas();
  probed(root, "Piece", {0, 0, 100, 100});
  probed(root, "Square", {300, 0, 100, 100});
  EventSystem* system = EventSystem::current();
  ASSERT_NE(system, nullptr);
  // Set here so that the two gestures fall on either side of it: 5 by 5 is about 7.1, and the
  // later step of 12 is past it.
  system->dragThreshold = 10;
  press({50, 50});
  move({55, 55});  // about 7 pixels: still a tap
  release({55, 55});
  frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"Piece:enter", "Piece:down", "Piece:up", "Piece:click"}));

  press({50, 50});
  // A step of 12 passes the threshold while still inside Piece, so the drag begins before the
  // pointer leaves.
  move({62, 50});
  move({350, 50});
  // On release the order is up, then drop on the object beneath, then end on the dragged one; a
  // click would show as an extra entry.
  release({350, 50});
  frame();
  EXPECT_EQ(take(),
            (std::vector<std::string>{"Piece:down", "Piece:begin", "Piece:drag", "Piece:exit", "Square:enter",
                                      "Piece:drag", "Piece:up", "Square:drop", "Piece:end"}));
}

TEST_F(InputTest, DragOfAChildPressedOnAParentEndsThePressWithoutAClick) {
  // The press goes to the button-like parent; the drag to the scrolling ancestor.
  GameObject& root = canvas();
  RectTransform& list = box(root, "List", {0, 0, 400, 400});
  // Takes the start and the moves of a drag but no presses, so a press on Row cannot end up here.
  // It has no handler for the end of a drag, hence no "List:end" in the log.
  class DragOnly : public Clonable<DragOnly>, public DragHandler, public BeginDragHandler {
   public:
    explicit DragOnly(std::vector<std::string>* log) : log_(log) {}
    void onBeginDrag(PointerEventData&) override { log_->push_back("List:begin"); }
    void onDrag(PointerEventData&) override { log_->push_back("List:drag"); }
    std::vector<std::string>* log_;
  };
  list.gameObject().addComponent<DragOnly>(&log_);
  box(list.gameObject(), "Row", {0, 0, 400, 50}).gameObject().addComponent<Tapper>(&log_, "Row");
  press({20, 20});
  // Leaves Row, which ends at 50, but stays inside List. Row gets its up as soon as List begins
  // the drag, not at the release, and so no click.
  move({20, 80});
  release({20, 80});
  frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"Row:enter", "Row:down", "Row:exit", "List:begin", "Row:up",
                                              "List:drag"}));
}

TEST_F(InputTest, DisabledEventSystemHandlesNothingButKeysStillArrive) {
  GameObject& root = canvas();
  probed(root, "A", {0, 0, 100, 100});
  std::vector<int> keys;
  // Subscribes on the UiSystem itself, not on the event system, which is why the key arrives while
  // the latter is disabled. The handler writes to a local, so keys must live until the frame is
  // done.
  ui_.onKeyDown().subscribe([&](int key) { keys.push_back(key); });
  EventSystem::current()->setEnabled(false);
  tap({50, 50});
  ui_.keyPressed(UiSystem::kEscapeKey);
  frame();
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(keys, (std::vector<int>{UiSystem::kEscapeKey}));
}

TEST_F(InputTest, EventSystemDisabledByAnOverlayIsFoundAgainAndTakesTapsAfterItIsEnabled) {
  GameObject& root = canvas();
  probed(root, "A", {0, 0, 100, 100});
  EventSystem* system = EventSystem::current();
  ASSERT_NE(system, nullptr);
  system->setEnabled(false);
  tap({50, 50});
  EXPECT_TRUE(take().empty());

  // current() must still return the disabled system, or nobody could find it to enable it again.
  ASSERT_EQ(EventSystem::current(), system);
  EventSystem::current()->setEnabled(true);
  // The log starts at "A:enter", so the tap made while the system was disabled is neither replayed
  // nor half remembered.
  tap({50, 50});
  EXPECT_EQ(take(), (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));

  runtime_.destroyImmediate(system->gameObject());
  EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(InputTest, DestroyedObjectUnderThePointerIsForgotten) {
  GameObject& root = canvas();
  RectTransform& a = probed(root, "A", {0, 0, 100, 100});
  move({50, 50});
  press({50, 50});
  frame();
  // Destroyed while pressed and under the pointer. The release and the move that follow must add
  // no up, click or exit for it.
  runtime_.destroy(a.gameObject());
  frame();
  release({50, 50});
  move({60, 60});
  frame();
  EXPECT_EQ(take(), (std::vector<std::string>{"A:enter", "A:down"}));
}

}  // namespace
}  // namespace platform::ui
