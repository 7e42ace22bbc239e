#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "platform/threading/ConcurrentQueue.h"
#include "platform/threading/Wakeup.h"

namespace platform {

// Hands work from any thread to the main thread. The frame loop drains it once a frame, at a fixed
// point; a task posted while the drain runs waits for the next frame, so a task that posts itself
// again cannot stall the frame. A task that throws is logged and the others still run.
class MainThreadDispatcher {
 public:
  using Task = std::function<void()>;

  // A handle for threads that may outlive the dispatcher: once it is gone, posting drops the task.
  class Poster {
   public:
    Poster() = default;
    // False when the task was dropped.
    bool post(Task task) const;

   private:
    friend class MainThreadDispatcher;
    Poster(std::weak_ptr<ConcurrentQueue<Task>> tasks, std::weak_ptr<const Wakeup> wakeup)
        : tasks_(std::move(tasks)), wakeup_(std::move(wakeup)) {}
    std::weak_ptr<ConcurrentQueue<Task>> tasks_;
    std::weak_ptr<const Wakeup> wakeup_;
  };

  // The thread that constructs the dispatcher is taken as the main thread. Every post wakes the wakeup
  // when one is given (the frame loop waiting while idle).
  explicit MainThreadDispatcher(std::shared_ptr<const Wakeup> wakeup = nullptr);
  // Tasks still queued are dropped, and so is everything posted later.
  ~MainThreadDispatcher();
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  void post(Task task);
  Poster poster() const { return Poster(tasks_, wakeup_); }
  // Runs every task posted before the call, in posting order; returns how many ran.
  size_t drain();
  bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  std::shared_ptr<ConcurrentQueue<Task>> tasks_ = std::make_shared<ConcurrentQueue<Task>>();
  std::shared_ptr<const Wakeup> wakeup_;
  std::thread::id mainThread_;
};

}  // namespace platform
