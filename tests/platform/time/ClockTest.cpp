/*
 * Checks the wall clock against the system clock, and that ScopedFakeClock replaces it for its own
 * scope, nests, and leaves the steady clock alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/time/Clock.h"

namespace platform {
namespace {

TEST(Clock, RealClockIsUnixMillis) {
  const int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
  const int64_t now = unixMillisNow();
  // 2020-01-01 in Unix milliseconds: a reading in seconds or since another epoch would fail this.
  EXPECT_GT(now, 1577836800000);
  // Both readings are cut to whole milliseconds, so two within the same millisecond are equal,
  // hence GE.
  EXPECT_GE(now, before);
}

TEST(Clock, FakeClockSetsAdvancesAndRestores) {
  const int64_t realBefore = unixMillisNow();
  {
    ScopedFakeClock fake(1'000'000);
    EXPECT_EQ(unixMillisNow(), 1'000'000);
    fake.advance(250);
    EXPECT_EQ(unixMillisNow(), 1'000'250);
    fake.set(42);
    EXPECT_EQ(unixMillisNow(), 42);
    {
      ScopedFakeClock inner(7);
      EXPECT_EQ(unixMillisNow(), 7);
    }
    EXPECT_EQ(unixMillisNow(), 42) << "an inner fake clock must give back the outer one";
  }
  EXPECT_GE(unixMillisNow(), realBefore) << "the real clock must come back";
}

TEST(Clock, FakeClockIsSeenFromOtherThreads) {
  // A fake kept per thread would leave the reader with the real time.
  ScopedFakeClock fake(123'456);
  int64_t seen = 0;
  std::thread reader([&] { seen = unixMillisNow(); });
  reader.join();
  EXPECT_EQ(seen, 123'456);
}

TEST(Clock, SteadyClockIgnoresFakeClock) {
  const int64_t before = steadyMillisNow();
  // A steady clock that followed the fake would drop to 0 here, below the earlier reading.
  ScopedFakeClock fake(0);
  EXPECT_GE(steadyMillisNow(), before);
}

}  // namespace
}  // namespace platform
