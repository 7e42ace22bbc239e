/*
 * Checks an animator that steps a value at its own rate, separate from the frame rate, on behalf
 * of a host component. setValue starts a run, frames fed by runFrames carry it on, and the
 * callbacks fill two records: the values shown at the steps, and a journal of starts and ends. The
 * tests compare these records for normal, looping, stopped and inactive cases, and for an animator
 * destroyed in the middle of its run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quillmarsh/utils/animation/QmAnimatedValue.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "support/SteppedRuntime.h"

namespace {

class Host : public platform::Clonable<Host> {};

class QmAnimatedValueTest : public ::testing::Test {
 protected:
  QmAnimatedValue& animator(float durationMs, float fps) {
    // A new animator replaces the one before. The callbacks reach it through animator_, so a run
    // may start only after this assignment is complete.
    animator_ = std::make_unique<QmAnimatedValue>(
        host_, 0.0f, [this] { steps_.push_back(animator_->getCurrentValue()); }, durationMs, fps);
    animator_->onAnimateStart = [this] { journal_.push_back("start@" + std::to_string(frame_)); };
    animator_->onAnimateEnd = [this] { journal_.push_back("end"); };
    return *animator_;
  }
  void runFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
      ++frame_;
      app_.frame(seconds);
    }
  }

  // Destruction goes in reverse order, so the animator is gone before the scene that holds its
  // host.
  SteppedRuntime app_;
  platform::GameObject& object_ = app_.scene.createRoot("Popup");
  Host& host_ = object_.addComponent<Host>();
  std::unique_ptr<QmAnimatedValue> animator_;
  std::vector<float> steps_;
  std::vector<std::string> journal_;
  int frame_ = 0;
};

// 120 ms at 24 steps per second: each step shows the time measured before the preceding wait, so the
// value starts twice at 0 and ends twice at the target, whatever the frame rate.
TEST_F(QmAnimatedValueTest, ARunStepsAtItsOwnRateOnTheUnscaledClock) {
  struct Case {
    int frameRate;
    std::vector<float> steps;
  };
  // 24 steps a second means a wait of 41.667 ms. Frames of 8.333 ms meet that after five, giving
  // 41.667, 83.333 and then 125 ms, which is past the end. Frames of 33.333 ms need two for a
  // wait, giving 66.667 and 133.333 ms, so one intermediate value is missing.
  const std::vector<Case> cases{
      {120, {0, 0, 41.667f / 120, 83.333f / 120, 1, 1}},
      {30, {0, 0, 66.667f / 120, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frames per second " + std::to_string(c.frameRate));
    steps_.clear();
    journal_.clear();
    frame_ = 0;
    QmAnimatedValue& fade = animator(120, 24);
    fade.setValue(1, true, true);
    EXPECT_TRUE(fade.isAnimating());
    EXPECT_TRUE(journal_.empty()) << "the run starts in the next frame";
    // One full second of frames, well beyond the 120 ms run, so surplus steps would be recorded
    // too.
    runFrames(c.frameRate, 1.0 / c.frameRate);
    ASSERT_EQ(steps_.size(), c.steps.size());
    for (size_t i = 0; i < steps_.size(); ++i) EXPECT_NEAR(steps_[i], c.steps[i], 1e-3) << "step " << i;
    EXPECT_EQ(journal_, (std::vector<std::string>{"start@1", "end"}));
    EXPECT_FALSE(fade.isAnimating());
  }
}

TEST_F(QmAnimatedValueTest, AStepRateOfZeroOrBelowStepsOncePerFrame) {
  for (float fps : {0.0f, -5.0f}) {
    SCOPED_TRACE(fps);
    steps_.clear();
    journal_.clear();
    QmAnimatedValue& fade = animator(100, fps);
    // The rate is reported as it was given, even when it is zero or negative.
    EXPECT_EQ(fade.GetFps(), static_cast<int>(fps));
    fade.setValue(1, true, true);
    runFrames(20, 0.025);
    // Frames of 25 ms: 0, 0, 0.25, 0.5, 0.75, 1 and the target again.
    EXPECT_EQ(steps_.size(), 7u);
    EXPECT_EQ(journal_.back(), "end");
    EXPECT_EQ(fade.getCurrentValue(), 1);
  }
}

TEST_F(QmAnimatedValueTest, OnAnInactiveHostAChangeJumpsWithOneCallOfEach) {
  object_.setActive(false);
  QmAnimatedValue& fade = animator(120, 24);
  fade.setValue(1, true, true);
  EXPECT_EQ(fade.getCurrentValue(), 1);
  EXPECT_EQ(steps_, std::vector<float>{1});
  // "start@0" shows that the start came inside setValue, before a frame had run.
  EXPECT_EQ(journal_, (std::vector<std::string>{"start@0", "end"}));
  fade.setValue(0, true, false);
  EXPECT_EQ(steps_.size(), 1u) << "without notify no callback";
}

TEST_F(QmAnimatedValueTest, StopAnimatingJumpsToTheTargetWithoutCallbacks) {
  QmAnimatedValue& fade = animator(120, 24);
  fade.setValue(1, true, true);
  // Three frames are 50 ms, so the run of 120 ms is still under way when it is stopped.
  runFrames(3, 1.0 / 60);
  const size_t before = steps_.size();
  fade.stopAnimating(false);
  EXPECT_EQ(fade.getCurrentValue(), 1);
  EXPECT_FALSE(fade.isAnimating());
  runFrames(20, 1.0 / 60);
  EXPECT_EQ(steps_.size(), before);
}

TEST_F(QmAnimatedValueTest, ALoopingRunStartsAgainFromItsStartValue) {
  QmAnimatedValue& pulse = animator(50, 0);
  pulse.setLooping(true);
  pulse.setValue(1, true, true);
  // 750 ms of frames hold several rounds of a 50 ms run, even with the repeated values at both
  // ends of a round. A looping run reports an end for each round and still counts as animating.
  runFrames(30, 0.025);
  int ends = 0;
  for (const std::string& entry : journal_) ends += entry == "end";
  EXPECT_GE(ends, 3);
  EXPECT_TRUE(pulse.isAnimating());
}

// Destroying the animator from its own callback (a popup replacing its fade) ends the run safely.
TEST_F(QmAnimatedValueTest, TheAnimatorMayBeDroppedFromItsOwnCallback) {
  QmAnimatedValue& fade = animator(120, 24);
  // Takes the place of the callback given to the constructor. It touches nothing after reset(),
  // since the animator no longer exists then, and the journal accordingly never gets an "end".
  fade.onAnimate = [this] {
    steps_.push_back(animator_->getCurrentValue());
    if (steps_.size() == 3) animator_.reset();
  };
  fade.setValue(1, true, true);
  runFrames(30, 1.0 / 60);
  EXPECT_EQ(steps_.size(), 3u);
  EXPECT_EQ(journal_, std::vector<std::string>{"start@1"});
}

TEST_F(QmAnimatedValueTest, AWallClockJumpDoesNotStretchARun) {
  platform::ScopedFakeClock wall(1'700'000'000'000);
  QmAnimatedValue& fade = animator(120, 24);
  fade.setValue(1, true, true);
  runFrames(8, 1.0 / 120);
  // After eight frames, about 67 ms, the run is halfway. The wall clock falls back an hour, yet
  // the run makes the same six steps as at 120 frames per second above.
  wall.advance(-3'600'000);
  runFrames(120, 1.0 / 120);
  EXPECT_EQ(steps_.size(), 6u);
  EXPECT_EQ(journal_.back(), "end");
}

}  // namespace
