/*
 * Checks how a StretchLayout turns ratio insets, pixel insets, offsets and pivot into the anchors
 * and corner offsets of its own RectTransform. Each test builds a parent box with a widget under
 * it, sets public fields on the layout, and calls _resized() to measure and place. Setting fields
 * moves nothing by itself, so results are read after that call or after the component is enabled
 * again. The last test covers the difference between measuring anew and placing with the sizes
 * already held.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LayoutExpectations.h"
#include "Quillmarsh/layout/StretchLayout.h"
#include "UiTestSupport.h"

namespace {

using platform::ui::addWidget;
using platform::ui::RectTransform;
using platform::ui::Vec2;

class StretchLayoutTest : public platform::ui::testing::UiTest {
 protected:
  platform::GameObject& root_ = canvas();
};

TEST_F(StretchLayoutTest, InsetsAndOffsetsBecomeAnchorsAndCornerOffsets) {
  // The set function runs before _resized() and may also change the spare frame, which takes part
  // only when a case assigns it to customBoxframe.
  struct Case {
    const char* what;
    Vec2 parentSize;
    std::function<void(StretchLayout&, RectTransform& frame)> set;
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
  };
  const std::vector<Case> cases = {
      {"nothing set fills the parent",
       {600, 400},
       [](StretchLayout&, RectTransform&) {},
       {0, 0},
       {1, 1},
       {0, 0},
       {0, 0}},
      {"overlapping ratio insets meet at their midpoint",
       {600, 400},
       [](StretchLayout& l, RectTransform&) { l.rLeft = l.rRight = 0.6f; },
       {0.5f, 0},
       {0.5f, 1},
       {0, 0},
       {0, 0}},
      {"ratio insets from the bottom",
       {600, 400},
       [](StretchLayout& l, RectTransform&) {
         // Ratio insets move the anchors and leave the offsets at zero: the bottom anchor is 0.25
         // and the top one 1 - 0.5 = 0.5.
         l.rBot = 0.25f;
         l.rTop = 0.5f;
       },
       {0, 0.25f},
       {1, 0.5f},
       {0, 0},
       {0, 0}},
      {"overlapping pixel insets give zero width at their midpoint",
       {40, 400},
       [](StretchLayout& l, RectTransform&) { l.left = l.right = 30; },
       {0, 0},
       {1, 1},
       {20, 0},
       {-20, 0}},
      {"overlapping pixel insets give zero height at their midpoint",
       {600, 400},
       [](StretchLayout& l, RectTransform&) {
         // The edges cross in a parent 400 high: bottom at 300, top at 400 - 200 = 200. Both move
         // to 250, which is offsetMin 250 and offsetMax 250 - 400 = -150.
         l.bot = 300;
         l.top = 200;
       },
       {0, 0},
       {1, 1},
       {0, 250},
       {0, -150}},
      {"the pivot shifts the anchors",
       {600, 400},
       [](StretchLayout& l, RectTransform&) { l.xPivot = 1; },
       {0.5f, 0},
       {1.5f, 1},
       {0, 0},
       {0, 0}},
      {"ratio shift and growth",
       {600, 400},
       [](StretchLayout& l, RectTransform&) {
         // Growth spreads evenly to both sides of the shifted box. Horizontally 0 + 0.1 - 0.1 = 0
         // and 1 + 0.1 + 0.1 = 1.2; vertically 0 - 0.1 - 0.2 = -0.3 and 1 - 0.1 + 0.2 = 1.1.
         l.xRatioOffset = 0.1f;
         l.wRatioOffset = 0.2f;
         l.yRatioOffset = -0.1f;
         l.hRatioOffset = 0.4f;
       },
       {0, -0.3f},
       {1.2f, 1.1f},
       {0, 0},
       {0, 0}},
      {"pixel insets, shift and growth",
       {600, 400},
       [](StretchLayout& l, RectTransform&) {
         // Half of the pixel growth goes to each side too: left 10 + 5 - 2 = 13, right -20 + 5 + 2
         // = -13, bottom 10 - 5 - 5 = 0, top -30 - 5 + 5 = -30.
         l.left = 10;
         l.right = 20;
         l.xOffset = 5;
         l.wOffset = 4;
         l.bot = 10;
         l.top = 30;
         l.yOffset = -5;
         l.hOffset = 10;
       },
       {0, 0},
       {1, 1},
       {13, 0},
       {-13, -30}},
      {"a custom frame half as wide halves the horizontal anchors",
       {600, 400},
       [](StretchLayout& l, RectTransform& frame) {
         frame.setSizeDelta({300, 400});
         l.customBoxframe = &frame;
       },
       {0, 0},
       {0.5f, 1},
       {0, 0},
       {0, 0}},
  };
  for (const Case& c : cases) {
    RectTransform& parent = box(root_, "Parent", {0, 0, c.parentSize.x, c.parentSize.y}, false);
    RectTransform& frame = box(root_, "Frame", {0, 0, 10, 10}, false);
    RectTransform& own = addWidget(parent.gameObject(), "Own");
    auto& layout = own.gameObject().addComponent<StretchLayout>();
    c.set(layout, frame);
    layout._resized();
    // Anchors come from float ratios such as 0.1f and need a tolerance; the pixel offsets are
    // compared exactly.
    expectNear(own.anchorMin(), c.anchorMin, 1e-6, c.what);
    expectNear(own.anchorMax(), c.anchorMax, 1e-6, c.what);
    EXPECT_EQ(own.offsetMin(), c.offsetMin) << c.what;
    EXPECT_EQ(own.offsetMax(), c.offsetMax) << c.what;
    EXPECT_EQ(own.pivot(), (Vec2{layout.xPivot, layout.yPivot})) << c.what;
    runtime_.destroyImmediate(parent.gameObject());
    runtime_.destroyImmediate(frame.gameObject());
  }
}

TEST_F(StretchLayoutTest, CoincidingAnchorsPlaceByPositionAndSize) {
  RectTransform& parent = box(root_, "Parent", {0, 0, 600, 400}, false);
  RectTransform& own = addWidget(parent.gameObject(), "Own");
  auto& layout = own.gameObject().addComponent<StretchLayout>();
  // Left 0.5 and right 1 - 0.5 meet in one point, and likewise vertically, so nothing is left to
  // stretch: the offsets become position and size.
  layout.rLeft = layout.rRight = layout.rBot = layout.rTop = 0.5f;
  layout.left = 99;  // pixel insets play no part then
  layout.xOffset = 10;
  layout.yOffset = 20;
  layout.wOffset = 30;
  layout.hOffset = 40;
  layout._resized();
  EXPECT_EQ(own.anchorMin(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(own.anchorMax(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(own.localPosition(), (Vec2{10, 20}));
  EXPECT_EQ(own.size(), (Vec2{30, 40}));
}

TEST_F(StretchLayoutTest, EnablingPlacesWithTheLastMeasuredSizesAndAnUnchangedPlacementWritesNothing) {
  RectTransform& parent = box(root_, "Parent", {0, 0, 600, 400}, false);
  RectTransform& own = addWidget(parent.gameObject(), "Own");
  auto& layout = own.gameObject().addComponent<StretchLayout>();
  layout.left = 10;
  layout._resized();
  // The parent shrinks after the measurement, so a layout that measured again on enabling would
  // show 100 in wParent.
  parent.setSizeDelta({100, 100});
  layout.setEnabled(false);
  layout.left = 20;
  layout.setEnabled(true);
  EXPECT_EQ(layout.wParent, 600) << "no new measurement";
  EXPECT_EQ(own.offsetMin(), (Vec2{20, 0}));

  // The counter is static, so the difference between two readings is what counts, not its value.
  const uint64_t changes = RectTransform::changeCount();
  layout.resized();
  EXPECT_EQ(RectTransform::changeCount(), changes);
}

}  // namespace
