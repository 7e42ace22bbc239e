#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Component;
class RoutineScheduler;
struct RoutineState;

// A frame-stepped routine: a coroutine that the frame loop resumes after the updates, in start order.
//
//   Routine blink(Widget& w) {
//     for (;;) { w.toggle(); co_await waitSeconds(0.5); }
//   }
//   handle = component.startRoutine(blink(widget));
//
// Inside a routine, `co_await other()` runs another routine as a step and goes on when it ends; its
// exception, if any, comes back to the awaiting routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Awaiting a routine from another routine runs it as a nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// What a running routine waits for.
enum class RoutineWait { None, NextFrame, GameSeconds, RealSeconds, Condition, OtherRoutine };

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  Component* host = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> leaf;  // the innermost nested routine, which holds the current wait
  RoutineWait wait = RoutineWait::None;
  uint64_t waitFrame = 0;
  double waitUntilTime = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> awaited;
  bool executing = false;
  bool stopRequested = false;
  bool finished = false;
};

// Refers to a started routine; cheap to copy. An empty handle reads finished.
struct WaitAwaiter;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const { return state_ && !state_->finished; }
  bool finished() const { return !running(); }
  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

 private:
  friend class RoutineScheduler;
  friend WaitAwaiter waitFor(const RoutineHandle& routine);
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  std::shared_ptr<RoutineState> state_;
};

// The waits a routine can co_await.
struct WaitAwaiter {
  RoutineWait kind;
  double seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> awaited;

  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle waiting) noexcept;
  void await_resume() const noexcept {}
};

// Goes on in the next frame.
WaitAwaiter nextFrame();
// Goes on in the first later frame at which this much game time (scaled by the time scale) has passed.
WaitAwaiter waitSeconds(double seconds);
// The same in real time, which the time scale does not slow.
WaitAwaiter waitRealSeconds(double seconds);
// Tests the condition once a frame, from the next frame on, and goes on when it holds. Pass a named
// condition, not a lambda written inside the co_await expression: GCC 12 destroys that temporary twice,
// so its captures (a shared pointer, say) are released once too often.
WaitAwaiter waitUntil(std::function<bool()> condition);
// Goes on when that routine has ended (at once when it already has): a routine serves as a task.
WaitAwaiter waitFor(const RoutineHandle& routine);

}  // namespace platform
