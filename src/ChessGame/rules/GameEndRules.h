#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/Fen.h"

// How a game ends, decided in one order wherever a game is played: a mate always wins or loses, then a
// third repetition, then the half-move limit, then too little material, then a stalemate.
class GameEndRules {
 public:
  // The result from the user's side.
  enum GameFinished : int32_t { NOT_FINISHED = 0, YOU_WIN = 1, YOU_LOSE = 2, YOU_DRAW = 3 };
  // Why a game was drawn: stalemate, insufficient material, too many half-moves without capture or pawn
  // move, repetition, the user accepted the draw offer.
  enum DrawReason : int32_t {
    NONE = 0,
    PAT = 1,
    LACK_OF_PIECE = 2,
    POOR_ACTION = 3,
    REPETITION = 4,
    AGREEMENT = 5
  };

  struct Verdict {
    GameFinished result = NOT_FINISHED;
    DrawReason drawReason = NONE;
    bool operator==(const Verdict&) const = default;
  };

  // The half-move limits in moves: an even ending without pawns and at most six men, any position with a
  // queen, and the rest.
  struct DrawTurns {
    int evenEnding = 15;
    int withQueen = 30;
    int withoutQueen = 50;
  };

  // The remote values of DRAW_TURNS, part by part.
  static DrawTurns remoteDrawTurns();

  // Half-moves without capture or pawn move after which `board` is drawn.
  static int halfMoveLimit(const tarnlock::ChessBoard& board, const DrawTurns& turns);

  // The end test of `board`; `positionsBefore` are the positions before each recorded move, oldest first.
  static Verdict decide(const tarnlock::ChessBoard& board, const std::vector<tarnlock::Fen>& positionsBefore,
                        bool userWhite, const DrawTurns& turns);

  // What makes two positions the same for the repetition rule: placement and side to move.
  static std::string repetitionKey(const tarnlock::Fen& fen);
};
