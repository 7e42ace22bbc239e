/*
 * Checks how QmGridLayout divides its rectangle into cells, places children on them and turns a
 * click back into a cell. Tests build a grid with children, set margins, spacing or reversal on
 * the layout and then start placement through updateXY(), resized() or a frame. Results are read
 * from world rectangles and converted to places measured from the grid's top-left corner. Settings
 * go in before the call that places the children, because the checks follow it directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "UiTestSupport.h"
#include "platform/ui/Fitters.h"

namespace {

using platform::ui::Rect;
using platform::ui::RectTransform;
using platform::ui::Vec2;

// A child's place from the grid's top-left corner: left, top, width, height.
struct Place {
  // The order matters, as expected places are written as plain lists of four numbers.
  float left, top, width, height;
};

class QmGridLayoutTest : public platform::ui::testing::UiTest {
 protected:
  platform::GameObject& root_ = canvas();

  struct Grid {
    RectTransform& rect;
    QmGridLayout& layout;
    std::vector<RectTransform*> children;
  };
  Grid grid(Vec2 size, int children) {
    RectTransform& rect = box(root_, "Grid", {0, 0, size.x, size.y}, false);
    Grid g{rect, rect.gameObject().addComponent<QmGridLayout>(), {}};
    for (int i = 0; i < children; ++i)
      g.children.push_back(&box(rect.gameObject(), "Cell" + std::to_string(i), {0, 0, 1, 1}, false));
    return g;
  }
  static Place placeOf(const Grid& g, const RectTransform& child) {
    const Rect outer = g.rect.worldBounds(), r = child.worldBounds();
    // World y grows upwards, so the top is measured from the upper edges: in a grid 400 high, a
    // cell with its bottom at 300 and a height of 50 has top 50.
    return {r.x - outer.x, outer.y + outer.height - (r.y + r.height), r.width, r.height};
  }
  static void expectPlace(const Grid& g, const RectTransform& child, Place p, const std::string& what) {
    const Place actual = placeOf(g, child);
    EXPECT_NEAR(actual.left, p.left, 1e-3) << what;
    EXPECT_NEAR(actual.top, p.top, 1e-3) << what;
    EXPECT_NEAR(actual.width, p.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, p.height, 1e-3) << what;
  }
};

TEST_F(QmGridLayoutTest, PlacesEntriesOnCellsFromTheSettings) {
  struct Case {
    const char* what;
    Vec2 size;
    std::function<void(QmGridLayout&, RectTransform& child)> set;
    int entry;  // the child placed and checked; the ones before it fill the cells before
    // The expected cellSize, which is the size before cell padding is taken off.
    Vec2 cell;
    Place place;
  };
  const std::vector<Case> cases = {
      {"8 x 8, first entry",
       {400, 400},
       [](QmGridLayout& l, RectTransform&) { l.updateXY(8, 8); },
       0,
       {50, 50},
       {0, 0, 50, 50}},
      {"8 x 8, entry 10 is column 2 of row 1",
       {400, 400},
       [](QmGridLayout& l, RectTransform&) { l.updateXY(8, 8); },
       10,
       {50, 50},
       {100, 50, 50, 50}},
      {"reversed, the first entry is in the bottom-right cell",
       {400, 400},
       [](QmGridLayout& l, RectTransform&) {
         // Column 0 of 8 is mirrored to column 7, so left is 7 x 50 = 350, and rows are mirrored
         // the same way.
         l.reversedX = l.reversedY = true;
         l.updateXY(8, 8);
       },
       0,
       {50, 50},
       {350, 350, 50, 50}},
      {"a position with fractions and a span",
       {400, 400},
       [](QmGridLayout& l, RectTransform& child) {
         // Left is 2.5 x 50 = 125 and top 3.5 x 50 = 175. Two columns make a width of 100, and the
         // height, not set here, stays one row.
         auto& p = child.gameObject().addComponent<QmGridLayoutPosition>();
         p.x = 2.5f;
         p.y = 3.5f;
         p.w = 2;
         l.updateXY(8, 8);
       },
       0,
       {50, 50},
       {125, 175, 100, 50}},
      {"a position is mirrored too",
       {400, 400},
       [](QmGridLayout& l, RectTransform& child) {
         // The mirrored place is measured from the right edge: 400 - (1 + 1) x 50 = 300.
         child.gameObject().addComponent<QmGridLayoutPosition>().x = 1;
         l.reversedX = true;
         l.updateXY(8, 8);
       },
       0,
       {50, 50},
       {300, 0, 50, 50}},
      // Cells (430 - 20 - 30) / 4 = 95 by (230 - 20 - 10) / 2 = 100; entry 5 is column 1 of row 1.
      {"margin, spacing and cell padding",
       {430, 230},
       [](QmGridLayout& l, RectTransform&) {
         // Column 1 starts at 10 + 95 + 10 = 115 and row 1 at 10 + 100 + 10 = 120. The padding
         // then moves the child in by 5 on every side, giving 120, 125 and a size of 85 x 90.
         l.margin = {10, 10};
         l.spacing = {10, 10};
         l.cellPadding = {5, 5};
         l.updateXY(4, 2);
       },
       5,
       {95, 100},
       {120, 125, 85, 90}},
      {"a span leaves out the spacing between its cells",
       {430, 230},
       [](QmGridLayout& l, RectTransform& child) {
         // The width is 2 x 95 = 190; the gap of 10 that lies between the two cells is not added.
         child.gameObject().addComponent<QmGridLayoutPosition>().w = 2;
         l.margin = {10, 10};
         l.spacing = {10, 10};
         l.updateXY(4, 2);
       },
       0,
       {95, 100},
       {10, 10, 190, 100}},
      {"no columns: every entry at column 0, row 0",
       {400, 400},
       [](QmGridLayout& l, RectTransform&) { l.updateXY(0, 2); },
       3,
       {0, 200},
       {0, 0, 0, 200}},
  };
  for (const Case& c : cases) {
    // One child more than the entry's index makes the entry under test the last child, which is
    // why back() is used below.
    Grid g = grid(c.size, c.entry + 1);
    c.set(g.layout, *g.children.back());
    EXPECT_EQ(g.layout.cellSize, c.cell) << c.what;
    expectPlace(g, *g.children.back(), c.place, c.what);
    runtime_.destroyImmediate(g.rect.gameObject());
  }
}

TEST_F(QmGridLayoutTest, ChildrenBeyondTheGridAreDeactivatedAndIgnoredOnesKeepStateAndPlace) {
  // The ignored child 1 uses up no cell, so children 0, 2, 3 and 4 fill the four cells and child 5
  // is left over.
  Grid g = grid({200, 200}, 6);
  g.layout.shouldDisableRemainingChildren = true;
  g.children[1]->gameObject().addComponent<QmGridLayoutPosition>().ignoreInGridLayout = true;
  g.children[1]->gameObject().setActive(false);
  g.children[2]->gameObject().setActive(false);  // counted, so made active again
  g.layout.updateXY(2, 2);
  std::vector<bool> active;
  for (const RectTransform* child : g.children) active.push_back(child->gameObject().activeSelf());
  EXPECT_EQ(active, (std::vector<bool>{true, false, true, true, true, false}));
  expectPlace(g, *g.children[0], {0, 0, 100, 100}, "first");
  expectPlace(g, *g.children[4], {100, 100, 100, 100}, "fourth counted");
  EXPECT_EQ(g.children[1]->worldBounds(), (Rect{0, 0, 1, 1}));

  // Without the setting, inactive children keep their state and take no cell.
  g.layout.shouldDisableRemainingChildren = false;
  // With children 0 inactive and 1 ignored, child 2 moves up into the first cell.
  g.children[0]->gameObject().setActive(false);
  g.layout.resized();
  expectPlace(g, *g.children[2], {0, 0, 100, 100}, "first active");
  EXPECT_FALSE(g.children[0]->gameObject().activeSelf());
}

TEST_F(QmGridLayoutTest, TheEnginePassesPlaceAndGiveTheFitterTheGridsRatio) {
  Grid g = grid({400, 200}, 2);
  auto& fitter = g.rect.gameObject().addComponent<platform::ui::AspectRatioFitter>();
  // Four cells across and two down need a ratio of 4 / 2 = 2 to be square; at 400 x 200 they
  // measure 100 x 100.
  g.layout.nRowsW = 4;
  g.layout.nRowsH = 2;
  g.layout.shouldForceAspectRatioToMakeSquaredCells = true;
  frame();
  EXPECT_EQ(fitter.aspectRatio(), 2);
  expectPlace(g, *g.children[1], {100, 0, 100, 100}, "second");

  // With no rows there is no ratio to compute, so the fitter must keep its earlier 2 even though
  // the rectangle is now 400 x 300.
  g.layout.nRowsH = 0;
  g.rect.setSizeDelta({400, 300});
  frame();
  EXPECT_EQ(fitter.aspectRatio(), 2) << "a grid without rows gives no ratio";
}

TEST_F(QmGridLayoutTest, AClickGivesTheCellUnderItInsideTheMargins) {
  Grid g = grid({400, 400}, 0);
  g.layout.margin = {10, 10};
  g.layout.updateXY(8, 8);  // cells of 47.5
  // The edges are half open: 10 is inside and 390, which is 400 less the margin, is outside.
  // Outside points return false and set both results to -1.
  const struct {
    Vec2 point;
    bool inside;
    int x, y;
  } cases[] = {
      {{10, 10}, true, 0, 0},       {{100, 200}, true, 2, 4},    {{389.9f, 47}, true, 8, 0},
      {{9.9f, 100}, false, -1, -1}, {{390, 100}, false, -1, -1}, {{100, 395}, false, -1, -1},
  };
  for (const auto& c : cases) {
    // No case expects 7, so a result that was never written would show.
    int x = 7, y = 7;
    EXPECT_EQ(g.layout.calculateXYFromClickPosition(x, y, c.point), c.inside)
        << c.point.x << "," << c.point.y;
    EXPECT_EQ(x, c.x) << c.point.x << "," << c.point.y;
    EXPECT_EQ(y, c.y) << c.point.x << "," << c.point.y;
  }
  // Cells of size zero must not be divided by: a point inside the grid still returns true, with
  // cell 0, 0.
  g.layout.updateXY(0, 0);
  int x = 7, y = 7;
  EXPECT_TRUE(g.layout.calculateXYFromClickPosition(x, y, {100, 100}));
  EXPECT_EQ(x, 0) << "cells of no size";
  EXPECT_EQ(y, 0);
}

}  // namespace
