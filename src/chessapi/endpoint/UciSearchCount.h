#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

// The searches a UCI client has started and not yet seen answered, and the answers it is to swallow.
// Searches start and stops arrive on the main thread while answers arrive on the engine's thread, so the
// counts are atomic, and "is a search running, then swallow its answer" is decided under one lock with the
// answer: a stop that races an answer can never swallow a later search's move.
class UciSearchCount {
 public:
  // After the go line was written.
  void started();
  bool isRunning() const;
  // The running search's answer will be swallowed; at most once per running search, nothing when idle
  // (an idle engine answers no stop). Called before the stop line leaves, so the answer it provokes is
  // already covered. False when no search was running.
  bool ignoreRunningAnswer();
  // Counts one answer: true when it is to be handed on, false when it is swallowed.
  bool answered();

  std::int32_t running() const { return _runningGo.load(); }
  std::int32_t ignored() const { return _ignoreNext.load(); }

 private:
  std::atomic<std::int32_t> _runningGo{0};
  std::atomic<std::int32_t> _ignoreNext{0};
  std::mutex _mutex;
};
