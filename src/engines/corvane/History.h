#pragma once

#include "engines/corvane/Types.h"

#include <cstdlib>
#include <cstring>

namespace corvane {

// What the search learnt about quiet moves, kept between the searches of one engine object.
struct History {
    static constexpr int Limit = 16384;

    int butterfly[2][64][64];
    Move killers[MaxPly + 4][2];
    Move counters[12][64];

    void clear() {
        std::memset(butterfly, 0, sizeof(butterfly));
        clearKillers();
        for (auto& piece : counters)
            for (Move& m : piece) m = Move();
    }
    void clearKillers() {
        for (auto& ply : killers) ply[0] = ply[1] = Move();
    }

    // Pulls the value towards +-Limit so that old knowledge fades instead of saturating.
    static void update(int& value, int bonus) { value += bonus - value * std::abs(bonus) / Limit; }
};

}  // namespace corvane
