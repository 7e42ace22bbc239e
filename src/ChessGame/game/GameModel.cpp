/*
 * Plays, records and takes back moves on one board. _moves and _positions stay equally long, entry
 * i of the second being the position before move i. replay sends each move through play, takeBack
 * restores from the record, and verdict hands the recorded positions to the end rules.
 */
#include "ChessGame/game/GameModel.h"

#include <optional>

#include "ChessGame/rules/LevelMoveChoice.h"
#include "platform/io/Log.h"

using tarnlock::Fen;
using tarnlock::Move;

GameModel::GameModel() = default;

std::string GameModel::startFen() const {
  return _initialFen.empty() ? Fen::startpos().toString() : _initialFen;
}

void GameModel::start(const std::string& initialFen) {
  ++_token;
  _moves.clear();
  _positions.clear();
  _initialFen = initialFen;
  _position = tarnlock::ChessBoard();
  if (!initialFen.empty() && !_position.setFen(Fen(initialFen))) {
    platform::logWarning("Game: refused the start position '" + initialFen + "'; the standard one is played");
    // Cleared so that startFen answers the standard start that is really played, not the refused
    // text.
    _initialFen.clear();
    _position = tarnlock::ChessBoard();
  }
}

std::size_t GameModel::replay(const std::vector<Move>& moves) {
  std::size_t played = 0;
  for (const Move& move : moves) {
    // A stored move is read again on the position it stands on, so its capture and kind are this game's.
    const std::optional<std::string> legal = LevelMoveChoice::legalMove(_position, move.toEngineString());
    if (!legal || !play(_position.getMoveFromEngineString(*legal))) break;
    ++played;
  }
  return played;
}

bool GameModel::play(const Move& move) {
  if (!move.isValid() || move.getPiece().isWhite() != _position.isWhiteTurn() ||
      _position.get(move.getSrc()) != move.getPiece() || !_position.canPlayAt(move.getSrc(), move.getDest()))
    return false;
  // The position is read before playAt changes the board and recorded only once the move has
  // succeeded, so a refused move leaves both lists as they were.
  Fen before = _position.getFen();
  if (!_position.playAt(move, true)) return false;
  _moves.push_back(move);
  _positions.push_back(std::move(before));
  return true;
}

void GameModel::takeBack(int halfMoves) {
  ++_token;
  // With three moves recorded, takeBack(2) sets the position before the third, then the one before
  // the second, and leaves one move.
  for (int i = 0; i < halfMoves && !_moves.empty(); ++i) {
    _position.setFen(_positions.back());
    _positions.pop_back();
    _moves.pop_back();
  }
}

GameEndRules::Verdict GameModel::verdict(bool userWhite, const GameEndRules::DrawTurns& turns) const {
  return GameEndRules::decide(_position, _positions, userWhite, turns);
}
