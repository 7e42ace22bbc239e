/*
 * Computes the XP to display from the grant and the time passed, without storing any progress
 * between calls.
 */
#include "Models/XpGrant.h"

#include <algorithm>
#include <cmath>

void XpGrantAnimation::start(int64_t nowMillis) {
  if (started_) return;
  started_ = true;
  startMillis_ = nowMillis;
}

bool XpGrantAnimation::isRunning(int64_t nowMillis) const {
  return started_ && !ended_ && nowMillis - startMillis_ < kMillis;
}

int XpGrantAnimation::shownXp(int64_t nowMillis) const {
  if (!started_) return grant_.xpStart;
  if (!isRunning(nowMillis)) return grant_.xpEnd();
  // A clock reading before the start counts as no progress. From 100 XP with a grant of 5, 330 ms
  // gives 102.5, shown as 102.
  const double progress = std::max<double>(0, static_cast<double>(nowMillis - startMillis_) / kMillis);
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(grant_.xpStart + progress * grant_.amount));
}
