#pragma once

#include <memory>

#include "engines/corvane/Network.h"

namespace corvane::fixture {

// A network of the shipped shape whose output grows with the material balance (pawn 1, minor 3, rook 5,
// queen 9) and a little with pawn advance, so searches with it make chess sense. `wideWeights` scales
// the output layer beyond +-127, which the evaluator handles on its exact 64-bit path.
std::shared_ptr<const Network> materialNetwork(bool wideWeights = false);

// Every weight drawn at random from a seeded source: each feature, bucket and square matters, so an
// accumulator that misses a change gives a different evaluation.
std::shared_ptr<const Network> randomNetwork(unsigned seed, bool wideWeights = false);

}  // namespace corvane::fixture
