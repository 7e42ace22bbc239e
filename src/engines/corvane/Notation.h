#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engines/corvane/Position.h"

namespace corvane {

// UCI long algebraic text: "e2e4", "e7e8q", castling as the king's move "e1g1"; no move is "0000".
std::string moveToUci(Move m);
// The legal move of `pos` that the text names; none when the text is not a legal move there.
std::optional<Move> moveFromUci(const Position& pos, std::string_view text);

}  // namespace corvane
