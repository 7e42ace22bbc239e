#pragma once

#include "engines/corvane/Types.h"

#include <cstdint>
#include <random>
#include <vector>

namespace corvane {

// How a temperature T > 0 weakens the engine, to play like a player of Elo 3200 - T:
// - the search depth is capped (depthLimit), the weaker the lower the Elo;
// - the root searches several principal variations (candidateCount) and the move is drawn among them
//   with weight exp(-gap / spread), where gap is the candidate's score below the best in centipawns and
//   spread = T / 16 (spreadCentipawns), so the weaker setting more often plays a clearly worse move.
// Temperature 0 is full strength: no cap, the best move, no randomness.
struct TemperatureModel {
    static constexpr int BaseElo = 3200;

    static int eloOf(int temperature) { return BaseElo - temperature; }
    static int depthLimit(int temperature);  // 0 = no limit
    static int candidateCount(int temperature);
    static double spreadCentipawns(int temperature);

    struct Candidate {
        Move move;
        Score score;
    };
    // The index of the chosen candidate (candidates best first).
    static std::size_t choose(const std::vector<Candidate>& candidates, int temperature, std::mt19937_64& random);
};

}  // namespace corvane
