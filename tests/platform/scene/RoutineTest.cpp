/*
 * Checks when coroutine routines started on a component run, wait, end and fail. startRoutine runs
 * the body up to its first wait before returning a handle; from then on the routine goes on during
 * frames, after the updates and before the late updates. The tests move the clock by hand and read
 * the result from the journal, from captured counters or from the handle. Lambdas used as routines
 * capture by reference, so the closure and the locals it refers to must outlive the last resume.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneTestSupport.h"
#include "platform/io/Log.h"

namespace platform {
namespace {

using testing::Journal;
using testing::Recorder;
using Lines = std::vector<std::string>;

class Routines : public testing::SceneTest {
 protected:
  // The base fixture is built first, so scene_ is ready here; recorder_ needs host_ and must stay
  // declared after it.
  GameObject& host_ = scene_.createRoot("Host");
  Recorder& recorder_ = host_.addComponent<Recorder>(&journal_, "host");

  // How many frames after its start the routine went on past the wait; 0 when it never did.
  uint64_t framesUntilResumed(const std::function<WaitAwaiter()>& makeWait, double frameSeconds) {
    // Taken before the start, so a wait that ends in the very next frame counts as 1.
    const uint64_t startFrame = runtime_.time().frameCount();
    uint64_t resumedAt = 0;
    auto routine = [&]() -> Routine {
      co_await makeWait();
      resumedAt = runtime_.time().frameCount();
    };
    RoutineHandle handle = recorder_.startRoutine(routine());
    // Twelve frames leave room for the longest finite wait in the table, which takes 8, and put a
    // bound on the waits that never end.
    for (int i = 0; i < 12 && resumedAt == 0; ++i) frame(frameSeconds);
    // A routine still waiting refers to this function's locals and must be ended before they go
    // out of scope.
    recorder_.stopRoutine(handle);
    return resumedAt ? resumedAt - startFrame : 0;
  }
};

// The name is taken by value so that the coroutine keeps its own copy across the waits; the
// journal is a reference and has to outlive the routine. With 2 steps it writes "step 0" at the
// start, "step 1" one frame later and "end" in the frame after that.
Routine logSteps(Journal& journal, std::string name, int steps) {
  for (int i = 0; i < steps; ++i) {
    journal.add(name + " step " + std::to_string(i));
    co_await nextFrame();
  }
  journal.add(name + " end");
}

TEST_F(Routines, StartRunsToTheFirstWaitThenResumesAfterTheUpdatesInStartOrder) {
  // Gets the host's start-up hooks out of the way.
  frame();
  journal_.take();
  RoutineHandle a = recorder_.startRoutine(logSteps(journal_, "a", 2));
  RoutineHandle b = recorder_.startRoutine(logSteps(journal_, "b", 1));
  EXPECT_EQ(journal_.take(), (Lines{"a step 0", "b step 0"}));
  frame(0);
  EXPECT_EQ(journal_.take(), (Lines{"host:update", "a step 1", "b end", "host:late"}));
  EXPECT_TRUE(a.running());
  EXPECT_TRUE(b.finished());
  frame(0);
  EXPECT_EQ(journal_.take(), (Lines{"host:update", "a end", "host:late"}));
  EXPECT_TRUE(a.finished());
}

// A wait of 0.2 s takes 4 frames of 0.05 s. At half speed a frame brings 0.025 s of game time,
// hence 8 frames, and when paused it brings none; real seconds ignore the scale. Even a zero wait
// or a condition that already holds gives up the current step and resumes one frame later.
TEST_F(Routines, WaitsEndInTheFrameTheirTimeHasCome) {
  bool flag = false;
  struct Case {
    const char* name;
    std::function<WaitAwaiter()> wait;
    double timeScale;
    uint64_t frames;  // at 0.05 s a frame; 0 for never
  };
  const Case cases[] = {
      {"next frame", [] { return nextFrame(); }, 1, 1},
      {"zero seconds", [] { return waitSeconds(0); }, 1, 1},
      {"game seconds", [] { return waitSeconds(0.2); }, 1, 4},
      {"game seconds slowed", [] { return waitSeconds(0.2); }, 0.5, 8},
      {"game seconds paused", [] { return waitSeconds(0.2); }, 0, 0},
      {"real seconds slowed", [] { return waitRealSeconds(0.2); }, 0.5, 4},
      {"real seconds paused", [] { return waitRealSeconds(0.2); }, 0, 4},
      {"condition already true",
       [&] {
         // Set while the wait is being made, so the condition holds from its very first test.
         flag = true;
         return waitUntil([&] { return flag; });
       },
       1, 1},
      {"condition never true", [] { return waitUntil([] { return false; }); }, 1, 0},
  };
  for (const Case& c : cases) {
    runtime_.time().setTimeScale(c.timeScale);
    EXPECT_EQ(framesUntilResumed(c.wait, 0.05), c.frames) << c.name;
  }
}

TEST_F(Routines, AConditionSetByAnUpdateIsSeenInThatFrame) {
  bool ready = false;
  std::vector<uint64_t> resumed;
  auto waiter = [&]() -> Routine {
    co_await waitUntil([&] { return ready; });
    resumed.push_back(runtime_.time().frameCount());
  };
  recorder_.startRoutine(waiter());
  // The flag is true from the update of frame 3 until the update of frame 4. A condition tested
  // ahead of the updates would therefore let the routine go on in frame 4, and the expected 3 pins
  // the test to after them.
  recorder_.onUpdateAction = [&](Recorder&) { ready = runtime_.time().frameCount() == 3; };
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(resumed, (std::vector<uint64_t>{3}));
}

TEST_F(Routines, RoutinesEndByHandleForTheComponentAndOnDeactivation) {
  GameObject& child = host_.addChild("Child");
  auto& childRecorder = child.addComponent<Recorder>(&journal_, "child");
  frame();
  struct Case {
    const char* name;
    std::function<void(RoutineHandle&, RoutineHandle&)> end;
    bool firstEnds, secondEnds;
  };
  // Deactivating the parent object ends the child's routines, while disabling just the component
  // leaves them running.
  const Case cases[] = {
      {"by handle", [&](RoutineHandle& first, RoutineHandle&) { recorder_.stopRoutine(first); }, true, false},
      {"all of the component", [&](RoutineHandle&, RoutineHandle&) { childRecorder.stopAllRoutines(); }, true,
       true},
      {"object deactivated", [&](RoutineHandle&, RoutineHandle&) { host_.setActive(false); }, true, true},
      {"component disabled", [&](RoutineHandle&, RoutineHandle&) { childRecorder.setEnabled(false); }, false,
       false},
      {"object destroyed", [&](RoutineHandle&, RoutineHandle&) { runtime_.destroyImmediate(child); }, true,
       true},
  };
  // Each row starts afresh; the destroying row comes last.
  for (const Case& c : cases) {
    host_.setActive(true);
    childRecorder.setEnabled(true);
    // Some rows leave routines running that refer to the previous row's counter and closure, so
    // they have to end before the next frame runs.
    childRecorder.stopAllRoutines();
    int steps = 0;
    auto forever = [&]() -> Routine {
      for (;;) {
        ++steps;
        co_await nextFrame();
      }
    };
    RoutineHandle first = childRecorder.startRoutine(forever());
    RoutineHandle second = childRecorder.startRoutine(forever());
    c.end(first, second);
    EXPECT_EQ(first.finished(), c.firstEnds) << c.name;
    EXPECT_EQ(second.finished(), c.secondEnds) << c.name;
    // Each routine has already counted once inside startRoutine; only the steps of the coming
    // frame matter.
    const int before = steps;
    frame();
    EXPECT_EQ(steps - before, (c.firstEnds ? 0 : 1) + (c.secondEnds ? 0 : 1)) << c.name;
  }
}

TEST_F(Routines, ARoutineMayEndItselfOrDeactivateItsOwnObject) {
  RoutineHandle self;
  bool after = false;
  auto stopsItself = [&]() -> Routine {
    // startRoutine returns, and so fills self, only after the body has reached its first wait.
    // Without this wait the next line would use an empty handle.
    co_await nextFrame();
    // The body is still running here and carries on to its next wait, from which it is never
    // resumed.
    recorder_.stopRoutine(self);
    co_await nextFrame();
    after = true;
  };
  self = recorder_.startRoutine(stopsItself());
  frame();
  EXPECT_TRUE(self.finished());
  auto deactivates = [&]() -> Routine {
    co_await nextFrame();
    host_.setActive(false);
    co_await nextFrame();
    after = true;
  };
  RoutineHandle other = recorder_.startRoutine(deactivates());
  frame();
  // The frame in which the routine would have gone on had it survived the deactivation.
  frame();
  EXPECT_TRUE(other.finished());
  EXPECT_FALSE(after);
}

Routine inner(Journal& journal, bool fail) {
  journal.add("inner begins");
  co_await nextFrame();
  // Throws after a wait, so the exception has to travel through a resumed step to reach the
  // awaiting routine.
  if (fail) throw std::runtime_error("inner failed");
  journal.add("inner ends");
}

// An awaited routine takes no frame of its own to hand over: in the first frame the inner one
// ends, the outer goes on and the second inner one begins. The second frame brings the exception
// into the outer routine's catch.
TEST_F(Routines, NestedRoutinesRunAsStepsAndRoutinesServeAsTasks) {
  auto outer = [&]() -> Routine {
    co_await inner(journal_, false);
    journal_.add("outer goes on");
    try {
      co_await inner(journal_, true);
    } catch (const std::runtime_error& e) {
      journal_.add(std::string("outer caught ") + e.what());
    }
  };
  frame();
  journal_.take();
  RoutineHandle task = recorder_.startRoutine(outer());
  auto waiter = [&]() -> Routine {
    co_await waitFor(task);
    journal_.add("task done");
  };
  recorder_.startRoutine(waiter());
  for (int i = 0; i < 3; ++i) frame(0);
  Lines lines = journal_.take();
  // Keeps the routines' lines only; rfind from position 0 matches just a prefix.
  std::erase_if(lines, [](const std::string& line) { return line.rfind("host:", 0) == 0; });
  EXPECT_EQ(lines, (Lines{"inner begins", "inner ends", "outer goes on", "inner begins",
                          "outer caught inner failed", "task done"}));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndTheOthersGoOn) {
  ScopedLogCapture log;
  auto failing = [&]() -> Routine {
    co_await nextFrame();
    throw std::runtime_error("routine broke");
  };
  int steps = 0;
  auto counting = [&]() -> Routine {
    for (;;) {
      co_await nextFrame();
      ++steps;
    }
  };
  // Started first, so it breaks before the counting routine's turn in the same frame.
  RoutineHandle bad = recorder_.startRoutine(failing());
  recorder_.startRoutine(counting());
  auto badCondition = [&]() -> Routine {
    // Here the exception comes from the condition, not from the routine's body, and it still ends
    // this routine alone.
    co_await waitUntil([]() -> bool { throw std::runtime_error("bad test"); });
  };
  RoutineHandle badWait = recorder_.startRoutine(badCondition());
  frame();
  frame();
  EXPECT_TRUE(bad.finished());
  EXPECT_TRUE(badWait.finished());
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(log.contains(LogLevel::Error, "A routine of /Host failed: routine broke"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "bad test"));
}

TEST_F(Routines, ARoutineDoesNotStartOnAnInactiveObject) {
  ScopedLogCapture log;
  host_.setActive(false);
  bool ran = false;
  auto routine = [&]() -> Routine {
    ran = true;
    co_return;
  };
  RoutineHandle handle = recorder_.startRoutine(routine());
  // Not even the part before a first wait runs; the caller gets a handle that is already finished.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(handle.finished());
  EXPECT_TRUE(log.contains(LogLevel::Warning, "/Host"));
}

}  // namespace
}  // namespace platform
