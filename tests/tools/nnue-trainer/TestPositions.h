/*
 * Parses a fixed table of lines, each a FEN, a score and a result separated by semicolons, into
 * positions ready for training or evaluation.
 */
#pragma once
// A few scored positions of different material and king placement, shared by the network tests.

#include <vector>

#include "TrainingPosition.h"

namespace trainer {

inline std::vector<TrainingPosition> testPositions() {
  const char* lines[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1;20;0.5",
      "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4;45;1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1;-120;0",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1;60;0.5",
      "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10;5;0.5",
      "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1;650;1",
      "8/8/4k3/8/8/3K4/8/7q b - - 0 1;-1800;0",
      "2kr3r/ppp2ppp/8/8/8/8/PPP2PPP/2KR3R b - - 0 1;0;0.5",
  };
  std::vector<TrainingPosition> positions;
  // Each line has to parse, because the result is dereferenced without a check; an added entry
  // must be a well-formed line.
  for (const char* line : lines) positions.push_back(*parseTrainingLine(line));
  return positions;
}

}  // namespace trainer
