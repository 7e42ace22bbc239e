/*
 * Checks where FlowLayout puts the children of a group and how long it makes them. Most checks
 * build a group with flow(), change settings on its layout, run a frame and read the children back
 * as spans measured from the group's own edge. The spans are relative, so the expected values do
 * not depend on where the group lies on the canvas. Groups sit inside a 400 x 200 holder, which is
 * what a size such as 0.25w is measured against.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Quillmarsh/layout/FlowLayout.h"
#include "UiTestSupport.h"
#include "platform/ui/LayoutElement.h"

namespace {

using platform::ui::addWidget;
using platform::ui::Rect;
using platform::ui::RectTransform;
using Span = std::pair<float, float>;

class FlowLayoutTest : public platform::ui::testing::UiTest {
 protected:
  platform::GameObject& root_ = canvas();
  // The reference of the units: 400 x 200.
  RectTransform& holder_ = box(root_, "Holder", {0, 0, 400, 200}, false);

  struct Flow {
    RectTransform& group;
    FlowLayout& layout;
    std::vector<RectTransform*> children;
  };
  Flow flow(float width, float height, int children) {
    RectTransform& group = box(holder_.gameObject(), "Group", {0, 0, width, height}, false);
    Flow f{group, group.gameObject().addComponent<FlowLayout>(), {}};
    // The children start as 1 x 1 boxes at the origin, so one that the layout leaves alone can
    // still be recognised by its rectangle {0, 0, 1, 1}.
    for (int i = 0; i < children; ++i)
      f.children.push_back(&box(group.gameObject(), "Child" + std::to_string(i), {0, 0, 1, 1}, false));
    return f;
  }
  // Each child's extent along x from the group's left edge, or along y down from its top edge.
  static std::vector<Span> spans(const Flow& f, bool horizontal) {
    const Rect g = f.group.worldBounds();
    std::vector<Span> out;
    for (const RectTransform* child : f.children) {
      // Inactive children give no span, so the result can be shorter than f.children and its
      // indexes need not match.
      if (!child->gameObject().activeSelf()) continue;
      const Rect r = child->worldBounds();
      if (horizontal) {
        out.emplace_back(r.x - g.x, r.x + r.width - g.x);
      } else {
        // World y grows upwards while the spans run downwards. In a group 200 high, a child from
        // 100 to 180 above the bottom edge becomes {20, 100}.
        const float top = g.y + g.height;
        out.emplace_back(top - (r.y + r.height), top - r.y);
      }
    }
    return out;
  }
  static void expectSpans(const std::vector<Span>& actual, const std::vector<Span>& expected,
                          const char* what) {
    // A size mismatch returns from this helper before the loop could index past the shorter
    // vector; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) {
      EXPECT_NEAR(actual[i].first, expected[i].first, 1e-3) << what << ", child " << i;
      EXPECT_NEAR(actual[i].second, expected[i].second, 1e-3) << what << ", child " << i;
    }
  }
};

TEST_F(FlowLayoutTest, MainAxisSizesAndJustificationOnAHorizontalAxis) {
  using J = FlowLayout::Justify;
  struct Case {
    const char* what;
    float width;
    int children;
    std::function<void(FlowLayout&)> set;
    std::vector<Span> spans;
  };
  // An equal share is the inner length divided by the number of children, not by what is left
  // over: with one entry of 50 in 300, the other two still get 100 each and the last 50 stay
  // empty.
  const std::vector<Case> cases = {
      {"equal shares", 300, 3, [](FlowLayout&) {}, {{0, 100}, {100, 200}, {200, 300}}},
      {"one pixel entry; the others take equal shares",
       300,
       3,
       [](FlowLayout& l) { l.childrenSizePixels = "50"; },
       {{0, 50}, {50, 150}, {150, 250}}},
      {"an entry of one child never carries over",
       300,
       3,
       [](FlowLayout& l) {
         // Pixels and percentages of one child add up: child 0 gets 40 + 10% of 300 = 70. The
         // percentage list has a single entry, so the others stay at 40.
         l.childrenSizePixels = "40 40 40";
         l.childrenSizePercentages = "10";
       },
       {{0, 70}, {70, 110}, {110, 150}}},
      {"a maximum caps but never enlarges",
       300,
       2,
       [](FlowLayout& l) {
         // Child 0 is cut from 80 to 50, child 1 keeps its 20, and child 1 starts where the
         // shortened child 0 ends.
         l.childrenSizePixels = "80 20";
         l.childrenMaxSizeUnits = "50 50";
       },
       {{0, 50}, {50, 70}}},
      {"units of the reference's width",
       300,
       1,
       [](FlowLayout& l) { l.childrenSizeUnits = "0.25w"; },
       {{0, 100}}},
      {"start",
       100,
       3,
       [](FlowLayout& l) {
         l.childrenSizePixels = "10 10 10";
         l.spacing = 5;
       },
       {{0, 10}, {15, 25}, {30, 40}}},
      {"centre",
       100,
       3,
       [](FlowLayout& l) {
         l.childrenSizePixels = "10 10 10";
         l.spacing = 5;
         // The children and gaps take 3 x 10 + 2 x 5 = 40 of 100, so half of the free 60 comes
         // before the first child.
         l.mainAxisJustification = J::centre;
       },
       {{30, 40}, {45, 55}, {60, 70}}},
      {"centre reversed",
       100,
       3,
       [](FlowLayout& l) {
         l.childrenSizePixels = "10 10 10";
         l.spacing = 5;
         // The block covers the same 30 to 70 as with centre, but child 0 now takes its far end.
         l.mainAxisJustification = J::centre_reversed;
       },
       {{60, 70}, {45, 55}, {30, 40}}},
      {"end",
       100,
       3,
       [](FlowLayout& l) {
         l.childrenSizePixels = "10 10 10";
         l.spacing = 5;
         // Child 0 touches the far edge and later children are placed back towards the start, so
         // the order is reversed here too.
         l.mainAxisJustification = J::end;
       },
       {{90, 100}, {75, 85}, {60, 70}}},
      // Inner length 100 - 10 - 10 = 80, gap 8, two shares of 36.
      {"paddings and spacing in pixels and percent",
       100,
       2,
       [](FlowLayout& l) {
         l.leftPadding = 10;
         l.rightPaddingPercentage = 10;
         l.spacingPercentage = 10;
       },
       {{10, 46}, {54, 90}}},
  };
  for (const Case& c : cases) {
    Flow f = flow(c.width, 50, c.children);
    c.set(f.layout);
    frame();
    expectSpans(spans(f, true), c.spans, c.what);
    // The group goes before the next case builds its own, so that no earlier group is laid out
    // again in a later frame.
    runtime_.destroyImmediate(f.group.gameObject());
  }
}

TEST_F(FlowLayoutTest, CrossAxisTakesTheInnerLengthAndSkippedChildrenTakeNoPart) {
  Flow f = flow(100, 200, 4);
  f.layout.mainAxis = FlowLayout::Axis::vertical;
  f.layout.topPadding = 20;
  f.layout.bottomPaddingPercentage = 10;  // 20
  f.layout.leftPadding = 5;
  f.layout.rightPadding = 15;
  f.children[1]->gameObject().setActive(false);
  // The reference is to the child itself, so it stays valid when its pointer is erased from the
  // vector below.
  RectTransform& ignored = *f.children[2];
  ignored.gameObject().addComponent<platform::ui::LayoutElement>().ignoreLayout = true;
  frame();
  // Two children share the inner height of 160, downwards from the inner top edge.
  f.children.erase(f.children.begin() + 2);
  // The erased list still holds the inactive child 1, which spans() skips, leaving the two spans
  // of children 0 and 3.
  expectSpans(spans(f, false), {{20, 100}, {100, 180}}, "vertical");
  const Rect g = f.group.worldBounds();
  // After the erase, index 2 is the child created as number 3. Across the axis both get 100 - 5 -
  // 15 = 80, starting at the left padding.
  for (const RectTransform* child : {f.children[0], f.children[2]}) {
    EXPECT_NEAR(child->worldBounds().x - g.x, 5, 1e-3);
    EXPECT_NEAR(child->worldBounds().width, 80, 1e-3);
    EXPECT_EQ(child->pivot(), (platform::ui::Vec2{0, 1}));
    EXPECT_EQ(child->anchorMin(), (platform::ui::Vec2{0, 1}));
    EXPECT_EQ(child->anchorMax(), (platform::ui::Vec2{0, 1}));
  }
  EXPECT_EQ(f.children[1]->worldBounds(), (Rect{0, 0, 1, 1})) << "inactive: untouched";
  EXPECT_EQ(ignored.worldBounds(), (Rect{0, 0, 1, 1})) << "ignored: untouched";
}

TEST_F(FlowLayoutTest, ChildrenSizesComeFromTheirOwnEntriesOnly) {
  // The group has no children: the sizes are asked for directly, with the child count and inner
  // length as arguments, so no frame is needed.
  Flow f = flow(100, 50, 0);
  // Whole texts moved in: GCC 12 at -O3 takes assigning a short literal for an overlapping copy.
  f.layout.childrenSizePixels = std::string("5");
  f.layout.childrenSizePercentages = std::string("0 50");
  f.layout.childrenSizeUnits = std::string("0 0 10");
  // Child 0: 5 + 0 + 0; child 1: 0.5 x 80; child 2: 10; child 3 has no entry: a quarter of 80.
  EXPECT_EQ(f.layout.getChildrenMainAxisSizes(4, 80), (std::vector<float>{5, 40, 10, 20}));
}

}  // namespace
