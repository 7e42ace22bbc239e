#pragma once

#include "engines/corvane/History.h"
#include "engines/corvane/MoveGen.h"

namespace corvane {

// Hands out the moves of a node best first: the table move, winning and equal captures, killers and the
// countermove, quiet moves by history, then losing captures. Quiescence asks for noisy moves only.
class MovePicker {
public:
    MovePicker(const Position& pos, Move ttMove, const History& history, int ply, Move previous, bool noisyOnly);

    Move next();
    bool isKillerOrCounter(Move m) const { return m == killers_[0] || m == killers_[1] || m == counter_; }

private:
    static constexpr int BadCaptureBase = 1 << 24;
    MoveList list_;
    int scores_[MaxMoves];
    int index_ = 0;
    Move killers_[2];
    Move counter_;
};

}  // namespace corvane
