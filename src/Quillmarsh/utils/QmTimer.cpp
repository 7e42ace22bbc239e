#include "Quillmarsh/utils/QmTimer.h"

#include "Quillmarsh/utils/UtilsTime.h"

void QmTimer::start(std::int32_t delayMs) {
  _last = now();
  _running = true;
  if (delayMs > 0) _delay = delayMs;
}

void QmTimer::reset() {
  _last = 0;
  _running = false;
}

std::int32_t QmTimer::getElapsed() const {
  return getElapsedSince(now());
}

// Elapsed times are 32-bit: the 64-bit difference truncated.
std::int32_t QmTimer::getElapsedSince(std::int64_t timeMs) const {
  return _last == 0 ? 0 : static_cast<std::int32_t>(timeMs - _last);
}

bool QmTimer::isDelayDone(std::int64_t delayMs, std::int64_t nowMs) const {
  return getElapsedSince(nowMs == 0 ? now() : nowMs) >= delayMs;
}

std::int64_t QmTimer::now() {
  return Utils::getCurrentTimeMillis();
}
