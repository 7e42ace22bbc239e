#pragma once

#include "engines/corvane/Position.h"

namespace corvane {

// Counts the leaf nodes of the legal move tree to `depth`: the standard check of a move generator.
std::uint64_t perft(Position& pos, int depth);

}  // namespace corvane
