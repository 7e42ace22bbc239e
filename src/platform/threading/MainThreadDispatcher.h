#pragma once

#include <functional>
#include <thread>

#include "platform/threading/ConcurrentQueue.h"

namespace platform {

// Hands work from any thread to the main thread. The frame loop drains it once a frame, at a fixed
// point; a task posted while the drain runs waits for the next frame, so a task that posts itself
// again cannot stall the frame. A task that throws is logged and the others still run.
class MainThreadDispatcher {
 public:
  using Task = std::function<void()>;

  // The thread that constructs the dispatcher is taken as the main thread.
  MainThreadDispatcher();

  void post(Task task);
  // Runs every task posted before the call, in posting order; returns how many ran.
  size_t drain();
  bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  ConcurrentQueue<Task> tasks_;
  std::thread::id mainThread_;
};

}  // namespace platform
