/*
 * Carries tasks through a shared queue that can be closed: posting pushes, then wakes, and drain
 * takes the whole batch and runs it on the calling thread with the queue unlocked, so tasks may
 * post.
 */
#include "platform/threading/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "platform/io/Log.h"

namespace platform {

MainThreadDispatcher::MainThreadDispatcher(std::shared_ptr<const Wakeup> wakeup)
    : wakeup_(std::move(wakeup)), mainThread_(std::this_thread::get_id()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
  // A Poster may hold the queue at this moment; closing it makes that late push return false.
  tasks_->close();
}

bool MainThreadDispatcher::Poster::post(Task task) const {
  // Holding the queue while pushing keeps it alive even if the dispatcher goes meanwhile.
  const std::shared_ptr<ConcurrentQueue<Task>> tasks = tasks_.lock();
  if (!task || !tasks || !tasks->push(std::move(task))) return false;
  // Waking after the push ensures that the woken thread finds the task.
  if (const std::shared_ptr<const Wakeup> wakeup = wakeup_.lock()) wakeup->wake();
  return true;
}

void MainThreadDispatcher::post(Task task) {
  if (task && tasks_->push(std::move(task)) && wakeup_) wakeup_->wake();
}

size_t MainThreadDispatcher::drain() {
  std::vector<Task> due = tasks_->drain();
  for (Task& task : due) {
    try {
      task();
    } catch (const std::exception& e) {
      logError(std::string("A task posted to the main thread failed: ") + e.what());
    } catch (...) {
      logError("A task posted to the main thread failed with an unknown exception");
    }
  }
  return due.size();
}

}  // namespace platform
