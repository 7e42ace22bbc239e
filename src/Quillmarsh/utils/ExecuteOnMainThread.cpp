#include "Quillmarsh/utils/ExecuteOnMainThread.h"

#include "platform/threading/ConcurrentQueue.h"

namespace {

platform::ConcurrentQueue<ExecuteOnMainThread::Action>& queue() {
  static platform::ConcurrentQueue<ExecuteOnMainThread::Action> actions;
  return actions;
}

}  // namespace

void ExecuteOnMainThread::trigger(Action action) {
  queue().push(std::move(action));
}

void ExecuteOnMainThread::Update() {
  while (std::optional<Action> action = queue().tryPop())
    if (*action) (*action)();
}

void ExecuteOnMainThread::clear() {
  queue().drain();
}
