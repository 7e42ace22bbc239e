#pragma once

// When the three free daily bonuses come back: the stored claim time is the local midnight that follows
// the day's last claim, and the first look at a bonus after it makes every free claim available again.
// Times are UTC file times (100 ns since 1601-01-01 UTC), so a daylight-saving change moves nothing.

#include <cstdint>
#include <optional>

class DailyBonusReset {
 public:
  struct Countdown {
    int64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    bool operator==(const Countdown&) const = default;
  };

  // The coming local midnight (tomorrow's date at 00:00) as a UTC file time.
  static int64_t comingMidnight();
  // Now as a UTC file time.
  static int64_t now();
  // Run by each bonus widget when it opens: once the claim time has passed, the claim time becomes now
  // and all three free claims are available again. Answers whether it re-armed.
  static bool rearm();
  // The real time left until the free claims come back; none once the claim time has passed or when
  // nothing was claimed yet.
  static std::optional<Countdown> timeLeft();
};
