/*
 * Checks the rectangle type Bounds: its arithmetic, its text form and its exchange of positions
 * with widgets. The removal calls and the edge setters change the rectangle they are called on,
 * while operations such as moved() and justified() return a new one. In the arithmetic the top is
 * the smaller y, whereas widgets measure upwards from the bottom, and juceToVornel() converts
 * between the two.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Quillmarsh/layout/Bounds.h"
#include "UiTestSupport.h"
#include "platform/ui/RectTransform.h"

// Found by the test framework beside Bounds.
inline void PrintTo(const Bounds& b, std::ostream* out) {
  *out << "(" << b.toString() << ")";
}

namespace {

using J = Bounds::Justify;
using Vec2 = platform::ui::Vec2;

// Taking 50 from the left of a width of 30 gives a strip of 30 and leaves a width of 0 at x = 40.
// A negative amount is not raised to 0: -5 from the top gives a strip of height -5, and the rest
// grows from 4 to 9 and starts 5 higher.
TEST(BoundsTest, RemovalCutsAStripClippedToTheSizeButNotFromBelow) {
  struct Case {
    const char* what;
    Bounds area;
    std::function<Bounds(Bounds&)> remove;
    Bounds strip, rest;
  };
  const std::vector<Case> cases = {
      {"left",
       {10, 20, 30, 40},
       [](Bounds& b) { return b.removeFromLeft(5); },
       {10, 20, 5, 40},
       {15, 20, 25, 40}},
      {"left, more than the width",
       {10, 20, 30, 40},
       [](Bounds& b) { return b.removeFromLeft(50); },
       {10, 20, 30, 40},
       {40, 20, 0, 40}},
      {"right",
       {10, 20, 30, 40},
       [](Bounds& b) { return b.removeFromRight(5); },
       {35, 20, 5, 40},
       {10, 20, 25, 40}},
      {"top",
       {10, 20, 30, 40},
       [](Bounds& b) { return b.removeFromTop(15); },
       {10, 20, 30, 15},
       {10, 35, 30, 25}},
      {"top, negative",
       {0, 10, 4, 4},
       [](Bounds& b) { return b.removeFromTop(-5); },
       {0, 10, 4, -5},
       {0, 5, 4, 9}},
      {"bottom",
       {10, 20, 30, 40},
       [](Bounds& b) { return b.removeFromBottom(15); },
       {10, 45, 30, 15},
       {10, 20, 30, 25}},
      {"bottom, more than the height",
       {10, 20, 30, 40},
       [](Bounds& b) { return b.removeFromBottom(99); },
       {10, 20, 30, 40},
       {10, 20, 30, 0}},
  };
  for (const Case& c : cases) {
    // A copy is cut, since removal returns the strip and leaves the remainder in the rectangle
    // itself.
    Bounds area = c.area;
    EXPECT_EQ(c.remove(area), c.strip) << c.what;
    EXPECT_EQ(area, c.rest) << c.what;
  }
}

TEST(BoundsTest, ValueOperationsReturnNewRectanglesAndLeaveTheirOperands) {
  const Bounds a{0, 0, 10, 10};
  // These two cross without either holding a corner of the other, yet intersected() still finds
  // their common 2 x 2 square.
  const Bounds wide{0, 4, 10, 2}, tall{4, 0, 2, 10};
  struct Case {
    const char* what;
    Bounds result, expected;
  };
  // Centring adds half the spare room to the target's edge: 10 + (20 - 4) / 2 = 18. A shared edge
  // keeps its place with a width of 0, while disjoint rectangles give the default one. reduced()
  // moves only the left and top edges. flippedY() mirrors y alone, 10 - 2 = 8, but juceToVornel()
  // takes off the height too, 100 - 20 - 40 = 40, which gives the bottom-left corner.
  const std::vector<Case> cases = {
      {"x centre", Bounds(0, 7, 4, 2).atXCentre({10, 0, 20, 8}), {18, 7, 4, 2}},
      {"y centre", Bounds(7, 0, 4, 2).atYCentre({0, 10, 20, 8}), {7, 13, 4, 2}},
      {"centre", Bounds(0, 0, 4, 2).atCentre({10, 10, 20, 8}), {18, 13, 4, 2}},
      {"moved", a.moved(3, -2), {3, -2, 10, 10}},
      {"overlap", a.intersected({5, 6, 10, 10}), {5, 6, 5, 4}},
      {"sharing an edge only", a.intersected({10, 0, 5, 5}), {10, 0, 0, 5}},
      {"disjoint", a.intersected({20, 20, 5, 5}), {}},
      {"cross", wide.intersected(tall), {4, 4, 2, 2}},
      {"expanded", a.expanded({5, -5, 10, 10}), {0, -5, 15, 15}},
      {"reduced", a.reduced(3, 3), {3, 3, 7, 7}},
      {"reduced beyond the width", a.reduced(12, 0), {11, 0, 0, 10}},
      {"reduced on both axes by one amount", a.reduced(2), {2, 2, 8, 8}},
      {"proportions", Bounds(1, 2, 3, 4).getProportions(2, 3, 4, 5), {2, 6, 12, 20}},
      {"flipped", Bounds(1, 2, 3, 4).flippedY(10), {1, 8, 3, 4}},
      {"bottom-left origin", Bounds(10, 20, 30, 40).juceToVornel({0, 0, 500, 100}), {10, 40, 30, 40}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
  EXPECT_EQ(a, Bounds(0, 0, 10, 10));
}

TEST(BoundsTest, EdgeSettersKeepTheOppositeEdge) {
  Bounds b{10, 20, 30, 40};
  // The right edge stays at 40, so the width becomes 36; setTop() likewise keeps the bottom at 60,
  // which leaves a height of 35.
  b.setLeft(4);
  b.setTop(25);
  EXPECT_EQ(b, Bounds(4, 25, 36, 35));
  // Now the left edge stays at 4 and the top at 25, which gives 50 - 4 = 46 and 30 - 25 = 5.
  b.setRight(50);
  b.setBottom(30);
  EXPECT_EQ(b, Bounds(4, 25, 46, 5));
  EXPECT_EQ(b.getCentre(), (Vec2{27, 27.5f}));
  EXPECT_EQ(b.getBottomRight(), (Vec2{50, 30}));
}

TEST(BoundsTest, JustifiedPlacesThisSizeInTheDestinationClippedToItExceptCentredAndStretched) {
  const Bounds dest{0, 0, 200, 100};
  const Bounds small{0, 0, 50, 20};
  const Bounds big{0, 0, 300, 120};
  struct Case {
    J justify;
    Bounds size, expected;
  };
  // The spare room is 150 x 80, so centred positions start at 75 and 40, and right or bottom ones
  // at 150 and 80. The stretched kinds take one or both dimensions from the destination. Centring
  // a width of 300 in 200 gives x = -50, as that size is not clipped. A value outside the
  // enumeration gives an empty rectangle, the same as hidden.
  const std::vector<Case> cases = {
      {J::hidden, small, {}},
      {J::topleft, small, {0, 0, 50, 20}},
      {J::top, small, {75, 0, 50, 20}},
      {J::topright, small, {150, 0, 50, 20}},
      {J::left, small, {0, 40, 50, 20}},
      {J::centred, small, {75, 40, 50, 20}},
      {J::right, small, {150, 40, 50, 20}},
      {J::botleft, small, {0, 80, 50, 20}},
      {J::bot, small, {75, 80, 50, 20}},
      {J::botright, small, {150, 80, 50, 20}},
      {J::topStretched, small, {0, 0, 200, 20}},
      {J::horizontallyStretched, small, {0, 40, 200, 20}},
      {J::botStretched, small, {0, 80, 200, 20}},
      {J::stretched, small, dest},
      {J::leftStretched, small, {0, 0, 50, 100}},
      {J::verticallyStretched, small, {75, 0, 50, 100}},
      {J::rightstretched, small, {150, 0, 50, 100}},
      // Too big: clipped, and centred with the clipped size; centred keeps the full size.
      {J::bot, big, {0, 0, 200, 100}},
      {J::right, big, {0, 0, 200, 100}},
      {J::centred, Bounds(0, 0, 300, 20), {-50, 40, 300, 20}},
      {static_cast<J>(17), small, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.size.justified(dest, c.justify), c.expected) << static_cast<int>(c.justify);
  }
}

TEST(BoundsTest, ContainmentIsHalfOpenAndIntersectionNeedsACorner) {
  const Bounds b{0, 0, 10, 10};
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so two
  // neighbours never both hold a point on their shared edge.
  EXPECT_TRUE(b.contains({0, 0}));
  EXPECT_TRUE(b.contains({9.99f, 5}));
  EXPECT_FALSE(b.contains({10, 5})) << "right edge";
  EXPECT_FALSE(b.contains({5, 10})) << "bottom edge";

  struct Case {
    const char* what;
    Bounds other;
    bool intersects;
  };
  const std::vector<Case> cases = {
      {"overlapping corner", {5, 5, 10, 10}, true},
      {"inside", {2, 2, 2, 2}, true},
      {"holding it", {-5, -5, 20, 20}, true},
      // Containment is half open, so a neighbour holds the corners on the shared edge.
      {"sharing the right edge", {10, 0, 5, 5}, true},
      {"apart", {20, 20, 1, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(b.intersects(c.other), c.intersects) << c.what;
    // Asked both ways, because when one rectangle lies inside the other only the outer one holds
    // corners of its partner.
    EXPECT_EQ(c.other.intersects(b), c.intersects) << c.what << ", reversed";
  }
  // intersects() looks only at corners, so it can be false where intersected() returns an area, as
  // it does for this same pair.
  EXPECT_FALSE(Bounds(0, 4, 10, 2).intersects({4, 0, 2, 10})) << "a cross holds no corner of the other";
}

// Both dimensions must be exactly 0. Two plain numbers set the position and leave the size at 0,
// so Bounds(5, 5) is empty.
TEST(BoundsTest, OnlyASizeOfZeroByZeroIsEmpty) {
  EXPECT_TRUE(Bounds().isEmpty());
  EXPECT_TRUE(Bounds(5, 5).isEmpty());
  EXPECT_FALSE(Bounds(0, 0, 0, 3).isEmpty());
  EXPECT_FALSE(Bounds(0, 0, -1, -1).isEmpty());
}

TEST(BoundsTest, TextIsTheFourFieldsInTheirShortestForm) {
  // 0.1f is written as 0.1, without the digits that its float value carries beyond that.
  EXPECT_EQ(Bounds(10, -2.5f, 0.1f, 300).toString(), "10 -2.5 0.1 300");
  // A single vector sets the size, unlike two plain numbers, and the position stays at 0.
  EXPECT_EQ(Bounds(Vec2{4, 3}).toString(), "0 0 4 3");
}

class BoundsWidgetTest : public platform::ui::testing::UiTest {};

TEST_F(BoundsWidgetTest, ReadsTheScreenAndWidgetsAndWritesCornerOffsets) {
  EXPECT_EQ(Bounds::getScreenBounds(), Bounds(0, 0, 1000, 2000));
  // Without an argument the conversion uses the screen, 2000 high here: 2000 - 20 - 40 = 1940.
  EXPECT_EQ(Bounds(10, 20, 30, 40).juceToVornel(), Bounds(10, 1940, 30, 40));

  platform::GameObject& root = canvas();
  platform::ui::RectTransform& panel = box(root, "Panel", {100, 200, 400, 300}, false);
  platform::ui::RectTransform& child = box(panel.gameObject(), "Child", {10, 20, 30, 40}, false);
  frame();
  // The pivots are the bottom-left corners here.
  EXPECT_EQ(Bounds::getRelativeBounds(child.gameObject()), Bounds(10, 20, 30, 40));
  // The absolute position adds the panel's corner to the child's: 100 + 10 and 200 + 20.
  EXPECT_EQ(Bounds::getAbsoluteBounds(child.gameObject()), Bounds(110, 220, 30, 40));

  // Replaces the widget's anchors and pivot as well as its place: it is stretched over the parent
  // with a centred pivot, and the corners are then written as offsets, the far one at (5 + 7, 6 +
  // 8).
  Bounds(5, 6, 7, 8).setBounds(child.gameObject());
  EXPECT_EQ(child.anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(child.anchorMax(), (Vec2{1, 1}));
  EXPECT_EQ(child.pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(child.offsetMin(), (Vec2{5, 6}));
  EXPECT_EQ(child.offsetMax(), (Vec2{12, 14}));
}

}  // namespace
