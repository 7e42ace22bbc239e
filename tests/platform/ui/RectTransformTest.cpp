#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform::ui {
namespace {

using testing::UiTest;

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// A child of a 400 x 200 parent whose pivot is at its bottom-left corner placed at (100, 50) on the
// screen; the expected world rectangles are worked out by hand from anchors, pivot and offsets.
struct Placement {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect world;
};

class PlacementTest : public UiTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, WorldRectangleMatchesAnchorsAndPivot) {
  const Placement& p = GetParam();
  GameObject& root = canvas();
  frame();
  RectTransform& parent = box(root, "Parent", {100, 50, 400, 200}, false);
  RectTransform& child = addWidget(parent.gameObject(), "Child");
  child.setAnchors(p.anchorMin, p.anchorMax);
  child.setPivot(p.pivot);
  child.setAnchoredPosition(p.anchoredPosition);
  child.setSizeDelta(p.sizeDelta);
  expectRect(child.worldBounds(), p.world);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, PlacementTest,
    ::testing::Values(
        // Centre anchors and pivot: centred on the parent's centre (300, 150).
        Placement{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}, {260, 130, 80, 40}},
        // Top-right anchor, pivot at the top-right corner, moved 10 left and 20 down.
        Placement{"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 30}, {440, 200, 50, 30}},
        // Stretched over the parent with 10 units inset on each side.
        Placement{"inset stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 380, 180}},
        // Stretched horizontally over the left half, fixed height 60 at the bottom, pivot at the bottom.
        Placement{"left half strip", {0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {100, 55, 200, 60}},
        // A pivot outside the rectangle: the rectangle hangs to its left of the anchor point.
        Placement{"pivot outside", {0, 0}, {0, 0}, {2, 0}, {0, 0}, {30, 30}, {40, 50, 30, 30}}),
    [](const auto& param) {
      std::string name = param.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(UiTest, OffsetsMoveOneCornerAndKeepTheOther) {
  GameObject& root = canvas();
  frame();
  RectTransform& parent = box(root, "Parent", {0, 0, 400, 200}, false);
  RectTransform& child = addWidget(parent.gameObject(), "Child");
  child.stretchToParent();
  child.setOffsetMin({10, 20});
  child.setOffsetMax({-30, -40});
  expectRect(child.worldBounds(), {10, 20, 360, 140});
  EXPECT_EQ(child.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(child.offsetMax(), (Vec2{-30, -40}));
  child.setOffsetMin({0, 0});
  expectRect(child.worldBounds(), {0, 0, 370, 160});
}

TEST_F(UiTest, ScaleAndRotationTurnTheCornersAboutThePivot) {
  GameObject& root = canvas();
  frame();
  RectTransform& parent = box(root, "Parent", {200, 200, 100, 100}, false);
  RectTransform& child = addWidget(parent.gameObject(), "Child");
  child.setSizeDelta({40, 20});
  child.setLocalScale({2, 2});
  child.setLocalRotation(90);
  // The pivot stays at the parent's centre (250, 250); the 80 x 40 rectangle turned a quarter turn is
  // 40 wide and 80 tall.
  const auto corners = child.worldCorners();
  EXPECT_NEAR(corners[0].x, 270, 1e-3);  // bottom-left corner (-40, -20) turned to (20, -40)
  EXPECT_NEAR(corners[0].y, 210, 1e-3);
  expectRect(child.worldBounds(), {230, 210, 40, 80});
  EXPECT_NEAR(child.worldRotation(), 90, 1e-4);
  const Vec2 local = child.worldToLocal({230, 290});
  EXPECT_NEAR(local.x, 20, 1e-3);
  EXPECT_NEAR(local.y, 10, 1e-3);
  child.setWorldPosition({300, 300});
  EXPECT_NEAR(child.worldPosition().x, 300, 1e-3);
  EXPECT_NEAR(child.anchoredPosition().y, 50, 1e-3);
}

TEST_F(UiTest, InsetFromAParentEdgeAnchorsToThatEdge) {
  GameObject& root = canvas();
  frame();
  RectTransform& parent = box(root, "Parent", {0, 0, 300, 500}, false);
  RectTransform& child = addWidget(parent.gameObject(), "Child");
  child.setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 100);
  child.setInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 50);
  expectRect(child.worldBounds(), {240, 370, 50, 100});
  child.setSizeWithCurrentAnchors(0, 80);
  EXPECT_NEAR(child.size().x, 80, 1e-4);
}

TEST_F(UiTest, SizeChangesAreReportedAfterTheLayoutPassThatMadeThem) {
  GameObject& root = canvas();
  RectTransform& child = addWidget(root, "Child");
  child.stretchToParent();
  int reports = 0;
  child.onDimensionsChanged().subscribe([&] { ++reports; });
  frame();
  EXPECT_EQ(reports, 0) << "the first measurement is no change";
  ui_.setScreenSize({800, 2000});
  frame();
  EXPECT_EQ(reports, 1);
  frame();
  child.setAnchoredPosition({5, 5});
  frame();
  EXPECT_EQ(reports, 1) << "moving is not resizing";
}

TEST_F(UiTest, RootCanvasFollowsTheScalerAndTheScreen) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1080, 1920}, 0.5f, 1.0f},
      {{540, 960}, 0.5f, 0.5f},
      {{1080, 960}, 0.0f, 1.0f},             // width decides
      {{1080, 960}, 1.0f, 0.5f},             // height decides
      {{1080, 960}, 0.5f, std::sqrt(0.5f)},  // halfway on the logarithmic scale
  };
  GameObject& root = canvas();
  auto& scaler = root.addComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    ui_.setScreenSize(c.screen);
    ui_.layoutNow(true);
    const Canvas& rootCanvas = *root.getComponent<Canvas>();
    EXPECT_NEAR(rootCanvas.scaleFactor(), c.scale, 1e-4)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
    expectRect(rectOf(root).worldBounds(), {0, 0, c.screen.x, c.screen.y});
    EXPECT_NEAR(rectOf(root).size().x, c.screen.x / c.scale, 1e-2);
  }
}

}  // namespace
}  // namespace platform::ui
