#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A calendar date and wall-clock time without a zone. Months and days count from 1.
struct CivilDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  auto operator<=>(const CivilDateTime&) const = default;
};

// Day of the week, Sunday first, as calendars of the game count it.
enum class Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Pure calendar arithmetic (proleptic Gregorian, no zone involved).
int64_t daysSinceUnixEpoch(int year, int month, int day);
// The wall-clock value read as if it were UTC: milliseconds since 1970-01-01 00:00.
int64_t civilToNaiveMillis(const CivilDateTime& value);
CivilDateTime civilFromNaiveMillis(int64_t naiveMillis);
Weekday weekdayOf(const CivilDateTime& value);
// Moves the date by whole days keeping the wall-clock time, as a calendar does across a daylight-saving
// change (a day is not always 24 hours of real time).
CivilDateTime addDays(const CivilDateTime& value, int64_t days);
CivilDateTime startOfDay(const CivilDateTime& value);

// Local time of the C library's time zone (the TZ setting, else the system zone), read afresh on every
// call so that a zone change while running is followed.
CivilDateTime localFromUnixMillis(int64_t unixMillis);
// A wall-clock time that falls in a spring-forward gap is read with the offset in force before the
// gap (02:30 becomes 03:30 summer time); one that occurs twice in an autumn overlap is the later one.
int64_t unixMillisFromLocal(const CivilDateTime& local);
// Now on the local clock; follows ScopedFakeClock.
CivilDateTime localNow();
// Offset of local time from UTC at that instant, daylight saving included, in seconds.
int utcOffsetSecondsAt(int64_t unixMillis);
// Offset of the zone's standard time from UTC in seconds, daylight saving not applied (19800 for India).
int standardUtcOffsetSeconds();

}  // namespace platform
