/*
 * Pins down the order of work within one frame, which runtime counts as current, and how frame
 * time is scaled. Hooks, components, a routine and a posted task all write into one journal, so
 * the order of its lines is the order in which they ran. Reading the journal with take() empties
 * it, which separates one frame's lines from the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneTestSupport.h"

namespace platform {
namespace {

using testing::Recorder;
using Lines = std::vector<std::string>;

class FrameOrder : public testing::SceneTest {};

TEST_F(FrameOrder, PhasesRunInTheirFixedOrder) {
  using Phase = Runtime::Phase;
  for (const auto& [phase, name] : {std::pair{Phase::Events, "events"}, std::pair{Phase::Input, "input"},
                                    std::pair{Phase::Layout, "layout"}, std::pair{Phase::Draw, "draw"},
                                    std::pair{Phase::StoreCommit, "store"}}) {
    // The label is captured as its own string, since the hook runs after the loop variable is
    // gone.
    runtime_.addFrameHook(phase, [this, label = std::string(name)] { journal_.add(label); });
  }
  GameObject& object = scene_.createRoot("A");
  auto& recorder = object.addComponent<Recorder>(&journal_, "a");
  GameObject& doomed = scene_.createRoot("Doomed");
  // Disabled, so it adds nothing to the frame except the line for its destruction.
  doomed.addComponent<Recorder>(&journal_, "doomed").setEnabled(false);
  // The coroutine reads its captures through this lambda object, which must therefore outlive it.
  // Passing a temporary lambda would leave dangling captures after the first co_await.
  auto routine = [&]() -> Routine {
    co_await nextFrame();
    journal_.add("routine");
  };
  recorder.startRoutine(routine());
  // Destruction is asked for during update but carried out only after the late phase, as
  // "doomed:destroyed" follows "a:late" in the list.
  recorder.onUpdateAction = [&](Recorder&) { runtime_.destroy(doomed); };
  runtime_.dispatcher().post([&] { journal_.add("posted"); });
  // Throws away the lines written while the scene was set up.
  journal_.take();
  // A frame of 0.02 seconds is worth exactly one fixed step, hence the single "a:fixed".
  frame(0.02);
  EXPECT_EQ(journal_.take(), (Lines{"events", "input", "posted", "a:started", "a:fixed", "a:update",
                                    "routine", "a:late", "doomed:destroyed", "layout", "draw", "store"}));
}

TEST_F(FrameOrder, AHookRemovedByAnEarlierHookDoesNotRun) {
  // Captured by reference, because the id is known only after the first hook has been added.
  Runtime::HookId second = 0;
  runtime_.addFrameHook(Runtime::Phase::Draw, [&] {
    journal_.add("first");
    runtime_.removeFrameHook(second);
    // A hook added while its phase runs waits for the next frame. The second frame adds another
    // copy, which again does not run yet, so "added" appears once.
    runtime_.addFrameHook(Runtime::Phase::Draw, [&] { journal_.add("added"); });
  });
  second = runtime_.addFrameHook(Runtime::Phase::Draw, [&] { journal_.add("second"); });
  frame();
  EXPECT_EQ(journal_.take(), (Lines{"first"}));
  frame();
  EXPECT_EQ(journal_.take(), (Lines{"first", "added"}));
}

TEST(Runtime, TheCurrentRuntimeIsTheNewestThatStillExists) {
  EXPECT_EQ(Runtime::currentOrNull(), nullptr);
  auto first = std::make_unique<Runtime>();
  auto second = std::make_unique<Runtime>();
  EXPECT_EQ(&Runtime::current(), second.get());
  // Destroying an older runtime leaves the newest in place.
  first.reset();
  EXPECT_EQ(&Runtime::current(), second.get());
  auto third = std::make_unique<Runtime>();
  second.reset();
  EXPECT_EQ(&Runtime::current(), third.get());
  third.reset();
  EXPECT_EQ(Runtime::currentOrNull(), nullptr);
  EXPECT_THROW(Runtime::current(), std::logic_error);
}

TEST_F(FrameOrder, TimeAndTargetFrameRate) {
  FrameTime& time = runtime_.time();
  EXPECT_EQ(time.targetFrameRate(), 30);
  struct Case {
    int asked;
    int kept;
  };
  // The cases run in order on one FrameTime. Rates of 0 and -5 end at 60, and 500 is cut to 120.
  for (const Case& c : {Case{60, 60}, Case{0, 60}, Case{-5, 60}, Case{500, 120}, Case{1, 1}}) {
    time.setTargetFrameRate(c.asked);
    EXPECT_EQ(time.targetFrameRate(), c.kept) << c.asked;
  }
  // At half speed two frames of 0.1 seconds make 2 × 0.05 = 0.1 of game time, while unscaled time
  // reaches 0.2.
  time.setTimeScale(0.5);
  frame(0.1);
  frame(0.1);
  EXPECT_EQ(time.frameCount(), 2u);
  EXPECT_DOUBLE_EQ(time.unscaledDeltaTime(), 0.1);
  EXPECT_DOUBLE_EQ(time.deltaTime(), 0.05);
  EXPECT_DOUBLE_EQ(time.time(), 0.1);
  EXPECT_DOUBLE_EQ(time.unscaledTime(), 0.2);
}

}  // namespace
}  // namespace platform
