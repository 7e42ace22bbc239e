#include "platform/time/LocalTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/time/Clock.h"

namespace platform {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;

int64_t floorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::tm localTm(int64_t unixMillis) {
  tzset();  // picks up a TZ change made since the last call
  const std::time_t seconds = static_cast<std::time_t>(floorDiv(unixMillis, 1000));
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return parts;
}

}  // namespace

int64_t daysSinceUnixEpoch(int year, int month, int day) {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  return date.time_since_epoch().count();
}

int64_t civilToNaiveMillis(const CivilDateTime& value) {
  return daysSinceUnixEpoch(value.year, value.month, value.day) * kMillisPerDay +
         ((value.hour * 60LL + value.minute) * 60LL + value.second) * 1000LL + value.millisecond;
}

CivilDateTime civilFromNaiveMillis(int64_t naiveMillis) {
  using namespace std::chrono;
  const int64_t days = floorDiv(naiveMillis, kMillisPerDay);
  int64_t rest = naiveMillis - days * kMillisPerDay;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  CivilDateTime out;
  out.year = static_cast<int>(date.year());
  out.month = static_cast<int>(static_cast<unsigned>(date.month()));
  out.day = static_cast<int>(static_cast<unsigned>(date.day()));
  out.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  out.second = static_cast<int>(rest % 60);
  rest /= 60;
  out.minute = static_cast<int>(rest % 60);
  out.hour = static_cast<int>(rest / 60);
  return out;
}

Weekday weekdayOf(const CivilDateTime& value) {
  // 1970-01-01 was a Thursday.
  const int64_t days = daysSinceUnixEpoch(value.year, value.month, value.day);
  return static_cast<Weekday>(((days + 4) % 7 + 7) % 7);
}

CivilDateTime addDays(const CivilDateTime& value, int64_t days) {
  return civilFromNaiveMillis(civilToNaiveMillis(value) + days * kMillisPerDay);
}

CivilDateTime startOfDay(const CivilDateTime& value) {
  return {value.year, value.month, value.day};
}

CivilDateTime localFromUnixMillis(int64_t unixMillis) {
  return civilFromNaiveMillis(unixMillis + utcOffsetSecondsAt(unixMillis) * 1000LL);
}

int64_t unixMillisFromLocal(const CivilDateTime& local) {
  const int64_t naive = civilToNaiveMillis(local);
  // Offsets change at most once within a day around any wall-clock time of real zones, so the offsets a
  // day before and a day after are the two candidates.
  const int offsetBefore = utcOffsetSecondsAt(naive - kMillisPerDay);
  const int offsetAfter = utcOffsetSecondsAt(naive + kMillisPerDay);
  const int64_t withAfter = naive - offsetAfter * 1000LL;
  if (utcOffsetSecondsAt(withAfter) == offsetAfter) return withAfter;
  // Either the time lies before the change, or in a gap; the earlier offset serves both.
  return naive - offsetBefore * 1000LL;
}

CivilDateTime localNow() {
  return localFromUnixMillis(unixMillisNow());
}

int utcOffsetSecondsAt(int64_t unixMillis) {
  return static_cast<int>(localTm(unixMillis).tm_gmtoff);
}

int standardUtcOffsetSeconds() {
  // Summer time is the larger offset in both hemispheres, so the smaller of a winter and a summer
  // reading of this year is standard time.
  const int year = localNow().year;
  const int64_t january = civilToNaiveMillis({year, 1, 1});
  const int64_t july = civilToNaiveMillis({year, 7, 1});
  return std::min(utcOffsetSecondsAt(january), utcOffsetSecondsAt(july));
}

}  // namespace platform
