/*
 * Checks an animator that moves a ratio to its target in equal steps, by running the scene frame
 * by frame and noting each callback with its frame and value. setValue makes the first callbacks
 * itself, later frames bring the steps, and "finished" follows one frame period after the last.
 * The step count comes from the duration and the target frame rate, so a test sets that rate
 * before starting a run and then feeds frames of the matching length. The remaining tests
 * interrupt a run by a new target, a stop or disabling, and look at which callbacks still come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quillmarsh/utils/animation/AnimatedRatio.h"
#include "platform/scene/GameObject.h"
#include "support/SteppedRuntime.h"

namespace {

// Each callback noted with the frame in which it came (0 = the call itself) and the value shown.
struct Call {
  std::string name;
  int frame;
  float value;
};

class AnimatedRatioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ratio_.onAnimationFirstUpdate = [this] { note("first"); };
    ratio_.onAnimationUpdate = [this] { note("update"); };
    ratio_.onAnimationLastUpdate = [this] { note("last"); };
    ratio_.onAnimationFinished = [this] { note("finished"); };
  }
  void note(const std::string& name) { calls_.push_back({name, frame_, ratio_.currentValue}); }
  // Frames of one period of the target rate until the run has finished, at most `limit`.
  void runAtRate(int rate, int limit = 100) {
    // frame_ is raised before the frame runs, so callbacks inside it are noted with the right
    // number. The limit keeps a run that never finishes from hanging the test.
    for (frame_ = 1; frame_ <= limit && !finished(); ++frame_) app_.frame(1.0 / rate);
  }
  bool finished() const {
    for (const Call& call : calls_) {
      if (call.name == "finished") return true;
    }
    return false;
  }
  std::vector<Call> named(const std::string& name) const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
      if (call.name == name) found.push_back(call);
    }
    return found;
  }

  // Members are built in this order: the panel needs the scene inside app_, and the ratio needs
  // the panel. Both are references to objects living in the scene.
  SteppedRuntime app_;
  platform::GameObject& parent_ = app_.scene.createRoot("Panel");
  AnimatedRatio& ratio_ = AnimatedRatio::addRatio(parent_, "rFade");
  std::vector<Call> calls_;
  int frame_ = 0;
};

TEST_F(AnimatedRatioTest, AnimatedChangeStepsOncePerFramePeriodOfTheTargetRate) {
  struct Case {
    int rate;
    float seconds;
    int steps;
  };
  // The steps are duration times rate, with a part period counted as a whole one: 0.15 s at 30 is
  // 4.5 periods and gives 5 steps, 0.05 s is 1.5 and gives 2. A duration of zero still takes one
  // step.
  const std::vector<Case> cases{
      {30, 0.15f, 5}, {120, 0.15f, 18}, {30, 0.05f, 2}, {120, 0.3f, 36}, {30, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("rate " + std::to_string(c.rate) + ", " + std::to_string(c.seconds) + " s");
    calls_.clear();
    frame_ = 0;
    app_.runtime.time().setTargetFrameRate(c.rate);
    // Puts the shared ratio back to 0 without notifying, so the case begins with an empty call
    // list.
    ratio_.setValue(0, false, false);
    ratio_.setValue(1, true, true, c.seconds);
    runAtRate(c.rate);

    const std::vector<Call> updates = named("update");
    // One more than the steps, because setValue itself reports the start value in frame 0.
    ASSERT_EQ(updates.size(), static_cast<size_t>(c.steps + 1));
    for (int i = 0; i <= c.steps; ++i) {
      EXPECT_FLOAT_EQ(updates[i].value, static_cast<float>(i) / static_cast<float>(c.steps)) << "step " << i;
      EXPECT_EQ(updates[i].frame, i) << "step " << i;
    }
    // The first update comes at ratio 0 and again at the first step.
    const std::vector<Call> firsts = named("first");
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0].value, 0);
    EXPECT_EQ(firsts[1].frame, 1);
    ASSERT_EQ(named("last").size(), 1u);
    EXPECT_EQ(named("last")[0].value, 1);
    ASSERT_EQ(named("finished").size(), 1u);
    EXPECT_EQ(named("finished")[0].frame, c.steps + 1) << "one frame period after the last update";
    EXPECT_FALSE(ratio_.isAnimationRunning());
  }
}

TEST_F(AnimatedRatioTest, ARateRaisedByTheFirstUpdateSetsTheStepCount) {
  app_.runtime.time().setTargetFrameRate(30);
  // Replaces the noting callback. It runs inside setValue, before the steps are counted, so 0.15 s
  // is divided at 120: 18 steps and the update at 0 make 19. Counted at 30 it would be 6.
  ratio_.onAnimationFirstUpdate = [this] { app_.runtime.time().setTargetFrameRate(120); };
  ratio_.setValue(1, true, true, 0.15f);
  runAtRate(120);
  EXPECT_EQ(named("update").size(), 19u);
}

TEST_F(AnimatedRatioTest, OnAnInactiveObjectTheChangeJumpsWithOneCallOfEach) {
  parent_.setActive(false);
  ratio_.setValue(0.7f, true, true);
  EXPECT_EQ(ratio_.currentValue, 0.7f);
  EXPECT_EQ(ratio_.getTargetValue(), 0.7f);
  // The three callbacks come within setValue, and "finished" is not among them.
  ASSERT_EQ(calls_.size(), 3u);
  EXPECT_EQ(calls_[0].name, "first");
  EXPECT_EQ(calls_[1].name, "update");
  EXPECT_EQ(calls_[2].name, "last");
  ratio_.setValue(0.2f, false, false);
  EXPECT_EQ(calls_.size(), 3u) << "without notify no callback";
}

TEST_F(AnimatedRatioTest, ASecondChangeEndsTheFirstAndOnlyItReportsFinished) {
  app_.runtime.time().setTargetFrameRate(30);
  ratio_.setValue(1, true, true, 0.15f);
  app_.frames(2, 1.0 / 30);
  const float reached = ratio_.currentValue;
  // Two of five steps have brought the value to 0.4, and the new run must start from there rather
  // than from 0 or 1.
  ratio_.setValue(0, true, true, 0.15f);
  EXPECT_EQ(ratio_.startValue, reached);
  runAtRate(30);
  EXPECT_EQ(named("finished").size(), 1u);
  EXPECT_EQ(ratio_.currentValue, 0);
  // Extra frames would let a leftover of the first run show itself by a second "finished".
  app_.frames(10, 1.0 / 30);
  EXPECT_EQ(named("finished").size(), 1u);
}

TEST_F(AnimatedRatioTest, StopWithResetKeepsTheValueAndReportsFinishedOnce) {
  app_.runtime.time().setTargetFrameRate(30);
  ratio_.setValue(1, true, true, 0.15f);
  app_.frames(2, 1.0 / 30);
  const float shown = ratio_.currentValue;
  ratio_.stopAnimation(true);
  EXPECT_EQ(ratio_.currentValue, shown);
  // The reset clears target and progress, while the value on show stays at the 0.4 it had reached.
  EXPECT_EQ(ratio_.getTargetValue(), 0);
  EXPECT_EQ(ratio_.getProgress(), 0);
  app_.frames(10, 1.0 / 30);
  EXPECT_EQ(named("finished").size(), 1u);
  EXPECT_EQ(ratio_.currentValue, shown);
}

TEST_F(AnimatedRatioTest, DisablingEndsTheRunWithoutCallbacks) {
  app_.runtime.time().setTargetFrameRate(30);
  ratio_.setValue(1, true, true, 0.15f);
  app_.frame(1.0 / 30);
  // Taken after the first step, so the later comparison proves that neither a further step nor
  // "finished" is reported.
  const size_t before = calls_.size();
  ratio_.setEnabled(false);
  EXPECT_FALSE(ratio_.isAnimationRunning());
  app_.frames(10, 1.0 / 30);
  EXPECT_EQ(calls_.size(), before);
}

TEST_F(AnimatedRatioTest, AddRatioReturnsTheSameAnimatorForTheSameName) {
  EXPECT_EQ(&AnimatedRatio::addRatio(parent_, "rFade"), &ratio_);
  AnimatedRatio& other = AnimatedRatio::addRatio(parent_, "rScale");
  EXPECT_NE(&other, &ratio_);
  EXPECT_EQ(other.gameObject().parent(), &parent_);
  // A child of that name without a ratio gets a new child beside it.
  parent_.addChild("plain");
  AnimatedRatio& added = AnimatedRatio::addRatio(parent_, "plain");
  EXPECT_EQ(added.gameObject().name(), "plain");
  // The four are "rFade", "rScale", the bare "plain" and the new "plain" that carries the ratio.
  EXPECT_EQ(parent_.childCount(), 4u);
}

}  // namespace
