/*
 * Checks calendar arithmetic and the conversion between Unix milliseconds and local time, above
 * all around daylight-saving changes. Each zone test sets TZ through ScopedTimeZone, which puts
 * the old value back, so no test depends on the machine's zone. Expected values are written as
 * civil dates, and utcMillis turns the UTC ones into instants.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/time/Clock.h"
#include "platform/time/LocalTime.h"

namespace platform {
namespace {

// POSIX rule strings need no zone database and pin the daylight-saving dates exactly.
constexpr const char* kParis = "CET-1CEST,M3.5.0,M10.5.0/3";
// POSIX offsets count what is added to local time to reach UTC, so -10 means ten hours ahead.
// Summer time here runs from the first Sunday in October to the first in April, across the new
// year.
constexpr const char* kSydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kIndia = "IST-5:30";

// Sets TZ for one scope. TZ belongs to the whole process, so scopes must end in reverse order and
// no other thread may read the zone meanwhile.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied, because setenv may invalidate the pointer that getenv returned. An unset TZ stays
    // nullopt and is unset again at the end, which differs from an empty one.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

// The naive count ignores zones, so for a date given in UTC it is the Unix time itself.
int64_t utcMillis(const CivilDateTime& utc) {
  return civilToNaiveMillis(utc);
}

TEST(LocalTime, CalendarArithmetic) {
  struct Case {
    CivilDateTime date;
    Weekday weekday;
  };
  const Case cases[] = {
      {{1970, 1, 1}, Weekday::Thursday}, {{1969, 12, 31}, Weekday::Wednesday},
      {{2000, 1, 1}, Weekday::Saturday}, {{2024, 2, 29}, Weekday::Thursday},
      {{2024, 12, 30}, Weekday::Monday}, {{1, 1, 1}, Weekday::Monday},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weekdayOf(c.date), c.weekday) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
  // One millisecond before the epoch must round down into 1969, not towards zero.
  EXPECT_EQ(civilFromNaiveMillis(-1), (CivilDateTime{1969, 12, 31, 23, 59, 59, 999}));
  EXPECT_EQ(addDays({2024, 2, 28, 23, 15}, 1), (CivilDateTime{2024, 2, 29, 23, 15}));
  EXPECT_EQ(addDays({2024, 3, 1, 6}, -1), (CivilDateTime{2024, 2, 29, 6}));
  EXPECT_EQ(addDays({2023, 12, 31, 1, 2, 3, 4}, 1), (CivilDateTime{2024, 1, 1, 1, 2, 3, 4}));
  EXPECT_EQ(startOfDay({2024, 5, 6, 7, 8, 9, 10}), (CivilDateTime{2024, 5, 6}));
}

TEST(LocalTime, UtcToLocalFollowsDaylightSaving) {
  struct Case {
    const char* zone;
    CivilDateTime utc;
    CivilDateTime local;
  };
  // Paris is one hour ahead in winter and two in summer. On 31 March 2024 01:00 UTC the clock
  // jumps from 01:59:59.999 to 03:00; on 27 October both 00:30 and 01:30 UTC show as 02:30.
  const Case cases[] = {
      {kParis, {2024, 1, 15, 12}, {2024, 1, 15, 13}},
      {kParis, {2024, 7, 15, 12}, {2024, 7, 15, 14}},
      {kParis, {2024, 3, 31, 0, 59, 59, 999}, {2024, 3, 31, 1, 59, 59, 999}},
      {kParis, {2024, 3, 31, 1}, {2024, 3, 31, 3}},
      {kParis, {2024, 10, 27, 0, 30}, {2024, 10, 27, 2, 30}},
      {kParis, {2024, 10, 27, 1, 30}, {2024, 10, 27, 2, 30}},
      {kSydney, {2024, 1, 15, 12}, {2024, 1, 15, 23}},
      {kSydney, {2024, 7, 15, 12}, {2024, 7, 15, 22}},
      {kNewYork, {2024, 1, 1, 3}, {2023, 12, 31, 22}},
      {kIndia, {2024, 6, 1, 20}, {2024, 6, 2, 1, 30}},
  };
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(localFromUnixMillis(utcMillis(c.utc)), c.local) << c.zone << " hour " << c.utc.hour;
  }
}

TEST(LocalTime, LocalToUtcResolvesGapsAndOverlaps) {
  struct Case {
    const char* zone;
    CivilDateTime local;
    CivilDateTime utc;
  };
  // The later instant of an overlap is the one in standard time: Sydney's second 02:30 on 7 April
  // is read at +10, which gives 16:30 UTC on the 6th. New York's missing 02:30 is read at -5,
  // giving 07:30 UTC.
  const Case cases[] = {
      {kParis, {2024, 1, 15, 13}, {2024, 1, 15, 12}},
      {kParis, {2024, 3, 30, 23}, {2024, 3, 30, 22}},
      // In the spring gap: read with winter time, so it shows as 03:30 summer time.
      {kParis, {2024, 3, 31, 2, 30}, {2024, 3, 31, 1, 30}},
      {kParis, {2024, 3, 31, 3}, {2024, 3, 31, 1}},
      // Twice in the autumn overlap: the later instant.
      {kParis, {2024, 10, 27, 2, 30}, {2024, 10, 27, 1, 30}},
      {kParis, {2024, 10, 27, 1, 59}, {2024, 10, 26, 23, 59}},
      {kSydney, {2024, 4, 7, 2, 30}, {2024, 4, 6, 16, 30}},
      {kNewYork, {2024, 3, 10, 2, 30}, {2024, 3, 10, 7, 30}},
      {kIndia, {2024, 6, 2, 1, 30}, {2024, 6, 1, 20}},
  };
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(civilFromNaiveMillis(unixMillisFromLocal(c.local)), c.utc) << c.zone << " " << c.local.hour;
  }
}

TEST(LocalTime, EveryInstantRoundTripsAroundTransitions) {
  ScopedTimeZone zone(kParis);
  for (const CivilDateTime around : {CivilDateTime{2024, 3, 30}, CivilDateTime{2024, 10, 26}}) {
    const int64_t start = utcMillis(around);
    // Three days in quarter-hour steps, 288 instants, with the change in the middle.
    for (int64_t t = start; t < start + 3 * 86'400'000LL; t += 15 * 60'000) {
      const int64_t back = unixMillisFromLocal(localFromUnixMillis(t));
      // Only the first pass through the repeated autumn hour maps to its later twin.
      if (back != t) {
        // For example 00:30 UTC on 27 October shows as 02:30, which maps back to 01:30 UTC, one
        // hour later.
        EXPECT_EQ(back, t + 3'600'000) << t;
      }
    }
  }
}

TEST(LocalTime, AddingALocalDayAcrossSpringForwardTakes23Hours) {
  ScopedTimeZone zone(kParis);
  const CivilDateTime noon{2024, 3, 30, 12};
  const int64_t before = unixMillisFromLocal(noon);
  // Noon on 30 March is 11:00 UTC, and noon on the 31st is 10:00 UTC, so the days are 23 hours
  // apart. Adding 24 hours to the instant would land on 13:00.
  const int64_t after = unixMillisFromLocal(addDays(noon, 1));
  EXPECT_EQ(after - before, 23 * 3'600'000LL);
  EXPECT_EQ(localFromUnixMillis(after), (CivilDateTime{2024, 3, 31, 12}));
}

TEST(LocalTime, StandardOffsetIgnoresDaylightSaving) {
  struct Case {
    const char* zone;
    int seconds;
  };
  const Case cases[] = {{kParis, 3600}, {kSydney, 36000}, {kNewYork, -18000}, {kIndia, 19800}, {"UTC0", 0}};
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(standardUtcOffsetSeconds(), c.seconds) << c.zone;
  }
}

TEST(LocalTime, LocalNowFollowsFakeClockAndZoneChanges) {
  // The instant stays fixed while the zone changes: 10:00 UTC is 12:00 in Paris and 06:00 in New
  // York. An offset remembered from the first zone would fail the second check.
  ScopedFakeClock fake(utcMillis({2024, 7, 1, 10}));
  {
    ScopedTimeZone zone(kParis);
    EXPECT_EQ(localNow(), (CivilDateTime{2024, 7, 1, 12}));
  }
  {
    ScopedTimeZone zone(kNewYork);
    EXPECT_EQ(localNow(), (CivilDateTime{2024, 7, 1, 6}));
  }
}

}  // namespace
}  // namespace platform
