#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/ScrollRect.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// A 400 x 400 view holding content 400 x 2000 tall, its top at the view's top.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    GameObject& root = canvas();
    view_ = &box(root, "View", {0, 0, 400, 400});
    view_->gameObject().addComponent<RectMask>();
    scroll_ = &view_->gameObject().addComponent<ScrollRect>();
    content_ = &addWidget(view_->gameObject(), "Content");
    content_->setAnchors({0, 1}, {1, 1});
    content_->setPivot({0.5f, 1});
    content_->setSizeDelta({0, 2000});
    scroll_->content = content_;
    frame();
  }
  float y() const { return content_->anchoredPosition().y; }
  // Drags upwards by `step` pixels a frame for `frames` frames, then lets go.
  void fling(float step, int frames) {
    Vec2 p{200, 100};
    press(p);
    frame();
    for (int i = 0; i < frames; ++i) {
      p.y += step;
      move(p);
      frame();
    }
    release(p);
    frame();
  }
  RectTransform* view_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
};

TEST_F(ScrollTest, ReleasedContentKeepsMovingAndSlowsByTheDecelerationRate) {
  fling(20, 10);  // 20 units a frame at 60 frames a second: 1200 units a second
  const float released = y();
  const float speed = scroll_->velocity().y;
  EXPECT_GT(speed, 600);
  frame();
  const float dt = 1.0f / 60;
  const float expectedSpeed = speed * std::pow(scroll_->decelerationRate, dt);
  EXPECT_NEAR(scroll_->velocity().y, expectedSpeed, 1e-2);
  EXPECT_NEAR(y(), released + expectedSpeed * dt, 1e-2);
  // Speed halves roughly every third of a second at the default rate, and the content comes to rest.
  for (int i = 0; i < 600 && scroll_->velocity().y != 0; ++i) frame();
  EXPECT_EQ(scroll_->velocity().y, 0);
  const float rest = y();
  frame();
  EXPECT_EQ(y(), rest);
  EXPECT_GT(rest, released + 100);
}

TEST_F(ScrollTest, WithoutInertiaContentStopsWhereItIsReleased) {
  scroll_->inertia = false;
  fling(20, 10);
  const float released = y();
  frame();
  frame();
  EXPECT_EQ(y(), released);
  // The drag began 20 units up, once past the threshold; the content followed the last 180.
  EXPECT_NEAR(released, 180, 1e-3);
}

TEST_F(ScrollTest, ElasticContentDraggedPastTheTopSpringsBack) {
  fling(-30, 5);  // downwards, past the top edge
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -150) << "dragging past the edge moves less than the pointer";
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_NEAR(y(), 0, 0.5);
}

TEST_F(ScrollTest, ClampedContentStopsAtTheBottomEdge) {
  scroll_->movementType = ScrollRect::Movement::Clamped;
  for (int i = 0; i < 40; ++i) {
    ui_.wheel({200, 200}, {0, -100});
    frame();
  }
  EXPECT_NEAR(y(), 1600, 1e-3) << "2000 tall content in a 400 tall view";
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-4);
  scroll_->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(y(), 800, 1e-3);
}

}  // namespace
}  // namespace platform::ui
