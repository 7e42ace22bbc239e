/*
 * Forwards the computer opponent's questions and orders to the one game screen it holds by
 * reference, which must therefore outlive it. Questions are answered from the screen's fields and
 * game model as they stand at the call. Orders go to the screen's own methods and its board,
 * except the two log calls, which go to the singleton, and the bad-play report, which goes to
 * analytics.
 */
#include "ChessGame/screen/ChessGameOpponentLink.h"

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmSingleton.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "platform/scene/GameObject.h"

std::string ChessGameOpponentLink::boardFen() const {
  return _game._game.fen();
}

int ChessGameOpponentLink::level() const {
  return _game._game.level().number();
}

// Refills the one mutable _times and returns a reference to it, so the next call overwrites what
// an earlier caller still holds. The casts carry the numbers over, so GoType must number its
// values as UcoGoType does.
const OpponentHost::Times& ChessGameOpponentLink::times() const {
  _times.whiteGoType = static_cast<GoType>(_game._uciWhiteGoType);
  _times.blackGoType = static_cast<GoType>(_game._uciBlackGoType);
  _times.whiteDepth = _game._uciWhiteDepth;
  _times.blackDepth = _game._uciBlackDepth;
  _times.initialDepth = _game._uciInitialDepth;
  _times.whiteMillis = _game._uciWhiteMillisecs;
  _times.blackMillis = _game._uciBlackMillisecs;
  _times.initialMillis = _game._uciInitialMillisecs;
  _times.whiteMinMaxTime = _game._uciWhiteMinMaxTime;
  _times.blackMinMaxTime = _game._uciBlackMinMaxTime;
  return _times;
}

const std::vector<tarnlock::Move>& ChessGameOpponentLink::moves() const {
  return _game._game.moves();
}

std::string ChessGameOpponentLink::initialFen() const {
  return _game._game.initialFen();
}

bool ChessGameOpponentLink::userWhite() const {
  return _game._userWhite;
}

bool ChessGameOpponentLink::isGameFinished() const {
  return _game._gameFinished != GameEndRules::NOT_FINISHED;
}

// Processing ends before the board is given the move, with the hint button enabled; endThinking,
// which brings no move, passes false for it.
void ChessGameOpponentLink::playComputerMove(const std::string& uciMove) {
  _game.onEndProcessing(true, true);
  _game._chessBoardObject->enginePlayAt(uciMove, _game._game.level().number());
}

void ChessGameOpponentLink::endThinking() {
  _game.onEndProcessing(false, true);
}

void ChessGameOpponentLink::showDrawButton() {
  _game.showDrawButton();
}

void ChessGameOpponentLink::showMessage(const std::string& textKey) {
  _game.showMessage(textKey);
}

void ChessGameOpponentLink::printLog(const std::string& line) {
  _game.printLog(line);
}

void ChessGameOpponentLink::addLog(const std::string& marker) {
  QmSingleton::addLog(marker);
}

void ChessGameOpponentLink::sendLog() {
  QmSingleton::sendLog();
}

void ChessGameOpponentLink::reportEnginePlaysBadly(const std::string& fen) {
  QmChessGameAnalytics::error_engine_plays_badly(fen);
}
