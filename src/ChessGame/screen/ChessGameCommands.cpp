// The player's commands on the game screen: undo, the draw offer's answer, restart and the review of the
// move list with its autoplay.
#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "platform/scene/GameObject.h"

using tarnlock::Fen;
using tarnlock::Move;

namespace {

void logCommand(const char* name) {
  QmSingleton::addLog(std::string("@CGO.").append(name));
}

}  // namespace

void ChessGameObject::undoLastMove(int nUndos, bool triggerEngineUpdate) {
  if (_moves.empty()) return;
  std::optional<Fen> restored;
  for (int i = 0; i < nUndos && !_positions.empty(); ++i) {
    restored = _positions.back();
    _positions.pop_back();
    _moves.pop_back();
  }
  _iPosition = static_cast<int32_t>(_moves.size()) - 1;
  const std::string position = restored.has_value() ? restored->toString()
                               : initialFen.empty() ? Fen::startpos().toString()
                                                    : initialFen;
  resetGame(position, false, triggerEngineUpdate, false);
}

void ChessGameObject::onUndoButton() {
  logCommand("onUndoButton");
  if (_chessBoardObject == nullptr || !_chessBoardObject->hasMoveFullyFinished() || _numUndos >= _numUndosMax)
    return;
  ++_numUndos;
  QmPlayerPrefs::removeUndos(1);
  undoUserTurn();
}

void ChessGameObject::onUndoButtonInfinite() {
  logCommand("onUndoButtonInfinite");
  if (_chessBoardObject == nullptr || !_chessBoardObject->hasMoveFullyFinished()) return;
  undoUserTurn();
}

void ChessGameObject::undoUserTurn() {
  if (!_puzzle) QmChessGameAnalytics::game_undos_used(_gameDifficulty);
  const bool whiteToMove = _chessBoardObject->isWhiteTurn();
  const bool userOnlySide = whiteToMove ? (_userWhite && !_userBlack) : (_userBlack && !_userWhite);
  undoLastMove(userOnlySide ? 2 : 1, true);
}

void ChessGameObject::onDrawProposalYes() {
  logCommand("onDrawProposalYes");
  setActive(_drawProposal, false);
  onGameFinished(GameEndRules::YOU_DRAW, GameEndRules::AGREEMENT);
}

void ChessGameObject::onDrawProposalNo() {
  logCommand("onDrawProposalNo");
  if (opponent() != nullptr) opponent()->setCanAskDrawProposal(false);
  setActive(_drawProposal, false);
}

void ChessGameObject::onGameResetYes() {
  logCommand("onGameResetYes");
  Ravelstone::ShowInterstitial();
  if (_puzzle) {
    initChessPuzzle();
    return;
  }
  QmPlayerPrefs::clearGameState();
  if (_gameFinished == GameEndRules::NOT_FINISHED) QmChessGameAnalytics::game_restart(_gameDifficulty);
  initialFen.clear();
  resetGame("", true, true, true);
}

void ChessGameObject::gotoMove(int iMove) {
  if (iMove < -1 || iMove >= static_cast<int>(_positions.size()) || _chessBoardObject == nullptr) return;
  const bool stepForward = iMove == _iPosition + 1;
  _iPosition = iMove;
  if (stepForward) {
    const Move& move = _moves[static_cast<std::size_t>(iMove)];
    _chessBoardObject->playAt(move, true, false, true);
    const auto sound = move.getKilled().isEmpty() ? AudioManager::Sound::movePiece : AudioManager::Sound::pieceCapture;
    playSound(std::string(AudioManager::nameOf(sound)), 0.19f);
    return;
  }
  if (iMove < 0) {
    _chessBoardObject->setFen(_puzzle          ? _puzzle->fen
                              : initialFen.empty() ? Fen::startpos().toString()
                                                   : initialFen);
    return;
  }
  _chessBoardObject->setFen(_positions[static_cast<std::size_t>(iMove)].toString());
  _chessBoardObject->playAt(_moves[static_cast<std::size_t>(iMove)], true, false, false);
}

void ChessGameObject::onNavFirst() {
  logCommand("onNavFirst");
  gotoMove(-1);
}

void ChessGameObject::onNavPrevious() {
  logCommand("onNavPrevious");
  gotoMove(_iPosition - 1);
}

void ChessGameObject::onNavNext() {
  logCommand("onNavNext");
  gotoMove(_iPosition + 1);
  if (_navPlay && _iPosition == static_cast<int>(_positions.size()) - 1) onNavPlay();
}

void ChessGameObject::onNavLast() {
  logCommand("onNavLast");
  gotoMove(static_cast<int>(_positions.size()) - 1);
}

void ChessGameObject::onNavPlay() {
  logCommand("onNavPlay");
  _navPlay = !_navPlay;
  _lastPlayTime = 0;
  if (_navPlay && _iPosition == static_cast<int>(_positions.size()) - 1) onNavFirst();
}

void ChessGameObject::onShowNavPanel(int, int) {
  setActive(_buttonsPanelLayout, false);
  setActive(_buttonsPanelLayoutNav, true);
}
