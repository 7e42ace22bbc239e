#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ChessGame/rules/GameEndRules.h"
#include "Records/GameLevel.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/Fen.h"
#include "chessapi/Move.h"

// The game being played, and its one owner: the position, the record of the moves with the position
// before each, the custom start, the level and the game's token. It knows no widget; the game screen
// plays on it and its board shows it. Main-thread use.
//
// The token counts the games started on it: each start, take-back and `leave` counts it up, so whatever
// waits for a frame or an engine answer carries the token it was started under and touches no later game.
class GameModel {
 public:
  GameModel();

  // A new game from `initialFen` (empty: the standard start). A position the rules refuse starts from the
  // standard one, logged once.
  void start(const std::string& initialFen);
  // Plays `moves` from the current position, stopping at the first that is not legal where it stands (what
  // follows it was played from a position the game never reached); answers how many were played.
  std::size_t replay(const std::vector<tarnlock::Move>& moves);
  // Plays and records `move` when it is legal for the side to move; answers whether it was.
  bool play(const tarnlock::Move& move);
  // Takes back the last `halfMoves` moves (fewer when fewer are recorded).
  void takeBack(int halfMoves);
  // Nothing waiting for the current game may land any more (the screen hides).
  void leave() { ++_token; }

  int token() const { return _token; }
  bool isCurrent(int token) const { return token == _token; }

  const tarnlock::ChessBoard& position() const { return _position; }
  std::string fen() const { return _position.toFenString(); }
  bool isWhiteTurn() const { return _position.isWhiteTurn(); }
  // The moves played, oldest first, and the position before each.
  const std::vector<tarnlock::Move>& moves() const { return _moves; }
  const std::vector<tarnlock::Fen>& positions() const { return _positions; }
  // The custom start position; empty for the standard one.
  const std::string& initialFen() const { return _initialFen; }
  // The position the game started from, as FEN text.
  std::string startFen() const;

  GameLevel level() const { return _level; }
  void setLevel(GameLevel level) { _level = level; }

  // The end rules on the position and the record, from the side of a user who plays white or black.
  GameEndRules::Verdict verdict(bool userWhite, const GameEndRules::DrawTurns& turns) const;

 private:
  tarnlock::ChessBoard _position;
  std::vector<tarnlock::Move> _moves;
  std::vector<tarnlock::Fen> _positions;
  std::string _initialFen;
  GameLevel _level{GameLevel::kFirst};
  int _token = 0;
};
