/*
 * Gathers the shared state object's hand-over fields and the stored level into one request held by
 * value.
 */
#include "ChessGame/game/GameRequest.h"

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"

GameRequest GameRequest::handedOver() {
  const QmSingleton& state = QmSingleton::Instance();
  GameRequest request;
  request.color = state.game_color;
  // The level is the one field read from the preferences instead of the state object.
  request.level = QmPlayerPrefs::getLevelToPlay();
  request.title = state.game_title;
  request.subtitle = state.game_subtitle;
  request.initialFen = state.game_state_initial_fen;
  // Without stored moves the list stays empty, and continued() then answers false.
  if (state.game_state_moves.has_value()) request.moves = *state.game_state_moves;
  request.userWhite = state.game_state_user_white;
  request.puzzle = state.game_puzzle;
  request.puzzleIndex = state.game_puzzleIndex;
  request.puzzleLevel = state.game_puzzleLevel;
  request.puzzleIndexButton = state.game_puzzleIndexButton;
  return request;
}
