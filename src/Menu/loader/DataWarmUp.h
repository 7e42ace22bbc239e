#pragma once

#include "platform/scene/Routine.h"

// The start-up's data warm-up: the stored settings and the dictionary in its first frame, the opening
// book, the puzzle catalogue, the daily series, the league rosters and the engines in its second.
namespace DataWarmUp {

platform::Routine loadChess();

// Reads the daily streak (which expires an old one) and reports a streak of 2 or more.
void reportDailyStreak();

}  // namespace DataWarmUp
