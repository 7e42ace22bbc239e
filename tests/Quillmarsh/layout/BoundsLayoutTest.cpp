/*
 * Checks two layouts: BoundsLayout places a rectangle from fixed offsets plus ratios of its
 * parent's size, and LimitsBoundsLayout moves edges into the range between a minimum and a maximum
 * rectangle. Both write corner offsets to a stretched rectangle, and position and size to a pinned
 * one. The tests reach them by a direct call, by a frame that notices a change, or by activating
 * the object.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/layout/BoundsLayout.h"
#include "Quillmarsh/layout/LimitsBoundsLayout.h"
#include "UiTestSupport.h"

namespace {

using platform::ui::addWidget;
using platform::ui::RectTransform;
using platform::ui::Vec2;

class BoundsLayoutTest : public platform::ui::testing::UiTest {
 protected:
  platform::GameObject& root_ = canvas();
  RectTransform& parent_ = box(root_, "Parent", {0, 0, 200, 100}, false);
};

TEST_F(BoundsLayoutTest, PlacesByCornerOffsetsOrByPositionAndSize) {
  RectTransform& stretched = addWidget(parent_.gameObject(), "Stretched");
  stretched.stretchToParent();
  RectTransform& pinned = box(parent_.gameObject(), "Pinned", {0, 0, 10, 10}, false);
  for (RectTransform* rect : {&stretched, &pinned}) {
    auto& layout = rect->gameObject().addComponent<BoundsLayout>();
    // On a parent 200 wide, x and width are both 0.5 x 200 = 100, so the far corner's offset is
    // 100 + 100 = 200. The vertical values are left at zero, hence the height of 0.
    layout._xRatio = 0.5f;
    layout._wRatio = 0.5f;
    layout.resized();
    EXPECT_EQ(layout.wParent, 200);
    EXPECT_EQ(layout.hParent, 100);
  }
  EXPECT_EQ(stretched.offsetMin(), (Vec2{100, 0}));
  EXPECT_EQ(stretched.offsetMax(), (Vec2{200, 0}));
  EXPECT_EQ(pinned.localPosition(), (Vec2{100, 0}));
  EXPECT_EQ(pinned.size(), (Vec2{100, 0}));
}

TEST_F(BoundsLayoutTest, FollowsTheParentWhenItsOwnRectangleChanges) {
  RectTransform& own = addWidget(parent_.gameObject(), "Own");
  own.stretchToParent();
  auto& layout = own.gameObject().addComponent<BoundsLayout>();
  layout._x = 10;
  layout._yRatio = 0.5f;
  layout._hRatio = 0.25f;
  frame();
  EXPECT_EQ(own.offsetMin(), (Vec2{0, 0})) << "nothing places it before a change";
  // The child is stretched, so the parent's new height changes its rectangle too, and that starts
  // the placement. On a height of 400, y is 200 and the height 100, so the top is 300; the width
  // stays 0, which puts both x offsets at 10.
  parent_.setSizeDelta({200, 400});
  frame();
  EXPECT_EQ(own.offsetMin(), (Vec2{10, 200}));
  EXPECT_EQ(own.offsetMax(), (Vec2{10, 300}));
}

// With the bounds 10 and 0 the value 12 still becomes 10, so callers need not sort them first.
TEST(LimitsBoundsLayoutLimitTest, KeepsAValueBetweenBoundsGivenInEitherOrder) {
  const struct {
    float x, min, max, expected;
  } cases[] = {{5, 10, 0, 5}, {-3, 0, 10, 0}, {12, 0, 10, 10}, {12, 10, 0, 10}, {-1, 10, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(LimitsBoundsLayout::limit(c.x, c.min, c.max), c.expected) << c.x;
}

TEST_F(BoundsLayoutTest, LimitsKeepTheTargetCoveringTheMinimumAndInsideTheMaximum) {
  using Fit = LimitsBoundsLayout::FitType;
  RectTransform& area = box(root_, "Area", {0, 0, 1000, 1000}, false);
  // On both axes Min spans 100 to 300 and Max 50 to 450. A left or bottom edge may therefore lie
  // from 50 to 100, and a right or top edge from 300 to 450.
  RectTransform& minimum = box(root_, "Min", {100, 100, 200, 200}, false);
  RectTransform& maximum = box(root_, "Max", {50, 50, 400, 400}, false);
  for (const Fit fit : {Fit::fitMin, Fit::fitMax, Fit::fitMinMax, Fit::fitAverageRatio, Fit::none}) {
    // Its pivot is its bottom-left corner at (0, 0), 100 x 100: smaller than the minimum.
    RectTransform& target = box(area.gameObject(), "Target", {0, 0, 100, 100}, false);
    // Inactive while the component gets its fields, because activating the object is what runs the
    // fit. The checks then need no frame.
    target.gameObject().setActive(false);
    auto& layout = target.gameObject().addComponent<LimitsBoundsLayout>();
    layout.fitType = fit;
    layout.minBounds = &minimum;
    layout.maxBounds = &maximum;
    target.gameObject().setActive(true);
    // No fit leaves even the pivot alone, while the other types move it to the centre.
    if (fit == Fit::none) {
      EXPECT_EQ(target.size(), (Vec2{100, 100}));
      EXPECT_EQ(target.pivot(), (Vec2{0, 0}));
    } else {
      EXPECT_EQ(target.pivot(), (Vec2{0.5f, 0.5f})) << static_cast<int>(fit);
      // Each edge moves just into the range between the two bounds' edges: left and bottom to 50, right and
      // top to 300.
      EXPECT_EQ(target.localPosition(), (Vec2{50, 50})) << static_cast<int>(fit);
      EXPECT_EQ(target.size(), (Vec2{250, 250})) << static_cast<int>(fit);
    }
    // Removed at once, so that each fit type starts with a fresh target.
    runtime_.destroyImmediate(target.gameObject());
  }
}

TEST_F(BoundsLayoutTest, LimitsFitAnotherObjectWhenCreatedByCornerOffsetsWhenItsAnchorsDiffer) {
  RectTransform& maximum = box(root_, "Max", {20, 10, 100, 50}, false);
  RectTransform& target = addWidget(parent_.gameObject(), "Target");
  target.stretchToParent();  // its reference point is at (100, 50), the parent 200 x 100
  // Set up inactive, as a scene is built, and fitted when created.
  parent_.gameObject().setActive(false);
  // The component sits on the parent, and objectToFit points it at the child.
  auto& layout = parent_.gameObject().addComponent<LimitsBoundsLayout>();
  layout.objectToFit = &target;
  // minBounds stays unset, and its edges then count as 0 in the limits below.
  layout.maxBounds = &maximum;
  parent_.gameObject().setActive(true);
  // Edges: left limit(100, 0, 20) = 20, bottom limit(50, 0, 10) = 10, right limit(300, 0, 120) = 120,
  // top limit(150, 0, 60) = 60.
  EXPECT_EQ(target.offsetMin(), (Vec2{20, 10}));
  EXPECT_EQ(target.offsetMax(), (Vec2{120, 60}));
}

}  // namespace
