// The road of a move through the game screen: from the board's events to its recording, the end tests,
// the end of the game, the saved unfinished game and the stalemate-undo offer.
#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "Menu/LeaderBoard.h"
#include "Models/GameDifficulties.h"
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
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using tarnlock::Fen;
using tarnlock::KingCheckState;
using tarnlock::KingCheckStatsUtils;
using tarnlock::Move;

bool ChessGameObject::isUserTurn() const {
  if (_chessBoardObject == nullptr) return false;
  return _chessBoardObject->isWhiteTurn() ? _userWhite : _userBlack;
}

void ChessGameObject::handleEarlyGameMoveState(const Move& move) {
  if (_puzzle || !move.isValid()) return;
  if (isGameFinished() != GameEndRules::NOT_FINISHED) onEndProcessing(false, false);
}

platform::Routine ChessGameObject::asyncUserPlayMove(Fen fenBefore, Move move, int token) {
  co_await platform::nextFrame();
  // An undo or a restart came first: the move belongs to the game left.
  if (_chessBoardObject == nullptr || token != _gameToken) co_return;
  // The position the move left. The board takes the user's move from the frame the reply lands on, so
  // it may hold one more by now: the reply is then only recorded, and the later move's recording judges
  // the game, once.
  tarnlock::ChessBoard after{fenBefore};
  after.playAt(move, false);
  const bool latest = after.toFenString() == _chessBoardObject->getChessBoard().toFenString();
  const KingCheckState state = after.getKingCheckState();
  const bool computerStalemated = (state == KingCheckState::WHITE_KING_PAT && _userBlack) ||
                                  (state == KingCheckState::BLACK_KING_PAT && _userWhite);
  if (latest && computerStalemated && after.getLegalMoves().empty() && !_puzzle) {
    co_await staleMateOffer(std::move(fenBefore), std::move(move), token);
    co_return;
  }
  recordBoardMove(fenBefore, move, latest);
}

void ChessGameObject::recordBoardMove(const Fen& fenBefore, const Move& move, bool turnChecks) {
  _lastFen = fenBefore;
  playAt(move, _chessBoardObject, false, turnChecks);
}

void ChessGameObject::playAt(const Move& move, const void* src, bool notify, bool shouldUpdateTurnChecks) {
  if (move.getPiece().isWhite() == _userWhite) {
    const int total = QmPlayerPrefs::addUserMovesPlayed(1);
    if (total % 5 == 0) Ravelstone::ReachLevel(total);
  }
  QmSingleton::addLog(std::string("@CGO?").append(move.toEngineString()));
  if (opponent() != nullptr && _chessBoardObject != nullptr)
    // The side the move leaves to play, not the board's: the board may already hold the next move.
    opponent()->countRecordedMove(move, move.getPiece().isWhite() != _userWhite);
  _moves.push_back(move);
  if (_lastFen.has_value()) {
    _positions.push_back(*_lastFen);
    _lastFen.reset();
  } else {
    _positions.push_back(
        Fen(_chessBoardObject != nullptr ? _chessBoardObject->getFen() : Fen::startpos().toString()));
  }
  ++_iPosition;
  if (_chessBoardObject == nullptr) return;
  if (src != _chessBoardObject) _chessBoardObject->playAt(move, false, notify, true);
  updateEnPassantButton();
  const KingCheckState state = _chessBoardObject->getKingCheckState();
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
  if (!_puzzle && !_moves.empty()) updatePlayerPrefsGameState();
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
  if (_chessBoardObject == nullptr) return GameEndRules::NOT_FINISHED;
  const GameEndRules::Verdict verdict = GameEndRules::decide(_chessBoardObject->getChessBoard(), _positions,
                                                             _userWhite, GameEndRules::remoteDrawTurns());
  if (verdict.result != GameEndRules::YOU_WIN && verdict.result != GameEndRules::YOU_LOSE)
    _drawReason = verdict.drawReason;
  return verdict.result;
}

void ChessGameObject::onGameFinished(GameFinished gameResult, DrawReason drawReason) {
  _gameFinished = gameResult;
  _drawReason = drawReason;
  // A draw accepted or a result forced while the computer thinks: no computer move follows the end.
  if (opponent() != nullptr) opponent()->stopThinking();
  GameStatistics statistics;
  statistics.addGameResult(_gameDifficulty, gameResult);
  statistics.save();
  updatePlayerPrefsGameState();
  const bool unique = isUniqueGameSetup();
  if (gameResult == GameEndRules::YOU_DRAW) {
    if (unique) QmChessGameAnalytics::game_draw_unique(_gameDifficulty);
    QmChessGameAnalytics::game_draw(_gameDifficulty);
    QmPlayerPrefs::addGamesDrawn(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::draw)), 0);
  } else if (gameResult == GameEndRules::YOU_LOSE) {
    if (unique) QmChessGameAnalytics::game_lost_unique(_gameDifficulty);
    QmChessGameAnalytics::game_lost(_gameDifficulty);
    QmPlayerPrefs::addGamesLost(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::lose)), 0);
  } else if (gameResult == GameEndRules::YOU_WIN) {
    const int index = _gameDifficulty - 1;
    if (index < GameDifficulties().getNumDifficulties() && index >= QmPlayerPrefs::getDifficultyMaxUnlocked())
      QmPlayerPrefs::setDifficultyMaxUnlocked(_gameDifficulty);
    const auto type = _puzzle ? XpRewardText::Type::puzzle_win : XpRewardText::Type::game_win;
    LeaderBoard::addGamePoints(XpRewardText::getXPType(type, index));
    if (unique) QmChessGameAnalytics::game_complete_unique(_gameDifficulty);
    QmChessGameAnalytics::game_complete(_gameDifficulty);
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
  const QmSingleton& handOver = QmSingleton::Instance();
  QmPlayerPrefs::setGameState(handOver.game_color, _gameDifficulty, handOver.game_title,
                              handOver.game_subtitle, initialFen, _moves, _color == 1);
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

platform::Routine ChessGameObject::staleMateOffer(Fen fenBefore, Move move, int token) {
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
    return _staleMateAnswer >= 0 || token != _gameToken;
  };
  for (;;) {
    co_await platform::waitUntil(answered);
    if (token != _gameToken) co_return;
    if (_staleMateAnswer != 1) {
      setActive(_stalematePopupAlly, false);
      recordBoardMove(fenBefore, move, true);
      co_return;
    }
    if (freeUndo) QmPlayerPrefs::addFreeStalemateUndoCount(1);
    if (!rewarded) break;
    auto outcome = std::make_shared<int>(-1);
    Ravelstone::PlayRewarded([outcome](bool success) { *outcome = success ? 1 : 0; }, "stalemate_undo");
    const std::function<bool()> advertDone = [outcome] { return *outcome >= 0; };
    co_await platform::waitUntil(advertDone);
    if (token != _gameToken) co_return;
    if (*outcome == 1) break;
    _staleMateAnswer = -1;
  }
  setActive(_stalematePopupAlly, false);
  recordBoardMove(fenBefore, move, false);
  undoLastMove(1, false);
}
