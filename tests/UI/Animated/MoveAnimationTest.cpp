/*
 * Follows an icon through a flight of one second: it first grows at the start point, then moves to
 * the end point, and finally is hidden with one callback. Scale, position and opacity are sampled
 * at chosen times, and a callback counter shows whether a flight landed. Restarting in mid-flight,
 * the trigger field and the easing function are checked as well.
 */
#include <gtest/gtest.h>

#include "UI/Animated/MoveAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::ui::RectTransform;
using platform::ui::Vec2;

// Frames of 50 ms, each with two fixed steps: a flight's 1000 ms are reached on a frame boundary.
class MoveAnimationTest : public ::testing::Test {
 protected:
  MoveAnimationTest() {
    platform::ui::rectOf(root_);
    // The two points lie 200 apart in x and 400 in y, so a mix-up of the axes would show.
    start_.setWorldPosition({100, 200});
    end_.setWorldPosition({300, 600});
    flight_.start = &start_;
    flight_.end = &end_;
    flight_.image = &image_;
    flight_.onAnimationEnd = [this] { ++landings_; };
  }
  // Takes the absolute time since the test began. Times must be multiples of 50 and must not go
  // back, since the division drops any remainder; at(250) followed by at(750) runs 5 and then 10
  // frames.
  void at(int millis) {
    app_.frames((millis - now_) / 50, 0.05);
    now_ = millis;
  }
  Vec2 position() const { return icon_.worldPosition(); }
  float scale() const { return icon_.localScale().x; }

  SteppedRuntime app_;
  platform::GameObject& root_ = app_.scene.createRoot("Popup");
  RectTransform& start_ = platform::ui::addWidget(root_, "From");
  RectTransform& end_ = platform::ui::addWidget(root_, "To");
  RectTransform& icon_ = platform::ui::addWidget(root_, "Coin");
  platform::ui::Image& image_ = icon_.gameObject().addComponent<platform::ui::Image>();
  MoveAnimation& flight_ = icon_.gameObject().addComponent<MoveAnimation>();
  int landings_ = 0;
  int now_ = 0;
};

TEST_F(MoveAnimationTest, TheIconSwellsInPlaceThenFliesAndLandsOnce) {
  flight_.startAnimation();
  EXPECT_TRUE(flight_.isAnimating());
  at(250);
  EXPECT_FLOAT_EQ(scale(), 1.4375f);
  EXPECT_NEAR(position().x, 100, 1e-3);
  EXPECT_NEAR(position().y, 200, 1e-3);
  EXPECT_EQ(image_.color.a, 1);
  at(750);
  EXPECT_NEAR(scale(), 0.6625f, 1e-5);
  // Halfway through the moving part the easing gives 1 - 0.5 * 0.5 * 0.5 = 0.875, which puts the
  // icon at x 275 and y 550.
  EXPECT_NEAR(position().x, 100 + 0.875f * 200, 1e-3);
  EXPECT_NEAR(position().y, 200 + 0.875f * 400, 1e-3);
  EXPECT_NEAR(image_.color.a, 0.998f, 1e-3);
  at(950);
  const Vec2 lastDrawn = position();
  at(1000);
  EXPECT_EQ(landings_, 1) << "two fixed steps reach the end in this frame, one lands";
  EXPECT_EQ(image_.color.a, 0);
  // Landing hides the image without moving it to the end point, so the position of the previous
  // frame remains.
  EXPECT_EQ(position().x, lastDrawn.x);
  EXPECT_FALSE(flight_.isAnimating());
  at(2000);
  EXPECT_EQ(landings_, 1);
}

TEST_F(MoveAnimationTest, ASecondStartRestartsTheFlightFromTheStartPoint) {
  flight_.startAnimation();
  at(800);
  flight_.startAnimation();
  // Only 100 ms into the second flight, the icon is back in its growing part and stands at the
  // start point.
  at(900);
  EXPECT_NEAR(position().x, 100, 1e-3);
  // The first flight would have landed at 1000. The second began at 800, so its landing is due at
  // 1800.
  at(1750);
  EXPECT_EQ(landings_, 0);
  at(1800);
  EXPECT_EQ(landings_, 1);
}

TEST_F(MoveAnimationTest, TheTriggerStartsAFlight) {
  flight_.trigger = true;
  at(50);
  // The trigger is cleared when it is taken, so one request starts one flight.
  EXPECT_FALSE(flight_.trigger);
  EXPECT_TRUE(flight_.isAnimating());
}

TEST(MoveAnimationEaseTest, CubicEaseOut) {
  EXPECT_EQ(MoveAnimation::Ease(2, 6, 0), 2);
  EXPECT_EQ(MoveAnimation::Ease(2, 6, 1), 6);
  EXPECT_FLOAT_EQ(MoveAnimation::Ease(0, 1, 0.5f), 0.875f);
}

}  // namespace
