#pragma once

#include "chessapi/Piece.h"

namespace tarnlock::attackTest {

// Whether a piece of the colour opposite to `isAllyWhite` attacks the cell index `square`. The square
// `vacated` (a cell index, or -1) reads as empty, so a king's step can be tested with the king lifted off
// its square without touching the grid.
bool isAttacked(const PieceGrid& board, int square, bool isAllyWhite, bool ignoreKing, int vacated = -1);

}  // namespace tarnlock::attackTest
