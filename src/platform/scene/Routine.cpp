/*
 * Links nested coroutines into one chain that shares a RoutineState. Awaiting a Routine makes the
 * child the leaf and enters it; when the child ends, its final suspend gives leaf and control back
 * to the parent. A WaitAwaiter records what it waits for in that state and suspends, which returns
 * control to the scheduler, and the scheduler later resumes the leaf.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineScheduler.h"

namespace platform {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> done) noexcept {
  promise_type& promise = done.promise();
  if (promise.continuation) {
    // A nested routine ended: its caller takes over as the innermost step.
    if (promise.state) promise.state->leaf = promise.continuation;
    // Returning the handle, rather than calling resume() on it, keeps the stack flat when a loop
    // awaits many routines.
    return promise.continuation;
  }
  // A root has no caller to continue, so control returns to RoutineScheduler::resume, which finds
  // the root done.
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// A routine awaited as a temporary lives in the awaiting frame, so destroying the root also
// destroys the nested frames below it.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->leaf = handle_;
  return handle_;
}

// The child stored its exception when it ended; rethrowing here raises it at the parent's
// co_await.
void Routine::await_resume() const {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

// Waits of the other kinds suspend even when already satisfied, so waitSeconds(0) still costs a
// frame. An empty or finished handle does not suspend.
bool WaitAwaiter::await_ready() const noexcept {
  return kind == RoutineWait::OtherRoutine && (!awaited || awaited->finished);
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) noexcept {
  RoutineState* state = waiting.promise().state;
  if (!state) return;  // only reachable for a routine that was never started
  const FrameTime& time = state->scheduler->time();
  state->leaf = waiting;
  state->wait = kind;
  state->waitFrame = time.frameCount();
  state->condition = condition;
  state->awaited = awaited;
  // Stores a deadline, not a duration: 0.5 s begun at game time 10 gives 10.5, which later frames
  // compare with the clock.
  if (kind == RoutineWait::GameSeconds) state->waitUntilTime = time.time() + seconds;
  if (kind == RoutineWait::RealSeconds) state->waitUntilTime = time.unscaledTime() + seconds;
}

WaitAwaiter nextFrame() {
  return {RoutineWait::NextFrame, 0, nullptr, nullptr};
}
WaitAwaiter waitSeconds(double seconds) {
  return {RoutineWait::GameSeconds, seconds, nullptr, nullptr};
}
WaitAwaiter waitRealSeconds(double seconds) {
  return {RoutineWait::RealSeconds, seconds, nullptr, nullptr};
}
WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {RoutineWait::Condition, 0, std::move(condition), nullptr};
}
WaitAwaiter waitFor(const RoutineHandle& routine) {
  return {RoutineWait::OtherRoutine, 0, nullptr, routine.state_};
}

}  // namespace platform
