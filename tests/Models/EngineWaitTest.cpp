#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Models/EngineWait.h"

namespace {

constexpr std::int64_t kDay = engine_wait::kMaxThinkMillis;

// Think times as a client, the remote configuration or the retries may give them, down to the ones that
// once overflowed an int watchdog and so were never stopped, or stopped at once.
TEST(EngineWait, AnyThinkTimeGivesAThoughtAndAWatchdogInRange) {
  struct Case {
    std::int64_t requested;
    int think;
    std::int64_t watchdogMillis;
  };
  const Case cases[] = {
      {1000, 1000, 4500},
      {1, 1, 504},
      {0, 1, 504},
      {-5, 1, 504},
      {std::numeric_limits<std::int64_t>::min(), 1, 504},
      {600'000'000, static_cast<int>(kDay), 4 * kDay + 500},
      {2'147'483'647, static_cast<int>(kDay), 4 * kDay + 500},
      {3 * 2'147'483'647LL, static_cast<int>(kDay), 4 * kDay + 500},
      {std::numeric_limits<std::int64_t>::max(), static_cast<int>(kDay), 4 * kDay + 500},
      {kDay, static_cast<int>(kDay), 4 * kDay + 500},
      {kDay - 1, static_cast<int>(kDay - 1), 4 * kDay - 4 + 500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine_wait::thinkMillis(c.requested), c.think) << c.requested;
    EXPECT_EQ(engine_wait::watchdogFor(c.requested).count(), c.watchdogMillis) << c.requested;
  }
}

}  // namespace
