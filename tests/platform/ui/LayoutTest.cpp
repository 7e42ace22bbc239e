/*
 * Builds small widget trees under a 300 by 100 group, runs a layout pass and compares the
 * resulting rectangles with sizes worked out by hand. A pass comes either from frame() or from
 * layout::rebuildImmediate on the group, and sizes must be read only after one. The y axis points
 * up, so a column stacked from the top starts at y = 100 and goes down. The group sits at the
 * origin, which makes its children's world bounds equal to their places within it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// Allows 0.001 per edge, since shares such as 100 / 3 are not exact in floating point. The label
// names the rectangle in a failure.
void expectBounds(const RectTransform& rect, Rect expected, const std::string& what) {
  const Rect r = rect.worldBounds();
  EXPECT_NEAR(r.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(r.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(r.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(r.height, expected.height, 1e-3) << what;
}

// A value of -1 means "not set": a child with a flexible width of -1 gets none of the leftover
// space in the tests below. Each call adds a new LayoutElement, so call it once per widget.
LayoutElement& element(RectTransform& rect, float minW, float prefW, float flexW, float prefH = -1) {
  auto& e = rect.gameObject().addComponent<LayoutElement>();
  e.minWidthValue = minW;
  e.preferredWidthValue = prefW;
  e.flexibleWidthValue = flexW;
  e.preferredHeightValue = prefH;
  return e;
}

class LayoutTest : public UiTest {
 protected:
  // Must stay declared before group_, whose initialiser uses it; members are initialised in order
  // of declaration, after the UiTest base that supplies canvas() and box().
  GameObject& root_ = canvas();
  // A 300 x 100 group at the screen's bottom-left corner.
  RectTransform& group_ = box(root_, "Group", {0, 0, 300, 100}, false);
};

TEST_F(LayoutTest, HorizontalGroupSharesTheSpaceBeyondPreferredSizesByFlexibleSize) {
  auto& row = group_.gameObject().addComponent<HorizontalLayoutGroup>();
  row.padding = {10, 10, 5, 5};
  row.spacing = 20;
  row.childControlWidth = row.childControlHeight = true;
  // With expansion off, only children that ask for flexible width share what is left, so Fixed
  // stays at 60.
  row.childForceExpandWidth = false;
  RectTransform& fixed = addWidget(group_.gameObject(), "Fixed");
  element(fixed, -1, 60, -1);
  RectTransform& one = addWidget(group_.gameObject(), "One");
  element(one, -1, 40, 1);
  RectTransform& two = addWidget(group_.gameObject(), "Two");
  element(two, -1, 40, 2);
  frame();
  // 280 inside the padding, 40 of spacing, 140 preferred: 100 left over, shared 1 : 2.
  expectBounds(fixed, {10, 5, 60, 90}, "fixed");
  // Starts at 10 + 60 + 20 = 90 and is 73.33 wide. The next child then starts at 183.33, is 106.67
  // wide and ends at 290, just inside the right padding.
  expectBounds(one, {90, 5, 40 + 100.0f / 3, 90}, "flexible 1");
  expectBounds(two, {90 + 40 + 100.0f / 3 + 20, 5, 40 + 200.0f / 3, 90}, "flexible 2");
}

TEST_F(LayoutTest, HorizontalGroupShrinksBetweenMinimumAndPreferredWhenShort) {
  auto& row = group_.gameObject().addComponent<HorizontalLayoutGroup>();
  row.childControlWidth = true;
  row.childForceExpandWidth = false;
  RectTransform& a = addWidget(group_.gameObject(), "A");
  // Each child gets its minimum plus the same fraction of the way to its preferred width: (300 -
  // 200) / (400 - 200) = 0.5, so 100 + 0.5 * 100 = 150.
  element(a, 100, 200, -1);
  RectTransform& b = addWidget(group_.gameObject(), "B");
  element(b, 100, 200, -1);
  frame();
  // 300 lies halfway between the total minimum 200 and the total preferred 400.
  expectBounds(a, {0, 0, 150, 100}, "a");
  expectBounds(b, {150, 0, 150, 100}, "b");
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndAlignsUncontrolledChildren) {
  auto& column = group_.gameObject().addComponent<VerticalLayoutGroup>();
  column.spacing = 10;
  column.childForceExpandHeight = false;
  column.childForceExpandWidth = false;
  // Children whose size the group does not control keep it and are pushed to the right edge: 300 -
  // 50 = 250 and 300 - 80 = 220.
  column.childAlignment = Alignment::UpperRight;
  RectTransform& first = box(group_.gameObject(), "First", {0, 0, 50, 30});
  RectTransform& second = box(group_.gameObject(), "Second", {0, 0, 80, 20});
  RectTransform& skipped = box(group_.gameObject(), "Skipped", {7, 7, 10, 10});
  skipped.gameObject().addComponent<LayoutElement>().ignoreLayout = true;
  RectTransform& hidden = box(group_.gameObject(), "Hidden", {0, 0, 10, 10});
  hidden.gameObject().setActive(false);
  frame();
  // The top edge is 100, so a height of 30 puts First at 70; the spacing of 10 and a height of 20
  // put Second at 40.
  expectBounds(first, {250, 70, 50, 30}, "first");
  expectBounds(second, {220, 40, 80, 20}, "second");
  expectBounds(skipped, {7, 7, 10, 10}, "ignored child keeps its place");
}

TEST_F(LayoutTest, AChildShownOrHiddenAfterALayoutPassIsLaidOutAgain) {
  auto& column = group_.gameObject().addComponent<VerticalLayoutGroup>();
  column.childControlWidth = column.childControlHeight = true;
  column.childForceExpandHeight = false;
  RectTransform& first = addWidget(group_.gameObject(), "First");
  element(first, -1, -1, -1, 30);
  RectTransform& late = addWidget(group_.gameObject(), "Late");
  element(late, -1, -1, -1, 40);
  // Hidden before the first pass, so showing it must by itself cause a new layout; nothing else
  // changes before the next frame.
  late.gameObject().setActive(false);
  frame();
  late.gameObject().setActive(true);
  frame();
  // First takes the top 30 and Late the 40 below it, from 70 down to 30. Both are 300 wide, as the
  // group controls the width.
  expectBounds(first, {0, 70, 300, 30}, "first");
  expectBounds(late, {0, 30, 300, 40}, "shown after the first pass");
  first.gameObject().setActive(false);
  frame();
  // Alone in the column, Late starts at the top: 100 - 40 = 60.
  expectBounds(late, {0, 60, 300, 40}, "moved up when the first is hidden");
}

TEST_F(LayoutTest, GridFillsRowsFromTheChosenCorner) {
  // The expected corner is given within the grid's own 110 by 90 block, not within the group.
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    Vec2 third;  // bottom-left corner of the third child
  };
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {0, 0}},
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {60, 50}},
      {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {60, 0}},
      {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, {0, 50}},
  };
  auto& grid = group_.gameObject().addComponent<GridLayoutGroup>();
  grid.cellSize = {50, 40};
  grid.spacing = {10, 10};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Four cells in two columns make two rows. The third cell shows both settings: filling rows it
  // opens the second row, filling columns it opens the second column.
  grid.constraintCount = 2;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(&addWidget(group_.gameObject(), "Cell"));
  for (const Case& c : cases) {
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    // The same four cells are laid out anew for each case, without a frame.
    layout::rebuildImmediate(group_);
    // The block is 90 high and sits at the top of the 100 high group, so 10 is added to y. Filling
    // columns from the upper left gives (60, 60), whose top edge is 60 + 40 = 100.
    expectBounds(*cells[2], {c.third.x, c.third.y + 10, 50, 40}, "third cell");
  }
  // 2 * 50 + 10 = 110 wide and 2 * 40 + 10 = 90 high, the spacing counted only between cells.
  EXPECT_NEAR(grid.preferredWidth(), 110, 1e-4);
  EXPECT_NEAR(grid.preferredHeight(), 90, 1e-4);
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheWrappedTextHeight) {
  RectTransform& label = box(root_, "Label", {0, 500, 200, 10}, false);
  auto& text = label.gameObject().addComponent<Text>();
  text.setFontSize(20);
  text.setText("One line");
  // Only the height is fitted; the width stays at 200 and so decides where the text wraps.
  label.gameObject().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  frame();
  const float oneLine = label.size().y;
  EXPECT_GT(oneLine, 15);
  text.setText("A text long enough to wrap over several lines at this width of two hundred units");
  frame();
  // More than 2.5 times one line means at least three lines, without tying the test to exact font
  // metrics.
  EXPECT_GT(label.size().y, oneLine * 2.5f);
  // The preferred width is that of the text before wrapping, so it may exceed the label's 200.
  EXPECT_GT(text.preferredWidth(), 200);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
  struct Case {
    AspectRatioFitter::Mode mode;
    Vec2 size;
  };
  // The group is 300 x 100; the child starts at 60 x 60 and keeps a ratio of 2.
  const Case cases[] = {
      {AspectRatioFitter::Mode::WidthControlsHeight, {60, 30}},
      {AspectRatioFitter::Mode::HeightControlsWidth, {120, 60}},
      {AspectRatioFitter::Mode::FitInParent, {200, 100}},
      {AspectRatioFitter::Mode::EnvelopeParent, {300, 150}},
  };
  // The ratio is width over height: 60 / 2 = 30 high, or 60 * 2 = 120 wide. Fitted inside 300 x
  // 100 the height limits it to 200 x 100; covering the parent, the width demands 300 x 150.
  for (const Case& c : cases) {
    RectTransform& child = box(group_.gameObject(), "Child", {0, 0, 60, 60}, false);
    auto& fitter = child.gameObject().addComponent<AspectRatioFitter>();
    fitter.aspectMode = c.mode;
    fitter.setAspectRatio(2);
    layout::rebuildImmediate(group_);
    EXPECT_NEAR(child.size().x, c.size.x, 1e-3) << static_cast<int>(c.mode);
    EXPECT_NEAR(child.size().y, c.size.y, 1e-3) << static_cast<int>(c.mode);
    // Removed at once, so that each case starts from a fresh 60 x 60 child with a single fitter.
    runtime_.destroyImmediate(child.gameObject());
  }
}

TEST_F(LayoutTest, NestedGroupsTakeTheirChildrensPreferredSizes) {
  auto& outer = group_.gameObject().addComponent<HorizontalLayoutGroup>();
  outer.childControlWidth = outer.childControlHeight = true;
  // Without expansion Inner keeps its preferred size instead of being stretched to the group's 300
  // by 100.
  outer.childForceExpandWidth = outer.childForceExpandHeight = false;
  RectTransform& inner = addWidget(group_.gameObject(), "Inner");
  auto& column = inner.gameObject().addComponent<VerticalLayoutGroup>();
  column.childControlWidth = column.childControlHeight = true;
  column.childForceExpandWidth = column.childForceExpandHeight = false;
  column.padding = {5, 5, 5, 5};
  for (float width : {30.0f, 70.0f}) element(addWidget(inner.gameObject(), "Item"), -1, width, -1, 20);
  frame();
  // The widest item plus padding gives 70 + 10 = 80; the two heights plus padding give 20 + 20 +
  // 10 = 50.
  EXPECT_NEAR(inner.size().x, 80, 1e-3);
  EXPECT_NEAR(inner.size().y, 50, 1e-3);
}

}  // namespace
}  // namespace platform::ui
