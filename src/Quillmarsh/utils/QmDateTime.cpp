#include "Quillmarsh/utils/QmDateTime.h"

#include <algorithm>

#include "platform/time/Clock.h"

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t floorMod(int64_t a, int64_t b) {
  return ((a % b) + b) % b;
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

QmDateTime QmDateTime::fromCivil(const platform::CivilDateTime& local) {
  return QmDateTime(platform::civilToNaiveMillis(local) * TicksPerMillisecond + kUnixEpochTicks);
}

QmDateTime QmDateTime::Now() {
  return fromUtcTicks(platform::unixMillisNow() * TicksPerMillisecond + kUnixEpochTicks);
}

QmDateTime QmDateTime::fromUtcTicks(int64_t utcTicks) {
  const int64_t subMillis = floorMod(utcTicks, TicksPerMillisecond);
  const int64_t unixMillis = (utcTicks - subMillis - kUnixEpochTicks) / TicksPerMillisecond;
  return fromCivil(platform::localFromUnixMillis(unixMillis)).addTicks(subMillis);
}

int64_t QmDateTime::toUtcTicks() const {
  const int64_t subMillis = floorMod(ticks_, TicksPerMillisecond);
  return platform::unixMillisFromLocal(civil()) * TicksPerMillisecond + kUnixEpochTicks + subMillis;
}

platform::CivilDateTime QmDateTime::civil() const {
  const int64_t naiveMillis =
      (ticks_ - floorMod(ticks_, TicksPerMillisecond) - kUnixEpochTicks) / TicksPerMillisecond;
  return platform::civilFromNaiveMillis(naiveMillis);
}

QmDateTime QmDateTime::addMonths(int months) const {
  platform::CivilDateTime value = civil();
  const int index = value.year * 12 + (value.month - 1) + months;
  value.year = index / 12;
  value.month = index % 12 + 1;
  value.day = std::min(value.day, daysInMonth(value.year, value.month));
  return fromCivil(value).addTicks(floorMod(ticks_, TicksPerMillisecond));
}
