#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "chessapi/Move.h"

// Whether an engine's answer names one of the legal moves: anything else (junk, a stale move, "0000") is
// no move to play.
inline bool isLegalMoveText(const std::vector<tarnlock::Move>& legal, const std::string& text) {
  return std::any_of(legal.begin(), legal.end(),
                     [&](const tarnlock::Move& move) { return move.toEngineString() == text; });
}
