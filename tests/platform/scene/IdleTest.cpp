/*
 * Checks when the main loop may sleep and what wakes it. Routines report how long until they are
 * due, frames report whether they were busy, and a wake-up object ends a wait early. The loop test
 * joins these parts: a still frame makes the loop wait until another thread posts a task. Time
 * spent waiting must count as game time without causing a burst of fixed steps, which is tested on
 * FrameTime directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "SceneTestSupport.h"
#include "platform/threading/Wakeup.h"

namespace platform {
namespace {

using testing::Recorder;

class IdleFrames : public testing::SceneTest {
 protected:
  // Declared before recorder_, which is created on this object.
  GameObject& host_ = scene_.createRoot("Host");
  Recorder& recorder_ = host_.addComponent<Recorder>(&journal_, "host");
};

TEST_F(IdleFrames, ARoutineTellsWhenTheLoopMustWakeForIt) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const std::function<bool()> never = [] { return false; };
  struct Case {
    const char* what;
    std::function<WaitAwaiter()> wait;
    double timeScale;
    // Real seconds until the routine is due. Two game seconds at half speed take 2 / 0.5 = 4, and
    // with game time frozen they never come. Waits in real seconds ignore the scale.
    double seconds;
  };
  const Case cases[] = {
      {"next frame", [] { return nextFrame(); }, 1, 0},
      {"a condition, tested each frame", [&] { return waitUntil(never); }, 1, 0},
      {"game seconds", [] { return waitSeconds(2); }, 1, 2},
      {"game seconds at half speed", [] { return waitSeconds(2); }, 0.5, 4},
      {"game seconds while game time is frozen", [] { return waitSeconds(2); }, 0, kNever},
      {"real seconds", [] { return waitRealSeconds(1.5); }, 0, 1.5},
  };
  EXPECT_EQ(runtime_.routines().secondsUntilDue(), kNever) << "no routine";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime_.time().setTimeScale(c.timeScale);
    auto routine = [&]() -> Routine { co_await c.wait(); };
    // The routine runs up to its first wait inside this call, so the due time can be read without
    // running a frame.
    RoutineHandle handle = recorder_.startRoutine(routine());
    // Infinity is compared for equality, as the difference of two infinities is not a number and
    // cannot be held against a tolerance.
    if (c.seconds == kNever)
      EXPECT_EQ(runtime_.routines().secondsUntilDue(), kNever);
    else
      EXPECT_NEAR(runtime_.routines().secondsUntilDue(), c.seconds, 1e-9);
    // Otherwise this routine would still be waiting and could be the one reported in the next
    // case.
    recorder_.stopRoutine(handle);
  }
}

TEST_F(IdleFrames, AFrameIsBusyWhileSomethingAsksAndQuietOtherwise) {
  frame();
  EXPECT_FALSE(runtime_.lastFrameWasBusy()) << "nothing happens";
  recorder_.onUpdateAction = [&](Recorder&) { runtime_.stayAwake(); };
  frame();
  EXPECT_TRUE(runtime_.lastFrameWasBusy()) << "asked to stay awake";
  recorder_.onUpdateAction = nullptr;
  runtime_.dispatcher().post([] {});
  frame();
  EXPECT_TRUE(runtime_.lastFrameWasBusy()) << "a posted task ran";
  // Starting the routine takes it to the first nextFrame(). The first frame moves it to the second
  // one, so that frame is busy, and the next frame leaves it in the 5-second wait, so that one is
  // quiet.
  auto stepper = [&]() -> Routine {
    co_await nextFrame();
    co_await nextFrame();
    co_await waitSeconds(5);
  };
  recorder_.startRoutine(stepper());
  frame();
  EXPECT_TRUE(runtime_.lastFrameWasBusy()) << "a routine waits for the next frame";
  frame();
  EXPECT_FALSE(runtime_.lastFrameWasBusy()) << "a routine waits for a time";
}

TEST_F(IdleFrames, AnIdleWaitCountsAsGameTimeButNoStallAndOwesNoFixedSteps) {
  FrameTime& time = runtime_.time();
  // The second argument is the idle part of the elapsed time. Game time advances by the full 2
  // seconds, but fixed steps are owed only for the remaining 0.1, which makes 5 steps of 0.02.
  time.beginFrame(2.0, 1.9);
  EXPECT_DOUBLE_EQ(time.deltaTime(), 2.0);
  EXPECT_EQ(time.takeFixedSteps(), 5) << "only the 0.1 s the loop was not idle";
  // With no idle part given, the same 2 seconds count as a stall. The fixed steps it adds are not
  // taken here and remain owed until the end of the test.
  time.beginFrame(2.0);
  EXPECT_DOUBLE_EQ(time.deltaTime(), FrameTime::kMaximumDeltaTime) << "a stall is still cut";
  time.setTimeScale(0.5);
  time.beginFrame(1.0, 1.0);
  EXPECT_DOUBLE_EQ(time.deltaTime(), 0.5);
  EXPECT_EQ(time.takeFixedSteps(), 16) << "what the stall left, nothing of the wait";
}

TEST(IdleLoop, AStillFrameWaitsUntilATaskIsPostedAndTheTaskRunsInTheNextFrame) {
  Runtime runtime;
  Scene& scene = runtime.createScene("Test");
  int frames = 0;
  bool ran = false;
  std::thread poster;
  runtime.addFrameHook(Runtime::Phase::Input, [&] {
    // Staying awake after frame 1 makes frame 2 follow without a wait, so the single idle wait
    // expected below belongs to frame 2.
    if (++frames == 1) runtime.stayAwake();
    // The second frame is still: the loop waits, and a task posted from another thread wakes it.
    if (frames == 2)
      poster = std::thread([post = runtime.dispatcher().poster(), &runtime, &ran] {
        // The task runs on the loop's thread after the Input hooks of its frame, so frames has
        // already reached 3 when it quits the loop.
        post.post([&] {
          ran = true;
          runtime.quit();
        });
      });
  });
  (void)scene;
  runtime.run();
  poster.join();
  EXPECT_TRUE(ran);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(runtime.idleWaits(), 1u);
}

TEST(Wakeup, AWakeEndsTheNextWaitAtOnceAndIsUsedUpByIt) {
  const Wakeup wakeup;
  EXPECT_FALSE(wakeup.wait(0.01));
  wakeup.wake();
  wakeup.wake();
  // Wakes do not add up: the two above end this wait at once, and the next one runs into its
  // timeout and returns false. The 60 is only an upper limit.
  EXPECT_TRUE(wakeup.wait(60));
  EXPECT_FALSE(wakeup.wait(0.01)) << "both wakes were one";
  std::thread other([&] { wakeup.wake(); });
  // Holds whichever comes first, the wake or the start of the wait, since an earlier wake is
  // remembered.
  EXPECT_TRUE(wakeup.wait(60));
  other.join();
}

}  // namespace
}  // namespace platform
