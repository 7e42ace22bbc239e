/*
 * Drives a live scene frame by frame and checks the exact order in which component hooks run.
 * Recorder components write "tag:hook" lines into the fixture's journal, and take() hands the
 * lines over and empties it, so an expectation covers just what happened since the last take().
 * Time moves through frame(), which adds its seconds to the clock and then runs one frame;
 * frame(0) gives updates without a fixed step. Tests of later behaviour first run a frame and
 * discard its lines, because start-up hooks would otherwise mix with those under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneTestSupport.h"
#include "platform/io/Log.h"
#include "platform/scene/Clone.h"

namespace platform {
namespace {

using testing::Journal;
using testing::Recorder;
using Lines = std::vector<std::string>;

class Lifecycle : public testing::SceneTest {};

TEST_F(Lifecycle, NewComponentRunsCreatedEnabledThenStartsBeforeItsFirstFrame) {
  GameObject& object = scene_.createRoot("A");
  object.addComponent<Recorder>(&journal_, "a");
  // Both hooks run inside addComponent, before any frame; started is held until the next frame
  // begins.
  EXPECT_EQ(journal_.take(), (Lines{"a:created", "a:enabled"}));
  frame(0.02);
  EXPECT_EQ(journal_.take(), (Lines{"a:started", "a:fixed", "a:update", "a:late"}));
  frame(0.02);
  EXPECT_EQ(journal_.take(), (Lines{"a:fixed", "a:update", "a:late"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
  GameObject& parent = scene_.createRoot("P");
  GameObject& child = parent.addChild("C");
  parent.addComponent<Recorder>(&journal_, "p");
  child.addComponent<Recorder>(&journal_, "c");
  frame();
  journal_.take();

  parent.setActive(false);
  EXPECT_EQ(journal_.take(), (Lines{"p:disabled", "c:disabled"}));
  // The child's own flag stays set while the state combined with its parents turns false. That is
  // why reactivating the parent is enough to bring the child back.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  frame();
  EXPECT_TRUE(journal_.take().empty()) << "an inactive subtree gets no frames";

  parent.setActive(true);
  EXPECT_EQ(journal_.take(), (Lines{"p:enabled", "c:enabled"})) << "created and started run only once";
  frame(0);
  // Every update comes before the first late update, and within each pass the parent goes before
  // the child.
  EXPECT_EQ(journal_.take(), (Lines{"p:update", "c:update", "p:late", "c:late"}));
}

TEST_F(Lifecycle, AComponentUnderAnInactiveParentWaitsForActivation) {
  GameObject& parent = scene_.createRoot("P");
  parent.setActive(false);
  // The child joins a parent that is already inactive, so even created is held back until the
  // subtree first becomes active.
  GameObject& child = parent.addChild("C");
  child.addComponent<Recorder>(&journal_, "c");
  auto& disabled = child.addComponent<Recorder>(&journal_, "off");
  disabled.setEnabled(false);
  frame();
  EXPECT_TRUE(journal_.take().empty());
  EXPECT_FALSE(disabled.isActiveAndEnabled());

  parent.setActive(true);
  // A disabled component is created with its object but not enabled.
  EXPECT_EQ(journal_.take(), (Lines{"c:created", "c:enabled", "off:created"}));
  // The object is active by now, so the hook runs inside the call, and created is not repeated.
  disabled.setEnabled(true);
  EXPECT_EQ(journal_.take(), (Lines{"off:enabled"}));
}

// The counts fit a step of 0.02 s. After 0.05 s two steps run and 0.01 s is left, which the next
// 0.01 s completes to one more step. The 0.005 s left by the fifth row stays through the paused
// row, and the stall gives 0.333 + 0.005 = 0.338 s, which holds 16 whole steps.
TEST_F(Lifecycle, FixedStepsFollowGameTime) {
  struct Case {
    double frameSeconds;
    double timeScale;
    int steps;
  };
  // Leftover time carries over from frame to frame: the rows run in order.
  const Case cases[] = {
      {0.0, 1, 0},  {0.02, 1, 1},   {0.05, 1, 2}, {0.01, 1, 1}, {0.005, 1, 0},
      {0.04, 0, 0}, {0.04, 0.5, 1}, {0.02, 2, 2}, {5.0, 1, 16},  // a long stall counts as a third of a second
  };
  scene_.createRoot("A").addComponent<Recorder>(&journal_, "a");
  // Starts the component with no time passing, so the first row begins with nothing left over.
  frame(0);
  int row = 0;
  for (const Case& c : cases) {
    journal_.take();
    runtime_.time().setTimeScale(c.timeScale);
    frame(c.frameSeconds);
    const Lines lines = journal_.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a:fixed"), c.steps) << "row " << row;
    ++row;
  }
}

TEST_F(Lifecycle, DeferredDestructionWaitsForTheEndOfTheFrame) {
  GameObject& doomed = scene_.createRoot("Doomed");
  // The child's recorder is added before its parent's, yet the parent's hooks come first below:
  // the order follows the tree, not the order of adding.
  doomed.addChild("Child").addComponent<Recorder>(&journal_, "child");
  doomed.addComponent<Recorder>(&journal_, "doomed");
  GameObject& killer = scene_.createRoot("Killer");
  auto& k = killer.addComponent<Recorder>(&journal_, "killer");
  frame();
  journal_.take();
  k.onUpdateAction = [&](Recorder&) {
    // destroy() only marks the object here. It still gets its late update in this frame, and then
    // each object of the subtree is disabled and destroyed in turn, parent first.
    runtime_.destroy(doomed);
    EXPECT_EQ(scene_.rootObjects().size(), 2u) << "still in the tree during the frame";
  };
  frame(0);
  EXPECT_EQ(journal_.take(), (Lines{"doomed:update", "child:update", "killer:update", "doomed:late",
                                    "child:late", "killer:late", "doomed:disabled", "doomed:destroyed",
                                    "child:disabled", "child:destroyed"}));
  ASSERT_EQ(scene_.rootObjects().size(), 1u);
  EXPECT_EQ(scene_.rootObjects()[0], &killer);
}

TEST_F(Lifecycle, ADestroyedComponentLeavesItsObjectAndSiblings) {
  GameObject& object = scene_.createRoot("A");
  auto& doomed = object.addComponent<Recorder>(&journal_, "doomed");
  object.addComponent<Recorder>(&journal_, "kept");
  frame();
  journal_.take();
  // The component asks for its own end from inside its hook; as the destruction is deferred, the
  // running call can still return into a live object.
  doomed.onUpdateAction = [&](Recorder& self) { runtime_.destroy(self); };
  frame(0);
  EXPECT_EQ(journal_.take(), (Lines{"doomed:update", "kept:update", "doomed:late", "kept:late",
                                    "doomed:disabled", "doomed:destroyed"}));
  EXPECT_EQ(object.getComponent<Recorder>()->tag(), "kept");
  EXPECT_EQ(object.components().size(), 1u);
  frame(0);
  EXPECT_EQ(journal_.take(), (Lines{"kept:update", "kept:late"}));
}

TEST_F(Lifecycle, ImmediateDestructionDuringAFrameSkipsTheRestOfTheFrame) {
  GameObject& a = scene_.createRoot("A");
  auto& ra = a.addComponent<Recorder>(&journal_, "a");
  GameObject& b = scene_.createRoot("B");
  b.addComponent<Recorder>(&journal_, "b");
  frame();
  journal_.take();
  // The disabled and destroyed hooks run inside this call, so they land between a's update and a's
  // late update, and b gets neither of its own.
  ra.onUpdateAction = [&](Recorder&) { runtime_.destroyImmediate(b); };
  frame(0);
  EXPECT_EQ(journal_.take(), (Lines{"a:update", "b:disabled", "b:destroyed", "a:late"}));
  EXPECT_EQ(scene_.rootObjects().size(), 1u);
}

TEST_F(Lifecycle, ComponentsAddedOrRemovedDuringUpdatesAreSafe) {
  GameObject& object = scene_.createRoot("A");
  auto& first = object.addComponent<Recorder>(&journal_, "first");
  auto& second = object.addComponent<Recorder>(&journal_, "second");
  frame();
  journal_.take();
  bool done = false;
  first.onUpdateAction = [&](Recorder&) {
    // The body must run once only: after the first pass second refers to a destroyed component and
    // must not be used again.
    if (std::exchange(done, true)) return;
    runtime_.destroyImmediate(second);
    object.addComponent<Recorder>(&journal_, "third");
  };
  frame(0);
  // The new component is created and enabled at once but gets no update or late update until it
  // has started, which happens at the head of the next frame, ahead of first's update.
  EXPECT_EQ(journal_.take(), (Lines{"first:update", "second:disabled", "second:destroyed", "third:created",
                                    "third:enabled", "first:late"}));
  frame(0);
  EXPECT_EQ(journal_.take(),
            (Lines{"third:started", "first:update", "third:update", "first:late", "third:late"}));
}

// Writes its line before it throws, so the journal counts the calls even though none of them
// completes.
class Throwing : public Component {
 public:
  explicit Throwing(Journal* journal) : journal_(journal) {}

 protected:
  void onUpdate() override {
    journal_->add("throwing:update");
    throw std::runtime_error("hook went wrong");
  }

 private:
  Journal* journal_;
};

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  ScopedLogCapture log;
  // The failing object is created first, so its exception comes before the good one's update in
  // the same frame.
  scene_.createRoot("Bad").addComponent<Throwing>(&journal_);
  scene_.createRoot("Good").addComponent<Recorder>(&journal_, "good");
  frame();
  frame(0);
  const Lines lines = journal_.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "throwing:update"), 2) << "it keeps its frames";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "good:update"), 2);
  EXPECT_TRUE(log.contains(LogLevel::Error, "onUpdate of /Bad failed: hook went wrong"));
}

// Holds one reference into the cloned tree and one out of it. The map gives the copy's counterpart
// for an object that was cloned and returns other pointers unchanged, so both fields can go
// through it alike.
class Pointer : public Clonable<Pointer> {
 public:
  GameObject* target = nullptr;
  GameObject* outside = nullptr;
  void remapAfterClone(const CloneMap& map) override {
    target = map.map(target);
    outside = map.map(outside);
  }
};

TEST_F(Lifecycle, ClonesCopyTheTreeByValueAndRemapInnerReferences) {
  GameObject& elsewhere = scene_.createRoot("Elsewhere");
  GameObject& original = scene_.createRoot("Template");
  GameObject& hidden = original.addChild("Hidden");
  hidden.setActive(false);
  hidden.addComponent<Recorder>(&journal_, "hidden");
  GameObject& shown = original.addChild("Shown");
  auto& pointer = original.addComponent<Pointer>();
  pointer.target = &shown;
  pointer.outside = &elsewhere;
  shown.addComponent<Recorder>(&journal_, "shown");
  // Drops the hooks of the template itself, leaving only those of the copy for the check further
  // down.
  journal_.take();

  GameObject& parent = scene_.createRoot("Parent");
  GameObject& copy = instantiate(original, &parent);
  EXPECT_EQ(copy.parent(), &parent);
  EXPECT_EQ(copy.path(), "/Parent/Template");
  ASSERT_EQ(copy.childCount(), 2u);
  EXPECT_EQ(copy.child(0).name(), "Hidden");
  EXPECT_FALSE(copy.child(0).activeSelf());
  const Pointer* copiedPointer = copy.getComponent<Pointer>();
  ASSERT_NE(copiedPointer, nullptr);
  EXPECT_EQ(copiedPointer->target, &copy.child(1));
  EXPECT_EQ(copiedPointer->outside, &elsewhere);
  // The copied recorder has the same tag and journal as its source. The copy of the inactive child
  // stays inactive, so its recorder is not even created yet.
  EXPECT_EQ(journal_.take(), (Lines{"shown:created", "shown:enabled"}));

  // Derives from Component directly, without Clonable, so there is no way to copy it and the whole
  // instantiate call throws.
  class Plain : public Component {};
  original.addComponent<Plain>();
  EXPECT_THROW(instantiate(original, &parent), std::logic_error);
  EXPECT_EQ(parent.childCount(), 1u) << "a failed copy leaves nothing behind";
}

}  // namespace
}  // namespace platform
