/*
 * Compares one stored claim time with the clock to decide whether the free claims return or how
 * long they still take. A claim puts that time ahead to midnight, and rearm brings it back to now.
 */
#include "Models/DailyBonusReset.h"

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/QmDateTime.h"
#include "Records/PlayerPrefsFormats.h"

int64_t DailyBonusReset::comingMidnight() {
  return playerprefs::fileTimeOf(QmDateTime::Today().addDays(1));
}

int64_t DailyBonusReset::now() {
  return playerprefs::fileTimeOf(QmDateTime::Now());
}

bool DailyBonusReset::rearm() {
  const int64_t claim = QmPlayerPrefs::getDailyClaimTime();
  // Never claimed: the free claims are available by default and nothing needs storing.
  if (claim == 0) return false;
  const int64_t current = now();
  if (claim > current) return false;
  // A further call before the next claim re-arms again, which is harmless since the flags are
  // still set.
  QmPlayerPrefs::setDailyClaimTime(current);
  QmPlayerPrefs::setDailyClaimCoin(true);
  QmPlayerPrefs::setDailyClaimUndo(true);
  QmPlayerPrefs::setDailyClaimHint(true);
  return true;
}

std::optional<DailyBonusReset::Countdown> DailyBonusReset::timeLeft() {
  const int64_t left = QmPlayerPrefs::getDailyClaimTime() - now();
  // A stored time of 0 also ends here, as the difference is negative.
  if (left <= 0) return std::nullopt;
  // For example, 90,061 seconds become 1 day, 1 hour, 1 minute and 1 second.
  const int64_t totalSeconds = left / QmDateTime::TicksPerSecond;
  Countdown countdown;
  countdown.days = totalSeconds / 86400;
  countdown.hours = static_cast<int>(totalSeconds % 86400 / 3600);
  countdown.minutes = static_cast<int>(totalSeconds % 3600 / 60);
  countdown.seconds = static_cast<int>(totalSeconds % 60);
  return countdown;
}
