#pragma once

#include <string>
#include <vector>

#include "chessapi/Move.h"

// What the computer opponent needs of the game it plays in: the board's position, the level and the think
// times, the recorded moves, and the few things it does to the screen. Every call comes on the main thread.
class OpponentHost {
 public:
  // How a computer side's search is bounded: by depth or by its think time.
  enum class GoType { depth = 0, timeMillis = 1 };

  // The search bounds of the two computer sides and their think times, in milliseconds; "initial" applies
  // in the standard start position. A min-max time is the shortest time from a move request to its move.
  struct Times {
    GoType whiteGoType = GoType::depth;
    GoType blackGoType = GoType::depth;
    int whiteDepth = 1;
    int blackDepth = 1;
    int initialDepth = 1;
    int whiteMillis = 500;
    int blackMillis = 500;
    int initialMillis = 1000;
    int whiteMinMaxTime = 2000;
    int blackMinMaxTime = 2000;
  };

  virtual ~OpponentHost() = default;

  // The game's position, as FEN text; its side to move is the one whose turn it is.
  virtual std::string boardFen() const = 0;
  // The computer's level, 1 to 18.
  virtual int level() const = 0;
  virtual const Times& times() const = 0;
  // The recorded moves of the game, oldest first.
  virtual const std::vector<tarnlock::Move>& moves() const = 0;
  // The custom start position of the game; empty for the standard one (only then is the book used).
  virtual std::string initialFen() const = 0;
  virtual bool userWhite() const = 0;
  virtual bool isGameFinished() const = 0;

  // The computer's move is ready: leave the thinking state and play `uciMove` on the board, animated. The
  // move is always legal for the computer's side in the board's position.
  virtual void playComputerMove(const std::string& uciMove) = 0;
  // The computer's turn ended without a move (no legal move, or the move had become stale): leave the
  // thinking state.
  virtual void endThinking() = 0;
  // The user may now end the game with a draw: show the draw button.
  virtual void showDrawButton() = 0;
  // A message the player must see, as a text key (an engine stopped and another one, or random moves, play).
  virtual void showMessage(const std::string& textKey) = 0;

  // A line of the on-screen debug log.
  virtual void printLog(const std::string& line) = 0;
  // A marker of the activity log, and its upload.
  virtual void addLog(const std::string& marker) = 0;
  virtual void sendLog() = 0;
  // Analytics: the engine let itself be mated early from `fen`.
  virtual void reportEnginePlaysBadly(const std::string& fen) = 0;
};
