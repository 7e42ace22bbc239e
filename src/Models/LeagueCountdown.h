#pragma once

// The league screen's countdown to the end of the shown league's period, written with the language's
// "reset_reward_timeout". Once the stored end has passed while the screen stays open it counts to the end
// of the period that holds now (the pool the next standings read renews), never below zero.

#include <string>

#include "Models/ChallengeRows.h"
#include "Quillmarsh/utils/QmDateTime.h"

class LeagueCountdown {
 public:
  // The end to count to: the stored end while it lies ahead, else the end of the period holding now.
  static QmDateTime shownEnd(const QmDateTime& storedEnd, const QmDateTime& now,
                             const QmDateTime& endOfPeriodHoldingNow);
  // The time left in the weekly or the monthly league, read from the stored end and the clock.
  static ChallengeRows::Countdown timeLeft(bool weekly);
  static std::string text(bool weekly);
};
