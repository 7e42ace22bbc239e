#pragma once

#include <cstdint>

namespace platform {

// UTC milliseconds since 1970-01-01 00:00 UTC: the one source of wall time in the program.
// Safe to call from any thread.
int64_t unixMillisNow();

// Milliseconds of a monotonic clock with an arbitrary origin, for measuring durations.
// It never follows a fake clock: durations of real work stay real in tests too.
int64_t steadyMillisNow();

// Test seam: while an instance exists, unixMillisNow() (and so every local-time reading) returns the
// value it holds instead of the system clock. Instances nest; destroying one restores what was in force
// when it was made. Meant to be created and destroyed on one thread; reads may come from any thread.
class ScopedFakeClock {
 public:
  explicit ScopedFakeClock(int64_t unixMillis);
  ~ScopedFakeClock();
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

  void set(int64_t unixMillis);
  void advance(int64_t millis);
  int64_t now() const;

 private:
  bool previousActive_;
  int64_t previousMillis_;
};

}  // namespace platform
