#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engines/corvane/Types.h"

namespace corvane {

// How a temperature T > 0 weakens the engine to play like a player of Elo 3200 - T.
// The weakening W is how far that Elo lies below the engine's own full strength (FullStrengthElo, measured
// in matches against a reference engine at the game's think times); W <= 0 plays at full strength. Else:
// - below W = SamplingFrom the thinking time halves for every 40 of W (timeFactor);
// - from W = SamplingFrom on the root searches several principal variations and the move is drawn among
//   them with weight exp(-gap / spread), gap = centipawns below the best, spread = W / 10 centipawns, with
//   the whole time up to W = 400 and half of it for every 200 beyond, down to 1/32;
// - from W = 800 on the depth is capped at 20 - (W - 400) / 80 plies (at least 1).
// Temperature 0 is full strength: the whole time, the best move, no randomness.
struct TemperatureModel {
  static constexpr int BaseElo = 3200;
  // Measured with the shipped network at 1 s a move against stockfish limited by UCI_Elo (about 2000 with
  // the first trained weights, 2200 with the weights from 1.6M positions, 2400 with those from 7.3M); to be
  // measured again whenever the network changes.
  static constexpr int FullStrengthElo = 2400;
  // Where drawing among several lines starts: searching them costs about this much by itself.
  static constexpr int SamplingFrom = 200;

  static int weakening(int temperature);
  static double timeFactor(int temperature);
  static int depthLimit(int temperature);  // 0 = no limit
  static int candidateCount(int temperature);
  static double spreadCentipawns(int temperature);

  struct Candidate {
    Move move;
    Score score;
  };
  // The index of the chosen candidate (candidates best first).
  static std::size_t choose(const std::vector<Candidate>& candidates, int temperature,
                            std::mt19937_64& random);
};

}  // namespace corvane
