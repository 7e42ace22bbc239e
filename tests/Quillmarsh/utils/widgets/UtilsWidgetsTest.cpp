/*
 * Exercises the widget helpers on real objects laid out on the fixture's canvas: scrolling a
 * content to one of its rows, reading bounds, testing the pointer, and switching the event system.
 * Pointer moves are followed by a frame before the helper is asked.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/utils/widgets/UtilsWidgets.h"
#include "platform/ui/UiTestSupport.h"

namespace platform::ui {
namespace {

class UtilsWidgetsTest : public testing::UiTest {};

TEST_F(UtilsWidgetsTest, MoveViewportToBringsTheChildToTheTop) {
  GameObject& root = canvas();
  RectTransform& content = box(root, "Content", {0, 0, 400, 2000}, false);
  content.setLocalPosition({30, 5});
  RectTransform& row = box(content.gameObject(), "Row", {0, 0, 400, 100}, false);
  row.setLocalPosition({0, -700});
  // The content moves by the opposite of the row's offset: a row at -700 puts the content at y
  // 700. Its x stays 30.
  Utils::MoveViewportTo(&content.gameObject(), &row.gameObject());
  EXPECT_FLOAT_EQ(content.localPosition().x, 30);
  EXPECT_FLOAT_EQ(content.localPosition().y, 700);
  // A null child leaves the content where the last call put it.
  Utils::MoveViewportTo(&content.gameObject(), nullptr);
  EXPECT_FLOAT_EQ(content.localPosition().y, 700);
}

TEST_F(UtilsWidgetsTest, FindBoundsAndMouseOver) {
  GameObject& root = canvas();
  RectTransform& button = box(root, "Button", {100, 200, 300, 120});
  const Rect bounds = Utils::findBounds(&button.gameObject());
  EXPECT_FLOAT_EQ(bounds.x, button.localPosition().x);
  EXPECT_FLOAT_EQ(bounds.y, button.localPosition().y);
  EXPECT_FLOAT_EQ(bounds.width, 300);
  EXPECT_FLOAT_EQ(bounds.height, 120);
  GameObject& bare = scene_.createRoot("Bare");
  // An object created without a box yields a zero width.
  EXPECT_FLOAT_EQ(Utils::findBounds(&bare).width, 0);
  // The button spans x 100 to 400 and y 200 to 320, so this point is inside; the later one at x 50
  // misses only on x.
  move({150, 250});
  frame();
  EXPECT_TRUE(Utils::IsMouseOver(&button.gameObject()));
  move({50, 250});
  frame();
  EXPECT_FALSE(Utils::IsMouseOver(&button.gameObject()));
  EXPECT_FALSE(Utils::IsMouseOver(&bare));
}

TEST_F(UtilsWidgetsTest, TheEventSystemSwitchesOffAndBackOn) {
  // Taken while the system is current, because current() returns null once its object is inactive.
  // The helper likewise cannot rely on current() to switch it back on.
  GameObject& events = EventSystem::current()->gameObject();
  Utils::setCameraAndEventSystemEnable(nullptr, false);
  EXPECT_FALSE(events.activeSelf());
  EXPECT_EQ(EventSystem::current(), nullptr);
  Utils::setCameraAndEventSystemEnable(nullptr, false);  // nothing current: nothing happens
  Utils::setCameraAndEventSystemEnable(nullptr, true);
  EXPECT_TRUE(events.activeSelf());
  EXPECT_EQ(EventSystem::current(), events.getComponent<EventSystem>());
}

}  // namespace
}  // namespace platform::ui
