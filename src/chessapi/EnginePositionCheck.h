#pragma once

#include <string>

namespace tarnlock {

// Whether a position may be handed to a UCI engine: a strictly valid FEN without lesson markers, one king of
// each colour, and the side that is not to move not in check. Engines are entitled to crash or hang on
// anything else, so no such text ever leaves the program.
bool IsEngineSafeFen(const std::string& fen);

}  // namespace tarnlock
