/*
 * Checks a tween that is computed when it is read: no callback is involved, and the value follows
 * from the runtime's clock at that moment. A test starts the tween, moves the clock with at() and
 * then reads progress or value. Because nothing runs between reads, the end of a tween is also
 * noticed by a read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Quillmarsh/utils/animation/AnimatedValue.h"
#include "platform/time/Clock.h"
#include "support/SteppedRuntime.h"

namespace {

class AnimatedValueTest : public ::testing::Test {
 protected:
  // Moves the runtime's clock to `millis` after the test's start.
  void at(double millis) { app_.frame(millis / 1000.0 - app_.clock); }

  SteppedRuntime app_;
  AnimatedValue value_;
};

TEST_F(AnimatedValueTest, ADelayedTweenMovesAfterItsDelayAndAPauseHoldsIt) {
  value_.animate(0, 1, 1000, 500);
  struct Read {
    double millis;
    float progress;
  };
  // Progress counts from the end of the delay: at 750 ms it is (750 - 500) / 1000 = 0.25.
  for (const Read& read : std::vector<Read>{{0, 0}, {250, 0}, {500, 0}, {750, 0.25f}}) {
    at(read.millis);
    EXPECT_FLOAT_EQ(value_.getCurrentProgress(), read.progress) << read.millis << " ms";
  }
  at(800);
  value_.pauseAnimation();
  // The two paused seconds do not count: progress stays at the 0.3 of 800 ms, and 200 ms after
  // resuming it is 0.5.
  at(2800);
  EXPECT_FLOAT_EQ(value_.getCurrentProgress(), 0.3f);
  value_.playAnimation();
  at(3000);
  EXPECT_FLOAT_EQ(value_.getCurrentProgress(), 0.5f);
  at(3500);
  EXPECT_TRUE(value_.isAnimationRunning()) << "the end is noticed by a reader";
  EXPECT_EQ(value_.getCurrentValue(), 1);
  EXPECT_FALSE(value_.isAnimationRunning());
}

TEST_F(AnimatedValueTest, RetargetingGoesOnFromTheValueShown) {
  value_.animate(0, 1);
  at(400);
  EXPECT_EQ(value_.getCurrentValue(), 1);
  // Without a start value the tween begins at the value shown, here 1, and keeps it in minValue
  // although the target is lower. Halfway through the default duration, 150 ms later, it reads
  // 0.5.
  value_.animate(0);
  EXPECT_EQ(value_.minValue, 1);
  at(550);
  EXPECT_FLOAT_EQ(value_.getCurrentValue(), 0.5f);
  value_.animate(1, 0, 300, 0);
  at(700);
  // Interrupted at 0.5, the new tween runs from 0.5 to 0, hence 0.25 after 150 ms.
  value_.animate(0);
  EXPECT_FLOAT_EQ(value_.getCurrentValue(), 0.5f) << "no jump";
  at(850);
  EXPECT_FLOAT_EQ(value_.getCurrentValue(), 0.25f);
  at(1000);
  EXPECT_EQ(value_.getCurrentValue(), 0);
}

TEST_F(AnimatedValueTest, EdgeStatesOfTheClock) {
  EXPECT_EQ(value_.getCurrentProgress(), 0) << "never started";
  value_.animate(0, 1, 0, 0);
  EXPECT_EQ(value_.getCurrentProgress(), 1) << "no duration";
  value_.animate(2, 4, 300, 0);
  at(100);
  value_.stopAnimation();
  // Stopping goes back to the start value 2, not to the value reached after 100 ms.
  EXPECT_EQ(value_.getCurrentValue(), 2);
  value_.resetValue(7);
  EXPECT_EQ(value_.getCurrentValue(), 7);
  EXPECT_FALSE(value_.isAnimationRunning());
}

// The tween runs on the runtime's steady clock: a jump of the wall clock (a clock set forward, a
// daylight-saving change) neither ends nor stretches it.
TEST_F(AnimatedValueTest, AWallClockJumpDoesNotMoveTheTween) {
  platform::ScopedFakeClock wall(1'700'000'000'000);
  value_.animate(0, 1, 1000, 0);
  at(200);
  wall.advance(3'600'000);
  EXPECT_FLOAT_EQ(value_.getCurrentProgress(), 0.2f);
  wall.advance(-7'200'000);
  at(600);
  EXPECT_FLOAT_EQ(value_.getCurrentProgress(), 0.6f);
}

}  // namespace
