#pragma once

#include <compare>
#include <cstdint>

#include "platform/time/LocalTime.h"

// A local date and time: the wall-clock reading of the device's zone, kept as 100-nanosecond ticks since
// 0001-01-01 00:00. Calendar rules (daily resets, league weeks and months, streaks) compare and subtract
// these wall-clock values, so a day is always a calendar day, also across a daylight-saving change.
class QmDateTime {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
  // Ticks of 3155378975999999999 are 9999-12-31 23:59:59.9999999, the last representable moment.
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  constexpr QmDateTime() = default;
  static constexpr QmDateTime fromTicks(int64_t wallTicks) { return QmDateTime(wallTicks); }
  static QmDateTime fromCivil(const platform::CivilDateTime& local);
  static constexpr QmDateTime MinValue() { return QmDateTime(0); }

  // The device's current local date and time (follows the platform's fake clock in tests).
  static QmDateTime Now();
  // Today's local date at 00:00.
  static QmDateTime Today() { return Now().date(); }

  // The local time of a UTC instant given in ticks since 0001-01-01 UTC, by the zone rules in force then.
  static QmDateTime fromUtcTicks(int64_t utcTicks);
  // The UTC instant of this local time, in ticks since 0001-01-01 UTC.
  int64_t toUtcTicks() const;

  constexpr int64_t ticks() const { return ticks_; }
  platform::CivilDateTime civil() const;
  int year() const { return civil().year; }
  int month() const { return civil().month; }
  int day() const { return civil().day; }
  platform::Weekday dayOfWeek() const { return platform::weekdayOf(civil()); }

  constexpr QmDateTime date() const { return QmDateTime(ticks_ - ticks_ % TicksPerDay); }
  constexpr QmDateTime addTicks(int64_t ticks) const { return QmDateTime(ticks_ + ticks); }
  constexpr QmDateTime addDays(int64_t days) const { return addTicks(days * TicksPerDay); }
  constexpr QmDateTime addHours(int64_t hours) const { return addTicks(hours * TicksPerHour); }
  // Calendar months; a day beyond the new month's length becomes its last day.
  QmDateTime addMonths(int months) const;
  QmDateTime addYears(int years) const { return addMonths(years * 12); }

  constexpr auto operator<=>(const QmDateTime&) const = default;
  // Wall-clock difference in ticks.
  friend constexpr int64_t operator-(const QmDateTime& a, const QmDateTime& b) { return a.ticks_ - b.ticks_; }

 private:
  explicit constexpr QmDateTime(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};
