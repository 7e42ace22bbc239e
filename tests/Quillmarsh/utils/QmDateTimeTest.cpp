/*
 * Tests a date and time value that holds a local wall-clock reading in ticks, with its calendar
 * steps and its conversion to and from UTC. Now() and the UTC conversion depend on the current
 * time zone, so those tests set a zone, and where needed a fake clock, for their own duration.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/utils/QmDateTime.h"
#include "support/PlayerDataTestSupport.h"

namespace {

using platform::CivilDateTime;
using testsupport::local;
using testsupport::ScopedTimeZone;

TEST(QmDateTime, CalendarStepsKeepTheWallClock) {
  struct Case {
    QmDateTime from;
    QmDateTime to;
  };
  const QmDateTime noon = local(2024, 3, 30, 12);
  // A day missing from the target month becomes its last day: 31 January plus a month is 29
  // February in the leap year 2024, and 29 February less a year is 28 February.
  const Case cases[] = {
      {noon.addDays(1), local(2024, 3, 31, 12)},  // across the spring change in Paris
      {local(2024, 1, 31, 8).addMonths(1), local(2024, 2, 29, 8)},
      {local(2023, 12, 15).addMonths(1), local(2024, 1, 15)},
      {local(2024, 1, 15).addMonths(-1), local(2023, 12, 15)},
      {local(2024, 2, 29).addYears(-1), local(2023, 2, 28)},
      {local(2024, 5, 6, 23, 59, 59).date(), local(2024, 5, 6)},
  };
  ScopedTimeZone zone(testsupport::kParis);
  for (const Case& c : cases) EXPECT_EQ(c.from, c.to) << c.from.ticks();
  EXPECT_EQ(local(2024, 12, 30).dayOfWeek(), platform::Weekday::Monday);
  EXPECT_EQ(local(2024, 3, 31) - local(2024, 3, 30), QmDateTime::TicksPerDay);
}

TEST(QmDateTime, NowIsTheLocalWallClockOfTheCurrentZone) {
  platform::ScopedFakeClock fake(platform::civilToNaiveMillis({2024, 7, 1, 10}));
  ScopedTimeZone zone(testsupport::kParis);
  EXPECT_EQ(QmDateTime::Now(), local(2024, 7, 1, 12));
  EXPECT_EQ(QmDateTime::Today(), local(2024, 7, 1));
  // The clock stays at 10:00 UTC; only the zone changes, from two hours ahead to nine, so Now()
  // must look the zone up again.
  zone.set(testsupport::kTokyo);
  EXPECT_EQ(QmDateTime::Now(), local(2024, 7, 1, 19));
}

TEST(QmDateTime, UtcTicksRoundTripToTheTick) {
  ScopedTimeZone zone(testsupport::kNewYork);
  // 1234567 ticks are 123 milliseconds and 4567 ticks, a remainder that a conversion through whole
  // milliseconds would lose.
  const QmDateTime value = local(2024, 11, 3, 0, 30).addTicks(1234567);
  EXPECT_EQ(QmDateTime::fromUtcTicks(value.toUtcTicks()), value);
  // 05:30 UTC is 00:30 summer time; the sub-millisecond ticks survive.
  EXPECT_EQ(value.toUtcTicks() % QmDateTime::TicksPerMillisecond, 4567);
}

}  // namespace
