#pragma once

#include <functional>

// The queue of actions that other threads hand to the main thread: one for the process, first in first
// out. The screen that owns the main thread's frame runs it at the start of each frame.
class ExecuteOnMainThread {
 public:
  using Action = std::function<void()>;

  // Any thread: queues `action`.
  static void trigger(Action action);
  // Main thread: runs the queued actions in order, and those queued while it runs, until none is left.
  void Update();
  // Main thread: drops every queued action (a new game must not run the last one's).
  static void clear();
};
