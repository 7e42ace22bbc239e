/*
 * Checks when an ALayout measures its surroundings and calls its resized() hook: on being enabled
 * or activated, after a change of the parent's size, on request, and through resizeIfNeeded(). A
 * subclass counts the calls, so placements can be compared as numbers. Each test runs a frame
 * first, which gets the placement made on enabling out of the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Quillmarsh/layout/ALayout.h"
#include "UiTestSupport.h"

namespace {

using platform::ui::addWidget;
using platform::ui::RectTransform;

// Counts its placements.
class CountingLayout : public platform::Clonable<CountingLayout, ALayout> {
 public:
  int placements = 0;
  void resized() override { ++placements; }
};

class ALayoutTest : public platform::ui::testing::UiTest {
 protected:
  // The order of these members matters, since each initialiser uses the ones above it.
  platform::GameObject& root_ = canvas();
  RectTransform& parent_ = box(root_, "Parent", {0, 0, 600, 400}, false);
  RectTransform& own_ = addStretchedChild();
  CountingLayout& layout_ = own_.gameObject().addComponent<CountingLayout>();

  RectTransform& addStretchedChild() {
    RectTransform& rect = addWidget(parent_.gameObject(), "Own");
    rect.stretchToParent();
    return rect;
  }
  // Moves the baseline up to the current count, so a second call reports only what came after the
  // first: with a baseline of 1 and a count of 2 it returns 1, then 0.
  int placementsSince(int& before) const {
    const int count = layout_.placements - before;
    before = layout_.placements;
    return count;
  }
};

TEST_F(ALayoutTest, MeasuresParentOwnAndScreenWhenEnabledAndActivated) {
  frame();
  EXPECT_EQ(layout_.placements, 1) << "enabled";
  EXPECT_EQ(layout_.wParent, 600);
  EXPECT_EQ(layout_.hParent, 400);
  EXPECT_EQ(layout_.wThis, 600);
  EXPECT_EQ(layout_.wScreen, 1000);
  EXPECT_EQ(layout_.hScreen, 2000);
  layout_.Activate();
  EXPECT_EQ(layout_.placements, 2);
}

TEST_F(ALayoutTest, AnObjectInactiveByItsOwnFlagIsNeitherMeasuredNorPlaced) {
  frame();
  own_.gameObject().setActive(false);
  // The parent shrinks while the object is inactive, so a wParent still at 600 proves that neither
  // call below measured it.
  parent_.setSizeDelta({100, 100});
  layout_.Activate();
  layout_._resized();
  EXPECT_EQ(layout_.placements, 1);
  EXPECT_EQ(layout_.wParent, 600);
}

TEST_F(ALayoutTest, AParentSizeChangeIsPlacedOnceAFrameLater) {
  frame();
  int before = layout_.placements;
  // Two changes before the frame must end in a single placement that uses the last width, 450.
  parent_.setSizeDelta({500, 300});
  parent_.setSizeDelta({450, 300});
  frame();  // the layout pass notices the change
  frame();
  EXPECT_EQ(placementsSince(before), 1);
  EXPECT_EQ(layout_.wParent, 450);
  frame();
  EXPECT_EQ(placementsSince(before), 0);

  layout_.triggerResize();
  frame();
  EXPECT_EQ(placementsSince(before), 1);
  EXPECT_FALSE(layout_.shouldUpdate);
}

TEST_F(ALayoutTest, ResizeIfNeededPlacesOnlyAfterAChange) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int placements;
  };
  RectTransform& otherParent = box(root_, "Other", {0, 0, 600, 400}, false);
  // Changes are not undone between cases, so each case starts from the state the one before it
  // left.
  const std::vector<Case> cases = {
      {"nothing", [] {}, 0},
      {"the parent's size",
       [&] {
         parent_.setSizeDelta({601, 400});
       },
       1},
      {"the own size",
       [&] {
         own_.setOffsetMax({-1, 0});
       },
       1},
      {"the screen",
       [&] {
         ui_.setScreenSize({1000, 1999});
       },
       1},
      {"the parent object", [&] { own_.gameObject().setParent(&otherParent.gameObject()); }, 1},
  };
  frame();
  int before = layout_.placements;
  for (const Case& c : cases) {
    c.change();
    layout_.resizeIfNeeded();
    EXPECT_EQ(placementsSince(before), c.placements) << c.what;
    // Without a new change the second call must place nothing, which shows that the first one
    // remembered what it measured.
    layout_.resizeIfNeeded();
    EXPECT_EQ(placementsSince(before), 0) << c.what << ", again";
  }
}

}  // namespace
