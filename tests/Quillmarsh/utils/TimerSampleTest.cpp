// The UTC millisecond clock, the stopwatches and random sampling.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "Quillmarsh/utils/QmTimer.h"
#include "Quillmarsh/utils/RandomExtension.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "platform/time/Clock.h"

namespace {

constexpr std::int64_t Unix2026 = 1798243200000;  // 2026-12-26 00:00 UTC

TEST(UtilsClock, CountsFromTheFirstDayOfYearOne) {
  platform::ScopedFakeClock clock(0);
  // The constant is the number of milliseconds from the start of year 1 to the Unix epoch, 719162
  // days of 86400000 each.
  EXPECT_EQ(Utils::getCurrentTimeMillis(), 62135596800000);
  clock.set(Unix2026);
  EXPECT_EQ(Utils::getCurrentTimeMillis(), Unix2026 + 62135596800000);
  clock.advance(250);
  EXPECT_EQ(Utils::getCurrentTimeMillis(), Unix2026 + 62135596800000 + 250);
}

TEST(UtilsClock, StopwatchShowsElapsedMillis) {
  platform::ScopedFakeClock clock(Unix2026);
  // The watch starts when constructed, so the clock has to be faked before this line.
  const Utils::Timer watch;
  clock.advance(1234);
  EXPECT_EQ(watch.display("took "), "took 1234");
  Utils::cout("nothing is written");
}

TEST(QmTimerTest, NeverStartedCountsNothing) {
  platform::ScopedFakeClock clock(Unix2026);
  QmTimer timer(500);
  clock.advance(10000);
  EXPECT_EQ(timer.getElapsed(), 0);
  EXPECT_FALSE(timer.isDelayDone());
  // With a delay of 0, an elapsed time of 0 is enough, even without a start.
  EXPECT_TRUE(QmTimer(0).isDelayDone());
  // Starting with 0 keeps the delay given to the constructor; a positive value replaces it.
  timer.start(0);
  EXPECT_EQ(timer.getDelay(), 500);
  timer.start(800);
  EXPECT_EQ(timer.getDelay(), 800);
  EXPECT_TRUE(timer.isRunning());
}

TEST(QmTimerTest, ElapsedAndDelays) {
  platform::ScopedFakeClock clock(Unix2026);
  QmTimer timer(300);
  timer.start(0);
  const std::int64_t started = QmTimer::now();
  clock.advance(299);
  // The delay counts as done once the elapsed time equals it: not at 299, but at 300.
  EXPECT_FALSE(timer.isDelayDone());
  clock.advance(1);
  EXPECT_TRUE(timer.isDelayDone());
  EXPECT_EQ(timer.getElapsed(), 300);
  // This form takes its own delay and moment instead of the stored delay and the clock. A moment
  // before the start, such as 0, is never late enough.
  EXPECT_TRUE(timer.isDelayDone(1000, started + 1000));
  EXPECT_FALSE(timer.isDelayDone(1000, started + 999));
  EXPECT_FALSE(timer.isDelayDone(1000, 0));
  // The copy keeps its own start time, so resetting the original does not stop it.
  const QmTimer copy = timer.copy();
  timer.reset();
  EXPECT_EQ(timer.getElapsedSince(started + 5000), 0);
  EXPECT_FALSE(timer.isRunning());
  EXPECT_EQ(copy.getElapsed(), 300);
}

TEST(Sample, DrawsDistinctElements) {
  std::vector<int> source(31);
  std::iota(source.begin(), source.end(), 0);
  std::vector<int> drawn;
  for (const int v : RandomExtension::Sample(source, 30)) drawn.push_back(v);
  EXPECT_EQ(drawn.size(), 30u);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 30u);

  std::vector<int> all;
  // Drawing as many as there are must give every element once, in some order, so the result is
  // sorted before comparing.
  for (const int v : RandomExtension::Sample(source, 31)) all.push_back(v);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, source);

  int none = 0;
  for ([[maybe_unused]] const int v : RandomExtension::Sample(source, 0)) ++none;
  EXPECT_EQ(none, 0);
}

TEST(Sample, ChecksArgumentsAtTheCall) {
  const std::vector<int> source = {1, 2, 3};
  // The result is not walked here, so the exceptions have to come from the call itself and not
  // from the first step of a loop.
  EXPECT_THROW(RandomExtension::Sample(source, 4), std::out_of_range);
  EXPECT_THROW(RandomExtension::Sample(source, -1), std::out_of_range);
  // The cast gives the null pointer a type from which the element type can be deduced.
  EXPECT_THROW(RandomExtension::Sample(static_cast<const std::vector<int>*>(nullptr), 1),
               std::invalid_argument);
}

TEST(Sample, EachWalkReadsTheSourceAgain) {
  std::vector<int> source = {1, 2, 3};
  const auto sample = RandomExtension::Sample(source, 3);
  // The sample refers to the source rather than copying it, so the new values are the ones drawn.
  // The source must therefore outlive the sample.
  source = {7, 8, 9};
  std::vector<int> drawn;
  for (const int v : sample) drawn.push_back(v);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{7, 8, 9}));
}

}  // namespace
