#pragma once
// One game between two UCI programs, refereed move by move.

#include <string>
#include <vector>

#include "UciPlayer.h"

namespace match {

struct TimeControl {
  int moveTimeMs = 0;  // "go movetime" when positive
  int baseMs = 0;      // or a clock: base time and increment per move
  int incrementMs = 0;
  int ownTimeMs = 0;   // or a bare "go": each program thinks as long as it means to, up to this per move
  int graceMs = 1000;  // lateness forgiven (pipes, a loaded machine) before a move counts as too late
};

enum class Outcome { WhiteWins, BlackWins, Draw };

struct GameResult {
  Outcome outcome = Outcome::Draw;
  std::string reason;
  std::vector<std::string> moves;  // from the start, the opening included
};

// Plays `opening` (already checked legal) and then lets the programs move until the rules or a fault end it.
// A program that cannot start, answers too late, or plays an illegal move loses.
GameResult playGame(const EngineSpec& white, const EngineSpec& black, const std::vector<std::string>& opening,
                    const TimeControl& timeControl);

const char* resultText(Outcome outcome);

}  // namespace match
