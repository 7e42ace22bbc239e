/*
 * Shows and hides a dark overlay and follows the opacity of its image through the fades. Showing
 * activates the object and raises the opacity to 0.2; hiding lowers it to a set minimum and
 * deactivates the object only when that minimum is 0.
 */
#include <gtest/gtest.h>

#include "UI/LoadingDarkPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::GameObject;
using platform::ui::Image;

// The overlay on the runtime's clock, which its fade times itself on.
class LoadingDarkPanelTest : public ::testing::Test {
 protected:
  // Starts inactive and transparent, with three different colour channels so that a fade touching
  // them would show.
  LoadingDarkPanelTest() {
    object.setActive(false);
    platform::ui::rectOf(object);
    image.color = {0.1f, 0.2f, 0.3f, 0};
  }
  void frames(double seconds) {
    // The small margin keeps accumulated rounding from adding a frame, so 0.1 s gives 10 frames.
    for (double t = 0; t < seconds - 1e-9; t += 0.01) app.frame(0.01);
  }

  SteppedRuntime app;
  GameObject& object = app.scene.createRoot("DarkPanel");
  Image& image = object.addComponent<Image>();
  LoadingDarkPanel& panel = object.addComponent<LoadingDarkPanel>();
};

TEST_F(LoadingDarkPanelTest, AHideJumpsToTheTopAndFadesOutThenDeactivates) {
  panel.setShow(true);
  EXPECT_TRUE(object.activeSelf());
  app.frame(0.01);
  frames(0.1);
  EXPECT_GT(image.color.a, 0.0f);
  EXPECT_LT(image.color.a, 0.1f);
  EXPECT_FLOAT_EQ(image.color.r, 0.1f) << "only the opacity changes";

  // Interrupts the show before it reaches 0.1, yet the hide begins from the full 0.2.
  panel.setShow(false);
  app.frame(0.01);
  EXPECT_NEAR(image.color.a, 0.2f, 0.01f) << "the fade starts at the opposite end";
  frames(0.15);
  EXPECT_NEAR(image.color.a, 0.1f, 0.01f);
  EXPECT_TRUE(object.activeSelf());
  // About half the fade was left, so 0.2 s is enough to finish it.
  frames(0.2);
  EXPECT_EQ(image.color.a, 0.0f);
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(LoadingDarkPanelTest, AShowRisesToItsHighestOpacityAndStays) {
  panel.setShow(true);
  frames(0.5);
  EXPECT_FLOAT_EQ(image.color.a, 0.2f);
  EXPECT_TRUE(object.activeSelf());
}

TEST_F(LoadingDarkPanelTest, AHiddenOverlayStaysHiddenOrAtItsLowestOpacity) {
  panel.setShow(false);
  frames(0.5);
  EXPECT_FALSE(object.activeSelf()) << "an inactive overlay is not touched";
  EXPECT_EQ(image.color.a, 0.0f);

  panel.opacityMin = 0.05f;
  panel.setShow(true);
  frames(0.5);
  panel.setShow(false);
  frames(0.5);
  EXPECT_TRUE(object.activeSelf()) << "above 0 the overlay stays active";
  EXPECT_FLOAT_EQ(image.color.a, 0.05f);
}

}  // namespace
