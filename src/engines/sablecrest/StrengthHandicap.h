#pragma once

namespace sablecrest {

// What the stream does to play at a requested Elo. The engine program limits its own strength only from its
// floor up; below it the program plays at the floor and the stream replaces that share of its moves by a
// uniformly drawn legal move. The shares were measured with matches (docs/engine-strength.md).
struct StrengthHandicap {
  int engineElo = 0;             // the Elo the program is asked to play at
  double randomMoveShare = 0.0;  // probability, per move, of a random legal move instead of a search
};

// The handicap for `requestedElo`, given the program's own Elo range [floorElo, ceilingElo].
StrengthHandicap handicapFor(int requestedElo, int floorElo, int ceilingElo);

// The random-move share that brings the program's play at its floor down by `eloBelowFloor`.
double randomMoveShareBelowFloor(int eloBelowFloor);

}  // namespace sablecrest
