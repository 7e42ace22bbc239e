/*
 * Owns the started routines and steps them from the frame loop. A routine runs at once up to its
 * first wait; afterwards resumeDue tests the recorded waits in start order and resumes those that
 * are due. Completion, stopping and a throwing condition all end in finish, which destroys the
 * coroutine frame but leaves a finished entry in the list until compact removes it. That split
 * lets routines start and stop others while the list is being walked.
 */
#include "platform/scene/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/io/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

std::string hostName(const Component* host) {
  return host && !host->isDestroyed() ? host->gameObject().path() : std::string("(no host)");
}

void logFailure(const Component* host, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    logError("A routine of " + hostName(host) + " failed: " + e.what());
  } catch (...) {
    logError("A routine of " + hostName(host) + " failed with an unknown exception");
  }
}

}  // namespace

// Ends the routines while the members still exist, since destructors of their locals may call back
// into the scheduler.
RoutineScheduler::~RoutineScheduler() {
  stopAll();
}

RoutineHandle RoutineScheduler::start(Component* host, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->host = host;
  state->root = routine.release();
  // An empty routine, such as one moved from, gives a finished handle and does not enter the list
  // or the host count.
  if (!state->root) {
    state->finished = true;
    return RoutineHandle(state);
  }
  // The promise holds a plain pointer; the list entry keeps the state alive for as long as the
  // frame exists.
  state->root.promise().state = state.get();
  state->leaf = state->root;
  // Listed and counted before the first resume, so that stopAllOf called from the routine's
  // opening stretch already finds it.
  routines_.push_back(state);
  ++perHost_[host];
  resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& state) {
  // Cleared beforehand, because the routine writes its next wait into these same fields while
  // leaf.resume() runs.
  state->wait = RoutineWait::None;
  state->condition = nullptr;
  state->awaited.reset();
  // While this is set, stop() merely leaves a request: destroying a coroutine that is not
  // suspended is undefined behaviour.
  state->executing = true;
  state->leaf.resume();
  state->executing = false;
  // Looks at the root, not the leaf: a nested routine that ended has already passed control to its
  // caller, so just the root's end finishes the whole.
  if (state->root.done()) {
    if (state->root.promise().error) logFailure(state->host, state->root.promise().error);
    finish(*state);
  } else if (state->stopRequested) {
    finish(*state);
  }
}

void RoutineScheduler::finish(RoutineState& state) {
  if (state.finished) return;
  // Set before the frame is destroyed, so a destructor that stops this same routine returns at
  // once and the host is counted down a single time.
  state.finished = true;
  // A host with two routines goes from 2 to 1 and keeps its entry; the second one drops the entry,
  // which gives stopAllOf its quick exit.
  if (auto it = perHost_.find(state.host); it != perHost_.end() && --it->second == 0) perHost_.erase(it);
  // Destroying the frame runs the destructors of the routine's locals; they may stop other routines,
  // which is why the list is only compacted later.
  Routine::Handle root = std::exchange(state.root, {});
  state.condition = nullptr;
  state.awaited.reset();
  if (root) root.destroy();
  ++finishedSinceCompact_;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  RoutineState* state = handle.state_.get();
  if (!state || state->finished || state->scheduler != this) return;
  if (state->executing) {
    state->stopRequested = true;  // it stops itself: ended once it suspends
  } else {
    finish(*state);
  }
}

void RoutineScheduler::stopAllOf(const Component* host) {
  if (perHost_.find(host) == perHost_.end()) return;
  // Walks by index and holds its own shared_ptr: ending a routine runs destructors, which may
  // start another and make the vector reallocate.
  for (size_t i = 0; i < routines_.size(); ++i) {
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->host == host) stop(RoutineHandle(state));
  }
}

void RoutineScheduler::stopAll() {
  for (size_t i = 0; i < routines_.size(); ++i) stop(RoutineHandle(routines_[i]));
  compact();
}

bool RoutineScheduler::due(RoutineState& state) {
  // Sums of frame deltas drift by rounding: 4 frames of 0.05 s must reach 0.2 s.
  constexpr double kTolerance = 1e-9;
  // Keeps a routine from being resumed twice in a frame by a wait it has just begun: one recorded
  // in frame 7 is due in frame 8 at the earliest.
  const bool laterFrame = time_.frameCount() > state.waitFrame;
  switch (state.wait) {
    case RoutineWait::None:
    case RoutineWait::NextFrame:
      return laterFrame;
    case RoutineWait::GameSeconds:
      return laterFrame && time_.time() + kTolerance >= state.waitUntilTime;
    case RoutineWait::RealSeconds:
      return laterFrame && time_.unscaledTime() + kTolerance >= state.waitUntilTime;
    case RoutineWait::Condition:
      return laterFrame && (!state.condition || state.condition());
    case RoutineWait::OtherRoutine:
      // Has no later-frame test: when the awaited routine stands earlier in the list and ends in
      // this pass, the waiting one goes on in the same pass.
      return !state.awaited || state.awaited->finished;
  }
  return false;
}

void RoutineScheduler::resumeDue() {
  inPass_ = true;
  // Fixed up front: a routine started during the pass has already run to its first wait and is
  // first tested in the next pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->finished) continue;
    bool ready = false;
    // An exception from a waitUntil condition ends that routine alone. It is logged here and does
    // not surface inside the coroutine.
    try {
      ready = due(*state);
    } catch (...) {
      logFailure(state->host, std::current_exception());
      finish(*state);
      continue;
    }
    if (ready) resume(state);
  }
  inPass_ = false;
  compact();
}

void RoutineScheduler::compact() {
  // The pass walks the list by index; it compacts once it is done.
  if (finishedSinceCompact_ == 0 || inPass_) return;
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
  finishedSinceCompact_ = 0;
}

double RoutineScheduler::secondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const std::shared_ptr<RoutineState>& state : routines_) {
    if (state->finished) continue;
    switch (state->wait) {
      case RoutineWait::None:
      case RoutineWait::NextFrame:
      case RoutineWait::Condition:
        // These waits must be looked at in the next frame, so there is no time to idle.
        return 0;
      case RoutineWait::GameSeconds:
        // Converts game time to real time: 1 s left at scale 0.5 is 2 s away. At scale 0 game time
        // stands still, so the wait sets no limit.
        if (time_.timeScale() > 0)
          soonest = std::min(soonest, (state->waitUntilTime - time_.time()) / time_.timeScale());
        break;
      case RoutineWait::RealSeconds:
        soonest = std::min(soonest, state->waitUntilTime - time_.unscaledTime());
        break;
      case RoutineWait::OtherRoutine:
        break;
    }
  }
  // An overdue deadline gives 0 rather than a negative time; with no timed wait the result stays
  // infinite.
  return std::max(0.0, soonest);
}

// Counts instead of taking the list's size, which may include finished entries not yet compacted.
size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace platform
