#pragma once

#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/Move.h"

// Random moves that do not simply throw material away: after a capture by a piece worth at least its
// victim, the recapture; otherwise the moves that leave no piece hanging.
class SmartRandom {
 public:
  // `board` has the computer to move; `lastMove` is the user's move that led to it, or null.
  static std::vector<tarnlock::Move> filter(const tarnlock::ChessBoard& board,
                                            const std::vector<tarnlock::Move>& moves,
                                            const tarnlock::Move* lastMove);
  // The piece `move` puts down can be taken without a recapture. Pawn moves and captures never hang.
  static bool isHangingPiece(const tarnlock::ChessBoard& board, const tarnlock::Move& move);
};
