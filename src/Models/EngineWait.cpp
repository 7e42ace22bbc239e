/*
 * Clamps before multiplying, so extreme requests cannot overflow the wait.
 */
#include "Models/EngineWait.h"

#include <algorithm>

namespace engine_wait {

int thinkMillis(std::int64_t requested) {
  return static_cast<int>(std::clamp<std::int64_t>(requested, 1, kMaxThinkMillis));
}

std::chrono::milliseconds watchdogFor(std::int64_t thinkMillis) {
  // A think time of 1000 ms gives 4500 ms.
  return std::chrono::milliseconds(4 * std::clamp<std::int64_t>(thinkMillis, 1, kMaxThinkMillis) + 500);
}

}  // namespace engine_wait
