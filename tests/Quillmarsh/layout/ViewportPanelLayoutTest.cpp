#include <gtest/gtest.h>

#include "Quillmarsh/layout/ViewportPanelLayout.h"
#include "UiTestSupport.h"

namespace {

using platform::ui::addWidget;
using platform::ui::RectTransform;
using platform::ui::Vec2;

// A panel centred on the canvas (its centre at (500, 1000) on screen) with children placed from its centre,
// so that resizing the panel does not move them.
class ViewportPanelLayoutTest : public platform::ui::testing::UiTest {
 protected:
  platform::GameObject& root_ = canvas();
  RectTransform& panel_ = addWidget(root_, "Panel");
  ViewportPanelLayout& layout_ = panel_.gameObject().addComponent<ViewportPanelLayout>();

  RectTransform& child(Vec2 centre, Vec2 size) {
    RectTransform& rect = addWidget(panel_.gameObject(), "Child");
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(centre - Vec2{500, 1000});
    return rect;
  }
};

TEST_F(ViewportPanelLayoutTest, CoversTheViewportAndEveryChild) {
  layout_.viewportBoxframe = &box(root_, "Viewport", {350, 750, 300, 500}, false);
  child({500, 1000}, {100, 100});
  frame();
  EXPECT_EQ(panel_.size(), (Vec2{300, 500})) << "inside the viewport";
  EXPECT_EQ(panel_.anchorMin(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(panel_.anchorMax(), (Vec2{0.5f, 0.5f}));

  child({500, 700}, {100, 100});  // its bottom edge 100 below the viewport's
  frame();
  EXPECT_EQ(panel_.size(), (Vec2{300, 600}));
  EXPECT_EQ(panel_.anchoredPosition(), (Vec2{0, 0})) << "the position is left alone";
}

TEST_F(ViewportPanelLayoutTest, WithoutAViewportTheBoxStartsAtTheOrigin) {
  child({125, 125}, {50, 50});
  frame();
  EXPECT_EQ(panel_.size(), (Vec2{150, 150}));
}

}  // namespace
