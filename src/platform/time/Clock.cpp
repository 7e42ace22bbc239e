/*
 * Serves wall time and monotonic time in milliseconds, and lets a scoped object replace the wall
 * time for the whole process through two shared atomics. Only the wall-clock reading consults
 * them.
 */
#include "platform/time/Clock.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

// Engine threads read the clock while a test on the main thread moves it, hence atomics.
std::atomic<bool> fakeActive{false};
std::atomic<int64_t> fakeMillis{0};

}  // namespace

int64_t unixMillisNow() {
  if (fakeActive.load(std::memory_order_acquire)) return fakeMillis.load(std::memory_order_acquire);
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t steadyMillisNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ScopedFakeClock::ScopedFakeClock(int64_t unixMillis)
    : previousActive_(fakeActive.load()), previousMillis_(fakeMillis.load()) {
  // The value goes in before the flag, so a reader that sees the flag raised here also sees this
  // time and not the older one.
  fakeMillis.store(unixMillis, std::memory_order_release);
  fakeActive.store(true, std::memory_order_release);
}

// Nested instances must end in reverse order of creation, because each puts back the pair it saved
// when it was made.
ScopedFakeClock::~ScopedFakeClock() {
  fakeMillis.store(previousMillis_, std::memory_order_release);
  fakeActive.store(previousActive_, std::memory_order_release);
}

void ScopedFakeClock::set(int64_t unixMillis) {
  fakeMillis.store(unixMillis, std::memory_order_release);
}

void ScopedFakeClock::advance(int64_t millis) {
  fakeMillis.fetch_add(millis, std::memory_order_acq_rel);
}

int64_t ScopedFakeClock::now() const {
  return fakeMillis.load(std::memory_order_acquire);
}

}  // namespace platform
