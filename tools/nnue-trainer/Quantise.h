#pragma once
// Turns the trained float network into the engine's integer network (and so its weights file).

#include <memory>

#include "FloatNetwork.h"
#include "engines/corvane/Network.h"

namespace trainer {

// Feature weights and biases are scaled by QA, output weights by QB, the output bias by QA * QB, each
// rounded and clamped to its integer type.
std::shared_ptr<const corvane::Network> quantise(const FloatNetwork& net);

}  // namespace trainer
