// The road of a move through the game screen: from the board's request into the game, its landing, the end
// tests, the end of the game, the saved unfinished game and the stalemate-undo offer.
#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "Menu/LeaderBoard.h"
#include "Models/GameStatistics.h"
#include "Models/XpRewardText.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "UI/FadingMessage.h"
#include "chessapi/KingCheckState.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using tarnlock::KingCheckState;
using tarnlock::KingCheckStatsUtils;
using tarnlock::Move;

bool ChessGameObject::isUserTurn() const {
  return _game.isWhiteTurn() ? _userWhite : _userBlack;
}

void ChessGameObject::playRequestedMove(const Move& move, bool highlight, bool animate) {
  if (_chessBoardObject == nullptr) return;
  // The board asks only for legal moves of the side to move on the position the game gave it; a refusal
  // leaves both as they were, the turn still to be played.
  if (!_game.play(move)) {
    platform::logWarning("Game: the board asked for " + move.toEngineString() + ", which the game at " +
                         _game.fen() + " refuses");
    _chessBoardObject->setFen(_game.fen());
    onEndProcessing(false, true);
    updateButtonsLayout();
    return;
  }
  _chessBoardObject->playAt(move, highlight, true, animate);
}

void ChessGameObject::handleEarlyGameMoveState(const Move& move) {
  if (_puzzle || !move.isValid()) return;
  if (isGameFinished() != GameEndRules::NOT_FINISHED) onEndProcessing(false, false);
}

platform::Routine ChessGameObject::asyncUserPlayMove(Move move, int token) {
  co_await platform::nextFrame();
  // An undo or a restart came first: the move belongs to the game left.
  if (_chessBoardObject == nullptr || !_game.isCurrent(token)) co_return;
  // The board takes the user's move from the frame the reply lands on, so the game may hold one more by
  // now (moves alternate, so then the side to move is the reply's): the reply only lands, and the later
  // move's landing judges the game, once.
  const bool latest = _game.isWhiteTurn() != move.getPiece().isWhite();
  const tarnlock::ChessBoard& after = _game.position();
  const KingCheckState state = after.getKingCheckState();
  const bool computerStalemated = (state == KingCheckState::WHITE_KING_PAT && _userBlack) ||
                                  (state == KingCheckState::BLACK_KING_PAT && _userWhite);
  if (latest && computerStalemated && after.getLegalMoves().empty() && !_puzzle) {
    co_await staleMateOffer(std::move(move), token);
    co_return;
  }
  playAt(move, _chessBoardObject, false, latest);
}

void ChessGameObject::playAt(const Move& move, const void* src, bool, bool shouldUpdateTurnChecks) {
  // A move the board has not played: the game takes it and the board shows it, without its events, which
  // would record it once more.
  if (src != _chessBoardObject) {
    if (!_game.play(move)) return;
    if (_chessBoardObject != nullptr) _chessBoardObject->playAt(move, false, false, true);
  }
  if (move.getPiece().isWhite() == _userWhite) {
    const int total = QmPlayerPrefs::addUserMovesPlayed(1);
    if (total % 5 == 0) Ravelstone::ReachLevel(total);
  }
  QmSingleton::addLog(std::string("@CGO?").append(move.toEngineString()));
  if (opponent() != nullptr && _chessBoardObject != nullptr)
    // The side the move leaves to play, not the board's: the board may already hold the next move.
    opponent()->countRecordedMove(move, move.getPiece().isWhite() != _userWhite);
  _iPosition = static_cast<int32_t>(_game.moves().size()) - 1;
  if (_chessBoardObject == nullptr) return;
  updateEnPassantButton();
  const KingCheckState state = _game.position().getKingCheckState();
  if (KingCheckStatsUtils::IsAttacked(state))
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::check)), 0);
  else if (move.getKilled().isEmpty())
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::movePiece)), 0);
  else
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::pieceCapture)), 0);
  _chessBoardObject->UpdateSelectedPiecesLegalMovesHint();
  if (shouldUpdateTurnChecks)
    updateTurnChecks(false);
  else
    updateButtonsLayout();
}

void ChessGameObject::updateTurnChecks(bool) {
  _delayForBeginnerHintsStart = 0;
  _beginnerHintsNumHandHintsGiven = 0;
  _beginnerHintsMove.clear();
  const GameFinished result = isGameFinished();
  if (result != GameEndRules::NOT_FINISHED) {
    onGameFinished(result, _drawReason);
    return;
  }
  if (!_puzzle && !_game.moves().empty()) updatePlayerPrefsGameState();
  if (!isUserTurn()) {
    if (opponent() == nullptr) return;
    _hintUciMove.clear();
    opponent()->triggerEngine();
    // The computer's turn always shows as thinking, also when it opens a new game.
    onStartProcessing();
    return;
  }
  updateButtonsLayout();
  if (_numBeginnerHints > 0) {
    _delayForBeginnerHintsStart = Utils::getCurrentTimeMillis();
    _numBeginnerHints -= 1;
  }
}

ChessGameObject::GameFinished ChessGameObject::isGameFinished() {
  const GameEndRules::Verdict verdict = _game.verdict(_userWhite, GameEndRules::remoteDrawTurns());
  if (verdict.result != GameEndRules::YOU_WIN && verdict.result != GameEndRules::YOU_LOSE)
    _drawReason = verdict.drawReason;
  return verdict.result;
}

void ChessGameObject::onGameFinished(GameFinished gameResult, DrawReason drawReason) {
  _gameFinished = gameResult;
  _drawReason = drawReason;
  // A draw accepted or a result forced while the computer thinks: no computer move follows the end.
  if (opponent() != nullptr) opponent()->stopThinking();
  const GameLevel level = _game.level();
  GameStatistics statistics;
  statistics.addGameResult(level.number(), gameResult);
  statistics.save();
  updatePlayerPrefsGameState();
  const bool unique = isUniqueGameSetup();
  if (gameResult == GameEndRules::YOU_DRAW) {
    if (unique) QmChessGameAnalytics::game_draw_unique(level.number());
    QmChessGameAnalytics::game_draw(level.number());
    QmPlayerPrefs::addGamesDrawn(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::draw)), 0);
  } else if (gameResult == GameEndRules::YOU_LOSE) {
    if (unique) QmChessGameAnalytics::game_lost_unique(level.number());
    QmChessGameAnalytics::game_lost(level.number());
    QmPlayerPrefs::addGamesLost(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::lose)), 0);
  } else if (gameResult == GameEndRules::YOU_WIN) {
    // The stored highest unlocked index becomes the next level's (past the last after the last).
    if (level.index() >= QmPlayerPrefs::getDifficultyMaxUnlocked())
      QmPlayerPrefs::setDifficultyMaxUnlocked(level.nextIndex());
    const auto type = _puzzle ? XpRewardText::Type::puzzle_win : XpRewardText::Type::game_win;
    LeaderBoard::addGamePoints(XpRewardText::getXPType(type, level.index()));
    if (unique) QmChessGameAnalytics::game_complete_unique(level.number());
    QmChessGameAnalytics::game_complete(level.number());
    QmPlayerPrefs::addGamesWon(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::win)), 0);
  }
  _delayForGameEndPopupPanelStart = Utils::getCurrentTimeMillis();
  if (_chessBoardObject != nullptr) _chessBoardObject->setClickBlocker(true);
  SetRaycaster(false);
  if (QmPlayerPrefs::getInterstitialInstant()) Ravelstone::ShowInterstitial();
}

void ChessGameObject::updatePlayerPrefsGameState() {
  if (_gameFinished != GameEndRules::NOT_FINISHED) {
    QmPlayerPrefs::clearGameState();
    return;
  }
  QmPlayerPrefs::setGameState(_request.color, _game.level().number(), _request.title, _request.subtitle,
                              _game.initialFen(), _game.moves(), _color == 1);
}

void ChessGameObject::showDrawButton() {
  if (opponent() != nullptr && opponent()->canAskDrawProposal()) setActive(_drawButton, true);
}

void ChessGameObject::showMessage(const std::string& textKey) {
  if (_message != nullptr) _message->show(LanguageDictionary::get(textKey));
}

bool ChessGameObject::canUseFreeStalemateUndo() const {
  const int limit = QmPlayerPrefs::getFreeStalemateUndoLimit();
  return limit > 0 && QmPlayerPrefs::getFreeStalemateUndoCount() < limit;
}

void ChessGameObject::onStaleMateChoice(int choice) {
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  _staleMateAnswer = choice;
}

platform::Routine ChessGameObject::staleMateOffer(Move move, int token) {
  if (!QmPlayerPrefs::hasLoggedFirstStalemate()) {
    QmPlayerPrefs::setLoggedFirstStalemate(true);
    Ravelstone::LogFirebaseEvent("first_stalemate");
  }
  setActive(_stalematePopupAlly, true);
  const bool freeUndo = canUseFreeStalemateUndo();
  const bool rewarded = !freeUndo && Ravelstone::RewardedAvailable();
  setActive(_stalematePopupAllyRewarded, rewarded);
  _staleMateAnswer = -1;
  // A restart while the offer shows ends it: neither answer belongs to the new game.
  const std::function<bool()> answered = [this, token] {
    return _staleMateAnswer >= 0 || !_game.isCurrent(token);
  };
  for (;;) {
    co_await platform::waitUntil(answered);
    if (!_game.isCurrent(token)) co_return;
    if (_staleMateAnswer != 1) {
      setActive(_stalematePopupAlly, false);
      playAt(move, _chessBoardObject, false, true);
      co_return;
    }
    if (freeUndo) QmPlayerPrefs::addFreeStalemateUndoCount(1);
    if (!rewarded) break;
    auto outcome = std::make_shared<int>(-1);
    Ravelstone::PlayRewarded([outcome](bool success) { *outcome = success ? 1 : 0; }, "stalemate_undo");
    const std::function<bool()> advertDone = [outcome] { return *outcome >= 0; };
    co_await platform::waitUntil(advertDone);
    if (!_game.isCurrent(token)) co_return;
    if (*outcome == 1) break;
    _staleMateAnswer = -1;
  }
  setActive(_stalematePopupAlly, false);
  playAt(move, _chessBoardObject, false, false);
  undoLastMove(1, false);
}
