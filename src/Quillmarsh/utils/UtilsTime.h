#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The millisecond clock of every duration, timer and animation, a stopwatch and the silent debug print.
namespace Utils {

// Milliseconds between 0001-01-01 00:00 UTC and the Unix epoch.
inline constexpr std::int64_t UnixEpochMillis = 62135596800000;

// The current UTC time in whole milliseconds since 0001-01-01 00:00 UTC.
std::int64_t getCurrentTimeMillis();

// The runtime's unscaled time in milliseconds (0 without a runtime): steady, so that a change of the
// wall clock never stretches an animation, and moved by hand in tests. Animations time themselves on it.
double getUnscaledTimeMillis();

// A stopwatch started when it is made.
class Timer {
 public:
  Timer() : start(getCurrentTimeMillis()) {}
  // prefix followed by the elapsed milliseconds.
  std::string display(std::string_view prefix) const;

  std::int64_t start;
};

// The general debug print: it writes nothing anywhere.
inline void cout(std::string_view /*message*/) {}

}  // namespace Utils
