#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Records/GameLevel.h"
#include "Records/Puzzle.h"
#include "chessapi/Move.h"

// The game the board screen is asked to play: the state object's hand-over fields, read once when the
// screen shows and kept while it stays, so nothing the screen does later reads them again.
struct GameRequest {
  int color = 0;  // 1 white, -1 black, 0 random
  GameLevel level{GameLevel::kFirst};
  std::string title, subtitle;
  std::string initialFen;                          // empty: the standard start
  std::vector<tarnlock::Move> moves;               // the moves of a continued game; empty for a new one
  bool userWhite = true;                           // the user's side of a continued game begun at random
  std::shared_ptr<Chess::Puzzles::Puzzle> puzzle;  // none for a game against the computer
  int puzzleIndex = 0, puzzleLevel = 0;
  int puzzleIndexButton = 0;  // negative for the daily puzzle

  bool continued() const { return !moves.empty(); }
  bool isDailyPuzzle() const { return puzzleIndexButton < 0; }

  // The hand-over fields as they stand; a level of 0 is the stored one.
  static GameRequest handedOver();
};
