#pragma once

#include <string>

namespace tarnlock {

// Whether a position may be handed to a UCI engine: a strictly valid FEN without lesson markers, with
// every field written (an empty castling field is not), of a position that could stand in a game: one
// king a side, the side that is not to move not in check, at most 16 men and 8 pawns a side, no pawn on
// the first or last rank, no more pieces beyond the first set than the missing pawns could have promoted
// to, and an en passant square only on the rank that the pawns of the side not to move skip. Engines are
// entitled to crash or hang on anything else, so no such text ever leaves the program. Our engine's own
// check (corvane::Position::fromFen) holds the same rule.
bool IsEngineSafeFen(const std::string& fen);

}  // namespace tarnlock
