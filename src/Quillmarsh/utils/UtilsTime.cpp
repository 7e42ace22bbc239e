/*
 * Takes timestamps and the stopwatch from the wall clock, and animation time from the runtime's
 * clock.
 */
#include "Quillmarsh/utils/UtilsTime.h"

#include "platform/scene/Runtime.h"
#include "platform/time/Clock.h"

namespace Utils {

std::int64_t getCurrentTimeMillis() {
  return platform::unixMillisNow() + UnixEpochMillis;
}

double getUnscaledTimeMillis() {
  platform::Runtime* runtime = platform::Runtime::currentOrNull();
  return runtime ? runtime->time().unscaledTime() * 1000.0 : 0.0;
}

std::string Timer::display(std::string_view prefix) const {
  // A wall clock changed since start shows in this difference.
  return std::string(prefix) + std::to_string(getCurrentTimeMillis() - start);
}

}  // namespace Utils
