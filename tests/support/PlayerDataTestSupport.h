#pragma once

// Shared helpers of the player-data tests: a time zone and a local wall clock set for one test.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "Quillmarsh/utils/QmDateTime.h"
#include "platform/time/Clock.h"
#include "platform/time/LocalTime.h"

namespace testsupport {

// POSIX rule strings need no zone database and pin the daylight-saving dates exactly.
inline constexpr const char* kParis = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
inline constexpr const char* kTokyo = "JST-9";

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    set(zone);
  }
  ~ScopedTimeZone() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  void set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

// The fake clock of the platform, set and moved in local wall-clock terms of the current zone.
class LocalClock {
 public:
  explicit LocalClock(const platform::CivilDateTime& local) : fake_(platform::unixMillisFromLocal(local)) {}
  void set(const platform::CivilDateTime& local) { fake_.set(platform::unixMillisFromLocal(local)); }
  void advanceHours(int64_t hours) { fake_.advance(hours * 3'600'000); }

 private:
  platform::ScopedFakeClock fake_;
};

// "Guest_" followed by digitsMin to digitsMax decimal digits, the first not 0.
inline bool isGuestName(const std::string& name, size_t digitsMin, size_t digitsMax) {
  const std::string prefix = "Guest_";
  if (name.rfind(prefix, 0) != 0) return false;
  const std::string digits = name.substr(prefix.size());
  if (digits.size() < digitsMin || digits.size() > digitsMax || digits.front() == '0') return false;
  return digits.find_first_not_of("0123456789") == std::string::npos;
}

inline QmDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return QmDateTime::fromCivil({year, month, day, hour, minute, second});
}

}  // namespace testsupport
