#include "ChessGame/screen/ChessGameObject.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessGridObject.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "ChessGame/rules/LevelMoveChoice.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "Ravelstone/Ravelstone.h"
#include "UI/ChessLoading.h"
#include "UI/LoadingDarkPanel.h"
#include "chessapi/book/OpeningBookResource.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using tarnlock::Fen;
using tarnlock::Move;

void ChessGameObject::remapAfterClone(const platform::CloneMap& map) {
  SceneCanvasUI::remapAfterClone(map);
  _chessBoardObject = map.map(_chessBoardObject);
  _title = map.map(_title);
  _subTitle = map.map(_subTitle);
  _drawButton = map.map(_drawButton);
  _drawProposal = map.map(_drawProposal);
  _messageText = map.map(_messageText);
  _loading = map.map(_loading);
  _loadingPanel = map.map(_loadingPanel);
  _yourTurnText = map.map(_yourTurnText);
  _buttonsPanelLayout = map.map(_buttonsPanelLayout);
  _buttonsPanelLayoutNav = map.map(_buttonsPanelLayoutNav);
  _buttonsPanelLayoutPuzzle = map.map(_buttonsPanelLayoutPuzzle);
  _puzzleIntroPanel = map.map(_puzzleIntroPanel);
  _puzzleYouLoseGamePanel = map.map(_puzzleYouLoseGamePanel);
  _puzzleYouWonGamePanel = map.map(_puzzleYouWonGamePanel);
  _stalematePopupOpponent = map.map(_stalematePopupOpponent);
  _stalematePopupAlly = map.map(_stalematePopupAlly);
  _stalematePopupAllyRewarded = map.map(_stalematePopupAllyRewarded);
  _logs = map.map(_logs);
  audioManager = map.map(audioManager);
}

void ChessGameObject::Show() {
  SceneCanvasUI::Show();
  Init();
}

void ChessGameObject::Hide() {
  SceneCanvasUI::Hide();
  CleanUp();
}

void ChessGameObject::setActive(platform::GameObject* object, bool active) const {
  if (object != nullptr) object->setActive(active);
}

void ChessGameObject::Init() {
  _puzzlesEngineMove.clear();
  _hintUciMove.clear();
  _ponderMove.clear();
  _navPlay = false;
  _lastPlayTime = 0;
  _delayForGameEndPopupPanelStart = 0;
  _delayForPuzzleEndPopupPanelStart = 0;
  _delayForBeginnerHintsStart = 0;
  ++_hintToken;
  _hintDeadline = 0;
  // Actions posted for the last game must not reach this one.
  ExecuteOnMainThread::clear();
  if (_chessBoardObject != nullptr) {
    if (_chessBoardObject->_gridPieces != nullptr) _chessBoardObject->_gridPieces->clearPieces(true);
    _chessBoardObject->Init();
  }
  wireBoard();
  if (_messageText != nullptr) _messageText->gameObject().setActive(false);
  setActive(_drawButton, false);
  _opponent.link = std::make_unique<ChessGameOpponentLink>(*this);
  _opponent.driver = std::make_unique<ComputerOpponent>(*_opponent.link, &ExecuteOnMainThread::trigger,
                                                        OpeningBookResource::Instance(), std::random_device{}());
  instance = LanguageDictionary::getOrCreateInstance();
  _2DPieces = QmPlayerPrefs::is2DPieces();
  const QmSingleton& handOver = QmSingleton::Instance();
  _puzzle = handOver.game_puzzle;
  _puzzleIndex = handOver.game_puzzleIndex;
  _puzzleLevel = handOver.game_puzzleLevel;
  // A game opened without a level plays the stored one.
  _gameDifficulty = handOver.game_difficulty > 0 ? handOver.game_difficulty : QmPlayerPrefs::getDifficulty() + 1;
  _numHints = 0;
  _numUndos = 0;
  _numHintsMax = QmPlayerPrefs::getNumHints();
  _numUndosMax = QmPlayerPrefs::getNumUndos();
  if (_puzzle && _chessBoardObject != nullptr)
    initChessPuzzle();
  else
    initChessGameObject();
}

void ChessGameObject::wireBoard() {
  if (_chessBoardObject == nullptr) return;
  ChessBoardObject& board = *_chessBoardObject;
  board.onPlayerMoveMade.clear();
  board.onPlayerMoveMade.push_back([this] { onStartProcessing(); });
  board.onPlayAtStarted = [this](const Move& move, const Fen&) {
    try {
      handleEarlyGameMoveState(move);
    } catch (const std::exception& error) {
      throw std::runtime_error(std::string("Error with game early callback exception : ").append(error.what()));
    }
  };
  board.onPlayAt = [this](const Move& move, const Fen& before) { startRoutine(asyncUserPlayMove(before, move)); };
  board.onTouchPosition = [this](tarnlock::Position) { _delayForBeginnerHintsStart = 0; };
}

void ChessGameObject::initChessGameObject() {
  _puzzle.reset();
  const int level = _gameDifficulty;
  const int think = level <= 12   ? QmPlayerPrefs::getEngineMoveTime1()
                    : level <= 15 ? QmPlayerPrefs::getEngineMoveTime2()
                                  : QmPlayerPrefs::getEngineMoveTime3();
  _uciWhiteMillisecs = _uciBlackMillisecs = think;
  _uciWhiteMinMaxTime = _uciBlackMinMaxTime = think;
  _uciInitialMillisecs = QmPlayerPrefs::getEngineMoveTime1();
  QmSingleton& handOver = QmSingleton::Instance();
  const bool continued = handOver.game_state_moves.has_value() && !handOver.game_state_moves->empty();
  initialFen = handOver.game_state_initial_fen;
  updateString();
  if (opponent() != nullptr) opponent()->initEngine();
  _iPosition = -1;
  if (_chessBoardObject != nullptr) {
    if (_chessBoardObject->chessPiecesEatenTop != nullptr)
      _chessBoardObject->chessPiecesEatenTop->gameObject().setActive(true);
    if (_chessBoardObject->chessPiecesEatenBot != nullptr)
      _chessBoardObject->chessPiecesEatenBot->gameObject().setActive(true);
  }
  resetGame(initialFen, true, !continued, true);
  _numBeginnerHints = 0;
  if (continued) {
    QmSingleton::addLog("@continue_game");
    replayContinuedGame(*handOver.game_state_moves);
  } else if (level == 1 || level == 2) {
    _numBeginnerHints = 2;
  }
}

void ChessGameObject::replayContinuedGame(const std::vector<Move>& moves) {
  tarnlock::ChessBoard board = initialFen.empty() ? tarnlock::ChessBoard() : tarnlock::ChessBoard(Fen(initialFen));
  _moves.clear();
  _positions.clear();
  // A stored move that is not legal where it stands ends the record there: what follows it was played
  // from a position the game never reached.
  for (const Move& move : moves) {
    const Fen before = board.getFen();
    if (!LevelMoveChoice::legalMove(board, move.toEngineString()) || !board.playAt(move, true)) {
      QmSingleton::addLog(std::string("@continue_game_truncated=").append(std::to_string(_moves.size())));
      break;
    }
    _moves.push_back(move);
    _positions.push_back(before);
  }
  _iPosition = static_cast<int32_t>(_moves.size()) - 1;
  if (_chessBoardObject != nullptr) {
    _chessBoardObject->setFen(board.toFenString());
    if (!_moves.empty()) _chessBoardObject->setHighlighMove(_moves.back());
  }
  updateTurnChecks(true);
}

void ChessGameObject::initColorEngineFromMainMenu() {
  const QmSingleton& handOver = QmSingleton::Instance();
  const bool continued = handOver.game_state_moves.has_value() && !handOver.game_state_moves->empty();
  // The hand-over fields decide the side also when no previous screen is known (a game opened directly).
  _color = handOver.game_color;
  if (_color == 0 && !continued) {
    if (_fakeRandom == 0)
      _color = Utils::getNextInt(0, 1) == 1 ? 1 : -1;
    else
      _color = -_fakeRandom;
    _fakeRandom = _color;
  } else if (_color == 0) {
    _color = handOver.game_state_user_white ? 1 : -1;
  }
  _userWhite = _color > 0;
  _userBlack = _color < 0;
  std::string marker("@updateColor=");
  if (handOver.game_color == 0) marker.append("rand_");
  marker.append(_color == 1 ? "white" : _color == -1 ? "black" : "random");
  QmSingleton::addLog(marker);
  if (_chessBoardObject != nullptr) {
    _chessBoardObject->flipBoard(_userWhite);
    _chessBoardObject->setUserMovePieceFromBoard(true, _userWhite);
    _chessBoardObject->setUserMovePieceFromBoard(false, _userBlack);
  }
}

void ChessGameObject::resetGame(const std::string& fenStr, bool resetMovesPositions, bool shouldUpdateTurnCheck,
                                bool shouldIncrementGameRestart) {
  nAdsSeen = 0;
  nHintsUsed = 0;
  _gameFinished = GameEndRules::NOT_FINISHED;
  _drawReason = GameEndRules::NONE;
  if (opponent() != nullptr) opponent()->resetDrawOffer();
  if (shouldIncrementGameRestart) {
    initColorEngineFromMainMenu();
    incrementGameSetup();
    QmPlayerPrefs::addPlayedLevel(_gameDifficulty, 1);
    if (isUniqueGameSetup()) QmChessGameAnalytics::game_start_unique(_gameDifficulty);
    QmChessGameAnalytics::game_start(_gameDifficulty);
  }
  setActive(_buttonsPanelLayoutNav, false);
  setActive(_yourTurnText, false);
  setActive(_buttonsPanelLayout, true);
  if (opponent() != nullptr) opponent()->resetEngine();
  if (resetMovesPositions) {
    _moves.clear();
    _positions.clear();
    _iPosition = -1;
  }
  // The delayed move of the last game is dropped; the engine reset drops its late answers.
  if (opponent() != nullptr) opponent()->player().stop(false);
  onEndProcessing(false, true);
  if (_chessBoardObject != nullptr) {
    _chessBoardObject->setFen(fenStr.empty() ? Fen::startpos().toString() : fenStr);
    if (!_moves.empty()) _chessBoardObject->setHighlighMove(_moves.back());
  }
  if (shouldUpdateTurnCheck) updateTurnChecks(false);
}

void ChessGameObject::onUpdate() {
  if (!IsDisplayed()) return;
  executeOnMainThread.Update();
  const int64_t now = Utils::getCurrentTimeMillis();
  if (opponent() != nullptr) opponent()->update(now);
  if (_chessBoardObject != nullptr && _2DPieces != QmPlayerPrefs::is2DPieces()) {
    _2DPieces = !_2DPieces;
    _chessBoardObject->update2DPieces();
  }
  if (!_puzzlesEngineMove.empty()) {
    puzzleAsyncEngineMoveCoroutine = startRoutine(puzzleEngineMoveAsync(_puzzlesEngineMove));
    _puzzlesEngineMove.clear();
  }
  if (_hintDeadline != 0 && now >= _hintDeadline) endEngineHint(std::string("0000"));
  if (!_hintUciMove.empty() && _chessBoardObject != nullptr) {
    _delayForBeginnerHintsStart = 0;
    const Move move = _chessBoardObject->getMoveFromEngineString(_hintUciMove);
    _chessBoardObject->showHintArrow(move.getSrc(), move.getDest(), false);
    onEndProcessing(false, true);
    _hintUciMove.clear();
  }
  if (_navPlay && (_lastPlayTime == 0 || now - _lastPlayTime >= _navPlayTimeMs)) {
    _lastPlayTime = now;
    onNavNext();
  }
  frameLogs();
  frameEndOfGamePopup(now);
  if (_delayForPuzzleEndPopupPanelStart != 0 && now - _delayForPuzzleEndPopupPanelStart >= _delayForPuzzleEndPopupPanel) {
    _delayForPuzzleEndPopupPanelStart = 0;
    if (_puzzleWin)
      onPuzzleWin();
    else
      onPuzzleLoose();
  }
  frameBeginnerHint(now);
  if (instance != LanguageDictionary::getOrCreateInstance()) updateString();
  if (opponent() != nullptr && opponent()->takeFreezeReport(now)) reportFreeze();
}

void ChessGameObject::reportFreeze() const {
  const ChessBoardObject& board = *_chessBoardObject;
  std::string text("engine_freezes difficulty ");
  text.append(std::to_string(_gameDifficulty)).append(" fen ").append(board.getFen());
  if (_positions.size() > 1) text.append(" fen[-1] ").append(_positions.back().toString());
  if (_positions.size() > 2) text.append(" fen[-2] ").append(_positions[_positions.size() - 2].toString());
  ComputerOpponent& computer = *opponent();
  UciHandle* handle = computer.currentHandle();
  text.append(" engine ").append(computer.isCorvaneCurrent() ? "corvane" : "sablecrest");
  text.append(" strength ").append(std::to_string(computer.engineStrength()));
  text.append(" move ").append(std::to_string(_moves.size()));
  text.append(" turn ").append(board.isWhiteTurn() ? "w" : "b");
  text.append(" userW ").append(_userWhite ? "1" : "0").append(" userB ").append(_userBlack ? "1" : "0");
  text.append(" processing ").append(handle != nullptr && handle->isProcessingBestMove() ? "1" : "0");
  text.append(" animDone ").append(board.hasMoveFullyFinished() ? "1" : "0");
  text.append(" elapsed ").append(std::to_string(computer.watchdog().getElapsed()));
  Ravelstone::GameAnalyticsWarning(text);
  QmSingleton::addLog(std::string("\n\n").append(text));
  QmSingleton::sendLog();
}

void ChessGameObject::frameLogs() {
  if (!_logsStr.has_value()) return;
  std::vector<std::string> lines = std::move(*_logsStr);
  _logsStr.reset();
  platform::ui::Text* text = logText();
  if (text == nullptr) return;
  std::string shown = text->text();
  for (const std::string& line : lines) shown.append(line).append("\n");
  text->setText(shown);
}

void ChessGameObject::frameEndOfGamePopup(int64_t now) {
  const bool due =
      _delayForGameEndPopupPanelStart != 0 && now - _delayForGameEndPopupPanelStart >= _delayForGameEndPopupPanel;
  if (!due && _dbgForceVictory == 0) return;
  SetRaycaster(true);
  _delayForGameEndPopupPanelStart = 0;
  const bool won = _gameFinished == GameEndRules::YOU_WIN;
  onShowNavPanel(-1, won ? 1 : _gameFinished == GameEndRules::YOU_DRAW ? 0 : -1);
}

void ChessGameObject::frameBeginnerHint(int64_t now) {
  if (_delayForBeginnerHintsStart == 0 || (_gameDifficulty != 1 && _gameDifficulty != 2) || _puzzle) return;
  const auto idle = static_cast<int32_t>(now - _delayForBeginnerHintsStart);
  const int64_t wait = _moves.size() < 2 ? _delayForBeginnerHints1stMove : _delayForBeginnerHints2_3Move;
  if (idle < wait || _beginnerHintsNumHandHintsGiven > 0) return;
  _delayForBeginnerHintsStart = now;
  ++_beginnerHintsNumHandHintsGiven;
  triggerUseHint(false, 2);
}

void ChessGameObject::onStartProcessing() {
  if (_loading != nullptr && _loading->isAnimating()) return;
  clearLogs();
  if (_loading != nullptr) _loading->startAnimation();
  if (_loadingPanel != nullptr) _loadingPanel->setShow(true);
  setActive(_yourTurnText, false);
}

void ChessGameObject::onEndProcessing(bool, bool showYourTurn) {
  if (_loading != nullptr) _loading->stopAnimation();
  const bool reviewing = _buttonsPanelLayoutNav != nullptr && _buttonsPanelLayoutNav->activeSelf();
  if (!reviewing && showYourTurn) setActive(_yourTurnText, true);
  if (_loadingPanel != nullptr) _loadingPanel->setShow(false);
  if (_chessBoardObject != nullptr) _chessBoardObject->setClickBlocker(false);
}

void ChessGameObject::playSound(const std::string& sound, float delaySec) {
  AudioManager* audio = audioManager != nullptr ? audioManager : AudioManager::Instance();
  if (audio == nullptr) return;
  if (delaySec <= 0) {
    audio->playSound(sound);
    return;
  }
  if (soundCoroutine.running()) return;
  soundCoroutine = startRoutine(delayedSound(sound, delaySec));
}

platform::Routine ChessGameObject::delayedSound(std::string sound, float delaySec) {
  co_await platform::waitRealSeconds(delaySec);
  playSound(sound, 0);
  soundCoroutine = {};
}

std::string ChessGameObject::getGameSetupId() const {
  return _puzzle ? std::string("p_").append(std::to_string(_puzzle->index))
                 : std::string("g_").append(std::to_string(_gameDifficulty));
}

void ChessGameObject::incrementGameSetup() {
  QmPlayerPrefs::incrementNumGameSetups(getGameSetupId());
}

bool ChessGameObject::isUniqueGameSetup() const {
  return QmPlayerPrefs::getNumGameSetups(getGameSetupId()) < 2;
}

void ChessGameObject::printLog(const std::string& logs) {
  if (!_logsStr.has_value()) _logsStr.emplace();
  _logsStr->push_back(logs);
}

platform::ui::Text* ChessGameObject::logText() const {
  platform::GameObject* child = Utils::findByName(_logs, "Text");
  return child != nullptr ? child->getComponent<platform::ui::Text>() : nullptr;
}

void ChessGameObject::clearLogs() {
  if (platform::ui::Text* text = logText()) text->setText("");
}

void ChessGameObject::CleanUp() {
  if (opponent() != nullptr) opponent()->cleanUp();
  _opponent.driver.reset();
  _opponent.link.reset();
  _puzzlesEngineMove.clear();
  if (_chessBoardObject != nullptr) _chessBoardObject->onPlayerMoveMade.clear();
  ++_refutationToken;
  ++_hintToken;
  _hintDeadline = 0;
  stopAllRoutines();
  soundCoroutine = {};
  puzzleAsyncEngineMoveCoroutine = {};
}
