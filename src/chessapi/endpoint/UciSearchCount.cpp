#include "chessapi/endpoint/UciSearchCount.h"

void UciSearchCount::started() {
  _runningGo.fetch_add(1);
}

bool UciSearchCount::isRunning() const {
  // A sequentially consistent load is the barrier: no separate fence (which ThreadSanitizer cannot follow).
  return _runningGo.load(std::memory_order_seq_cst) > 0;
}

bool UciSearchCount::ignoreRunningAnswer() {
  std::lock_guard lock(_mutex);
  const std::int32_t running = _runningGo.load();
  if (running <= 0) return false;
  if (_ignoreNext.load() < running) _ignoreNext.fetch_add(1);
  return true;
}

bool UciSearchCount::answered() {
  std::lock_guard lock(_mutex);
  // An answer no search asked for must not make the next search look idle.
  if (_runningGo.load() > 0) _runningGo.fetch_sub(1);
  if (_ignoreNext.load() > 0) {
    _ignoreNext.fetch_sub(1);
    return false;
  }
  return true;
}
