/*
 * Runs one chess game or puzzle on the screen from Show to Hide. Init drops what the last game
 * left, wires the board's callbacks, builds the computer opponent and starts the puzzle or the
 * game, both from the handed-over request. From then on onUpdate drives everything by polling:
 * other methods leave a move string or a start time in a field, and a later frame acts on it and
 * clears it. _game holds the moves and the position, and the board is set from it. Routines
 * started for a move carry the game's token, so that work for an abandoned game can be recognised.
 */
#include "ChessGame/screen/ChessGameObject.h"

#include <random>
#include <stdexcept>
#include <utility>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessGridObject.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "ChessGame/dialogs/CancelMenuPanel.h"
#include "ChessGame/dialogs/ChessEndGamePopup.h"
#include "ChessGame/dialogs/ChessGameButton.h"
#include "ChessGame/dialogs/ConfirmGamePanel.h"
#include "ChessGame/dialogs/GameWinPanel.h"
#include "ChessGame/dialogs/PopupBonuses.h"
#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/dialogs/RateUsPopup.h"
#include "Models/XpRewardText.h"
#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "UI/ChessLoading.h"
#include "UI/FadingMessage.h"
#include "UI/LoadingDarkPanel.h"
#include "chessapi/KingCheckState.h"
#include "chessapi/book/OpeningBookResource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

using tarnlock::Fen;
using tarnlock::Move;

void ChessGameObject::Show() {
  SceneCanvasUI::Show();
  SubscribeToEvents();
  Init();
}

void ChessGameObject::Hide() {
  SceneCanvasUI::Hide();
  UnsubscribeFromEvents();
  CleanUp();
}

// Accepts null, so callers can pass scene objects that are not linked without testing them first.
void ChessGameObject::setActive(platform::GameObject* object, bool active) const {
  if (object != nullptr) object->setActive(active);
}

void ChessGameObject::Init() {
  _puzzlesEngineMove.clear();
  _hintUciMove.clear();
  _ponderMove.clear();
  _review.reset(0, -1);
  // In these start times zero means that the timer is off; any other value is the millisecond
  // clock at which it began.
  _delayForGameEndPopupPanelStart = 0;
  _delayForPuzzleEndPopupPanelStart = 0;
  _delayForBeginnerHintsStart = 0;
  _opponent.hint.cancel();
  // Actions posted for the last game must not reach this one.
  ExecuteOnMainThread::clear();
  if (_chessBoardObject != nullptr) {
    if (_chessBoardObject->_gridPieces != nullptr) _chessBoardObject->_gridPieces->clearPieces(true);
    _chessBoardObject->Init();
  }
  wireBoard();
  if (_message != nullptr) _message->hide();
  setActive(_drawButton, false);
  setActive(_enPassantButton, false);
  // The link comes before the driver, which is built on a reference to it; CleanUp destroys them
  // in the opposite order.
  _opponent.link = std::make_unique<ChessGameOpponentLink>(*this);
  _opponent.driver =
      std::make_unique<ComputerOpponent>(*_opponent.link, &ExecuteOnMainThread::trigger,
                                         OpeningBookResource::Instance(), std::random_device{}());
  // Kept so that onUpdate can notice that the dictionary instance has changed and refresh the
  // texts.
  instance = LanguageDictionary::getOrCreateInstance();
  _2DPieces = QmPlayerPrefs::is2DPieces();
  _request = GameRequest::handedOver();
  _puzzle = _request.puzzle;
  _puzzleIndex = _request.puzzleIndex;
  _puzzleLevel = _request.puzzleLevel;
  _game.setLevel(_request.level);
  _stock.load();
  // A puzzle needs the board. Without one the request falls through to the ordinary game setup,
  // which drops _puzzle.
  if (_puzzle && _chessBoardObject != nullptr)
    initChessPuzzle();
  else
    initChessGameObject();
}

void ChessGameObject::wireBoard() {
  if (_chessBoardObject == nullptr) return;
  ChessBoardObject& board = *_chessBoardObject;
  // Init runs on each Show, and the handlers are appended: without the clear, handlers still in
  // the list would run again beside the new ones.
  board.onPlayerMoveMade.clear();
  board.onPlayerMoveMade.push_back([this] { onStartProcessing(); });
  board.onPlayerMoveMade.push_back([this] { disableButtons(); });
  board.onMoveRequest = [this](const Move& move, bool highlight, bool animate) {
    playRequestedMove(move, highlight, animate);
  };
  board.onPlayAtStarted = [this](const Move& move, const Fen&) {
    try {
      handleEarlyGameMoveState(move);
    } catch (const std::exception& error) {
      // The error is rethrown with a prefix that tells which callback failed; only the text of the
      // first exception survives, not its type.
      throw std::runtime_error(
          std::string("Error with game early callback exception : ").append(error.what()));
    }
  };
  board.onPlayAt = [this](const Move& move, const Fen&) {
    // The token is read when the move lands, while asyncUserPlayMove resumes a frame later. An
    // undo or a restart in between changes the token, and the routine then drops the move.
    startRoutine(asyncUserPlayMove(move, _game.token()));
  };
  // A touch shows that the player is active, so the wait for the beginner's hand stops for this
  // turn.
  board.onTouchPosition = [this](tarnlock::Position) { _delayForBeginnerHintsStart = 0; };
}

void ChessGameObject::initChessGameObject() {
  _puzzle.reset();
  const int level = _game.level().number();
  // The thinking time grows in three bands of levels: up to 12 uses the first setting, 13 to 15
  // the second, 16 and above the third. Level 14, for example, reads getEngineMoveTime2, and both
  // colours get the same value.
  const int think = level <= 12   ? QmPlayerPrefs::getEngineMoveTime1()
                    : level <= 15 ? QmPlayerPrefs::getEngineMoveTime2()
                                  : QmPlayerPrefs::getEngineMoveTime3();
  _uciWhiteMillisecs = _uciBlackMillisecs = think;
  _uciWhiteMinMaxTime = _uciBlackMinMaxTime = think;
  _uciInitialMillisecs = QmPlayerPrefs::getEngineMoveTime1();
  const bool continued = _request.continued();
  initialFen = _request.initialFen;
  updateString();
  if (opponent() != nullptr) opponent()->initEngine();
  _iPosition = -1;
  if (_chessBoardObject != nullptr) {
    if (_chessBoardObject->chessPiecesEatenTop != nullptr)
      _chessBoardObject->chessPiecesEatenTop->gameObject().setActive(true);
    if (_chessBoardObject->chessPiecesEatenBot != nullptr)
      _chessBoardObject->chessPiecesEatenBot->gameObject().setActive(true);
  }
  // A continued game skips the turn check here, since its moves are not replayed yet and the
  // computer could be set thinking on the starting position. replayContinuedGame makes the check
  // once the moves are in.
  resetGame(initialFen, true, !continued, true);
  _numBeginnerHints = 0;
  if (continued) {
    QmSingleton::addLog("@continue_game");
    replayContinuedGame(_request.moves);
  } else if (level == 1 || level == 2) {
    // The allowance of idle hints for the two lowest levels. updateTurnChecks spends one each time
    // it hands the turn to the user; a continued game gets none.
    _numBeginnerHints = 2;
  }
}

void ChessGameObject::replayContinuedGame(const std::vector<Move>& moves) {
  // The replay may accept fewer moves than were saved, and the game then goes on from the last
  // accepted one. With 10 saved and 7 kept, the log gets 7 and _iPosition becomes 6; with none
  // kept it is -1.
  const std::size_t kept = _game.replay(moves);
  if (kept < moves.size())
    QmSingleton::addLog(std::string("@continue_game_truncated=").append(std::to_string(kept)));
  _iPosition = static_cast<int32_t>(kept) - 1;
  if (_chessBoardObject != nullptr) {
    // The board jumps straight to the final position instead of playing the moves, so its move
    // callbacks do not record them a second time.
    _chessBoardObject->setFen(_game.fen());
    if (!_game.moves().empty()) _chessBoardObject->setHighlighMove(_game.moves().back());
  }
  // May end the game at once, start the computer's turn or hand the turn to the user, so the board
  // must already show the replayed position.
  updateTurnChecks(true);
  updateEnPassantButton();
}

// Settles the side the user plays. In the request 1 is White, -1 is Black and 0 leaves it open;
// _userWhite and _userBlack follow from the sign of the result.
void ChessGameObject::initColorEngineFromMainMenu() {
  const bool continued = _request.continued();
  // The request decides the side also when no previous screen is known (a game opened directly).
  _color = _request.color;
  if (_color == 0 && !continued) {
    // Only the first open choice is drawn at random. Later ones alternate: after White,
    // _fakeRandom is 1 and the next game gets -1, Black. Games with a fixed colour leave this
    // sequence alone.
    if (_fakeRandom == 0)
      _color = Utils::getNextInt(0, 1) == 1 ? 1 : -1;
    else
      _color = -_fakeRandom;
    _fakeRandom = _color;
  } else if (_color == 0) {
    // A continued game must keep the side it was begun with, so neither the draw nor the
    // alternation applies.
    _color = _request.userWhite ? 1 : -1;
  }
  _userWhite = _color > 0;
  _userBlack = _color < 0;
  std::string marker("@updateColor=");
  // The prefix tests the request, not the settled colour, so the log still shows that the side was
  // open: 0 settled as Black gives "@updateColor=rand_black".
  if (_request.color == 0) marker.append("rand_");
  marker.append(_color == 1 ? "white" : _color == -1 ? "black" : "random");
  QmSingleton::addLog(marker);
  flipBoard(_userWhite);
  if (_chessBoardObject != nullptr) {
    _chessBoardObject->setUserMovePieceFromBoard(true, _userWhite);
    _chessBoardObject->setUserMovePieceFromBoard(false, _userBlack);
  }
}

// Common ground of a new game and an undo. Without resetMovesPositions the moves in _game stay as
// they are; without shouldIncrementGameRestart the colour is kept and no start is counted.
void ChessGameObject::resetGame(const std::string& fenStr, bool resetMovesPositions,
                                bool shouldUpdateTurnCheck, bool shouldIncrementGameRestart) {
  // A new game counts the token; an undo's take-back has counted it already.
  if (resetMovesPositions) {
    _game.start(fenStr);
    _iPosition = -1;
  }
  // A hint still searched for the last position would point on the new one: it ends, and is given back.
  if (_opponent.hint.searching()) {
    _opponent.hint.cancel();
    // nHintsUsed needs no correction here, as it is set to zero just below.
    if (_hintCounted) _stock.refundHint();
  }
  nAdsSeen = 0;
  nHintsUsed = 0;
  _gameFinished = GameEndRules::NOT_FINISHED;
  _drawReason = GameEndRules::NONE;
  if (opponent() != nullptr) opponent()->resetDrawOffer();
  if (shouldIncrementGameRestart) {
    initColorEngineFromMainMenu();
    // The setup is counted before isUniqueGameSetup asks for it: a first start raises the count to
    // 1, still below 2, and so is reported as unique.
    incrementGameSetup();
    QmPlayerPrefs::addPlayedLevel(_game.level().number(), 1);
    if (isUniqueGameSetup()) QmChessGameAnalytics::game_start_unique(_game.level().number());
    QmChessGameAnalytics::game_start(_game.level().number());
  }
  setActive(_buttonsPanelLayoutNav, false);
  setActive(_yourTurnText, false);
  setActive(_buttonsPanelLayout, true);
  if (_buttonsPanelUndoRestart != nullptr) _buttonsPanelUndoRestart->buttonEnable = false;
  if (_buttonsPanelUndoButton != nullptr)
    _buttonsPanelUndoButton->infinite = UndoHintStock::unlimitedUndos(_game.level().number());
  if (opponent() != nullptr) opponent()->resetEngine();
  // The delayed move of the last game is dropped; the engine reset drops its late answers.
  if (opponent() != nullptr) opponent()->player().stop(false);
  // Also lifts the click blocker that onGameFinished puts on the board.
  onEndProcessing(false, true);
  if (_chessBoardObject != nullptr) {
    _chessBoardObject->setFen(_game.fen());
    if (!_game.moves().empty()) _chessBoardObject->setHighlighMove(_game.moves().back());
  }
  // After an undo or a restart the button follows the moves left, not the last game's.
  updateEnPassantButton();
  // Comes last because it may set the computer thinking at once, which needs the colours, the
  // reset engine and the board's position in place.
  if (shouldUpdateTurnCheck) updateTurnChecks(false);
}

// The work of one frame, done only while the screen is displayed. Posted actions run first, so
// that what they change is seen by the checks below in the same frame.
void ChessGameObject::onUpdate() {
  if (!IsDisplayed()) return;
  executeOnMainThread.Update();
  const int64_t now = Utils::getCurrentTimeMillis();
  if (opponent() != nullptr) opponent()->update(now);
  // The engines answer on their own threads: frames keep their rate until the move is played.
  if (opponent() != nullptr && (opponent()->isThinking() || opponent()->player().isPending())) {
    if (platform::Runtime* runtime = platform::Runtime::currentOrNull()) runtime->stayAwake();
  }
  if (_chessBoardObject != nullptr && _2DPieces != QmPlayerPrefs::is2DPieces()) {
    _2DPieces = !_2DPieces;
    _chessBoardObject->update2DPieces();
  }
  if (!_puzzlesEngineMove.empty()) {
    // The string is cleared right after the start, so one answer starts one routine; the token
    // ties it to the present game.
    puzzleAsyncEngineMoveCoroutine = startRoutine(puzzleEngineMoveAsync(_puzzlesEngineMove, _game.token()));
    _puzzlesEngineMove.clear();
  }
  // Polled before _hintUciMove is read, so a move found now is drawn in this frame.
  pollEngineHint(now);
  if (!_hintUciMove.empty() && _chessBoardObject != nullptr) {
    // The arrow replaces the beginner's hand, so the idle wait for the hand ends.
    _delayForBeginnerHintsStart = 0;
    const Move move = _chessBoardObject->getMoveFromEngineString(_hintUciMove);
    _chessBoardObject->showHintArrow(move.getSrc(), move.getDest(), false);
    onEndProcessing(false, true);
    _hintUciMove.clear();
  }
  if (_review.playing()) showReviewStep(_review.frame(now));
  frameLogs();
  frameEndOfGamePopup(now);
  if (_delayForPuzzleEndPopupPanelStart != 0 &&
      now - _delayForPuzzleEndPopupPanelStart >= _delayForPuzzleEndPopupPanel) {
    // Switched off before the handler runs, so the end of a puzzle is handled once and the handler
    // may start the timer anew.
    _delayForPuzzleEndPopupPanelStart = 0;
    if (_puzzleWin)
      onPuzzleWin();
    else
      onPuzzleLoose();
  }
  frameBeginnerHint(now);
  if (instance != LanguageDictionary::getOrCreateInstance()) updateString();
  if (opponent() != nullptr) {
    if (const std::optional<int64_t> elapsed = opponent()->takeFreezeReport(now)) reportFreeze(*elapsed);
  }
}

// Gathers the state of the game, the engine and the board into one line of text, which goes out
// both as an analytics warning and with the log.
void ChessGameObject::reportFreeze(int64_t elapsedMs) const {
  const ChessBoardObject& board = *_chessBoardObject;
  std::string text("engine_freezes difficulty ");
  const std::vector<Fen>& positions = _game.positions();
  text.append(std::to_string(_game.level().number())).append(" fen ").append(board.getFen());
  if (positions.size() > 1) text.append(" fen[-1] ").append(positions.back().toString());
  if (positions.size() > 2) text.append(" fen[-2] ").append(positions[positions.size() - 2].toString());
  ComputerOpponent& computer = *opponent();
  UciHandle* handle = computer.currentHandle();
  text.append(" engine ").append(computer.isCorvaneCurrent() ? "corvane" : "sablecrest");
  text.append(" strength ").append(std::to_string(computer.engineStrength()));
  text.append(" move ").append(std::to_string(_game.moves().size()));
  text.append(" turn ").append(board.isWhiteTurn() ? "w" : "b");
  text.append(" userW ").append(_userWhite ? "1" : "0").append(" userB ").append(_userBlack ? "1" : "0");
  // Without a current engine handle the report says 0, the same as for an idle engine.
  text.append(" processing ").append(handle != nullptr && handle->isProcessingBestMove() ? "1" : "0");
  text.append(" animDone ").append(board.hasMoveFullyFinished() ? "1" : "0");
  text.append(" elapsed ").append(std::to_string(elapsedMs));
  Ravelstone::GameAnalyticsWarning(text);
  QmSingleton::addLog(std::string("\n\n").append(text));
  QmSingleton::sendLog();
}

void ChessGameObject::frameLogs() {
  if (!_logsStr.has_value()) return;
  // The queue is taken out and reset before the text object is looked up, so lines are dropped,
  // not kept waiting, when there is nowhere to show them.
  std::vector<std::string> lines = std::move(*_logsStr);
  _logsStr.reset();
  platform::ui::Text* text = logText();
  if (text == nullptr) return;
  std::string shown = text->text();
  for (const std::string& line : lines) shown.append(line).append("\n");
  text->setText(shown);
}

// Opens the end panel in two cases: when the delay begun by onGameFinished has run out, or at once
// when _dbgForceVictory asks for a result.
void ChessGameObject::frameEndOfGamePopup(int64_t now) {
  const bool due = _delayForGameEndPopupPanelStart != 0 &&
                   now - _delayForGameEndPopupPanelStart >= _delayForGameEndPopupPanel;
  if (!due && _dbgForceVictory == 0) return;
  // Must precede the reading of _gameFinished below, because it sets the result that the panel
  // shows.
  if (_dbgForceVictory != 0) forceResult();
  // Gives back the input that onGameFinished switched off for the length of the delay.
  SetRaycaster(true);
  _delayForGameEndPopupPanelStart = 0;
  const int isPuzzle = !_puzzle                    ? ChessEndGamePopup::kGame
                       : !_request.isDailyPuzzle() ? ChessEndGamePopup::kGridPuzzle
                                                   : ChessEndGamePopup::kDailyPuzzle;
  const int won = QmPlayerPrefs::getGamesWon();
  const int completed = won + QmPlayerPrefs::getGamesDrawn() + QmPlayerPrefs::getGamesLost();
  const int solved = PuzzlesFile::Instance().getNumPuzzleSolved();
  const int index = _game.level().index();
  // The panel's codes are 1 for a win, 0 for a draw and -1 for anything else.
  int result = -1;
  int xp = 0;
  if (_gameFinished == GameEndRules::YOU_WIN) {
    result = 1;
    xp = XpRewardText::getXPType(_puzzle ? XpRewardText::Type::puzzle_win : XpRewardText::Type::game_win,
                                 index);
    if (rateUs != nullptr && canShowRateUsWindow()) {
      QmPlayerPrefs::addNumRateUsPopupOpened(1);
      rateUs->Show();
    }
  } else {
    const bool draw = _gameFinished == GameEndRules::YOU_DRAW;
    result = draw ? 0 : -1;
    xp = XpRewardText::getXPType(draw ? XpRewardText::Type::game_draw : XpRewardText::Type::game_lost, index);
    const tarnlock::KingCheckState state = _game.position().getKingCheckState();
    // The turn test picks the stalemate in which the user is the side without a move. The
    // explanation then switches its own preference off, so it does not come up at the next such
    // draw.
    if (isUserTurn() && draw && QmPlayerPrefs::canShowStaleMatePopup() &&
        tarnlock::KingCheckStatsUtils::IsPat(state)) {
      setActive(_stalematePopupOpponent, true);
      QmPlayerPrefs::setCanShowStaleMatePopup(false);
    }
  }
  if (chessEndGamePopup != nullptr)
    chessEndGamePopup->showEndGame(isPuzzle, result, _drawReason, xp, _userWhite, _game.level().number(),
                                   solved, won, completed, nAdsSeen, nHintsUsed, -1);
  onShowNavPanel(-1, result);
}

// Refuses when rating is already done, for good or for this session, and then asks for some
// experience with the game. One solved puzzle and one played game are not enough; a second of
// either is.
bool ChessGameObject::canShowRateUsWindow() const {
  if (QmPlayerPrefs::getRateUsDone() || QmPlayerPrefs::getRateUsSessionDone()) return false;
  // The device's network is not asked: the rating prompt of this desktop game needs none.
  if (QmPlayerPrefs::getSolvedPuzzles().size() <= 1 && QmPlayerPrefs::getGamesPlayed() <= 1) return false;
  // The caller raises this count before each showing, so the window opens at counts 0, 1 and 2 and
  // no more from 3 on.
  return QmPlayerPrefs::getNumRateUsPopupOpened() < 3;
}

// Turns _dbgForceVictory into a result: negative loses, 2 draws and any other value wins. This
// path does not pass through onGameFinished, so it updates the played-game counters, the analytics
// and the sound itself.
void ChessGameObject::forceResult() {
  const bool unique = isUniqueGameSetup();
  if (_dbgForceVictory < 0) {
    _gameFinished = GameEndRules::YOU_LOSE;
    if (unique) QmChessGameAnalytics::game_lost_unique(_game.level().number());
    QmChessGameAnalytics::game_lost(_game.level().number());
    QmPlayerPrefs::addGamesLost(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::lose)), 0);
  } else if (_dbgForceVictory == 2) {
    _gameFinished = GameEndRules::YOU_DRAW;
    _drawReason = GameEndRules::AGREEMENT;
    if (unique) QmChessGameAnalytics::game_draw_unique(_game.level().number());
    QmChessGameAnalytics::game_draw(_game.level().number());
    QmPlayerPrefs::addGamesDrawn(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::draw)), 0);
  } else {
    _gameFinished = GameEndRules::YOU_WIN;
    if (unique) QmChessGameAnalytics::game_complete_unique(_game.level().number());
    QmChessGameAnalytics::game_complete(_game.level().number());
    QmPlayerPrefs::addGamesWon(1);
    playSound(std::string(AudioManager::nameOf(AudioManager::Sound::win)), 0);
  }
  // Zero means no request; left set, it would force the result again in the next frame.
  _dbgForceVictory = 0;
  // A forced result ends the computer's turn as any end does.
  if (opponent() != nullptr) opponent()->stopThinking();
}

// Shows the hand once the user has been idle long enough on level 1 or 2. The start time is
// nonzero only while updateTurnChecks has a wait running.
void ChessGameObject::frameBeginnerHint(int64_t now) {
  const int level = _game.level().number();
  if (_delayForBeginnerHintsStart == 0 || (level != 1 && level != 2) || _puzzle) return;
  const auto idle = static_cast<int32_t>(now - _delayForBeginnerHintsStart);
  // Fewer than two moves means the user's first move for either colour: the list holds 0 moves
  // when White opens and 1 when Black replies.
  const int64_t wait =
      _game.moves().size() < 2 ? _delayForBeginnerHints1stMove : _delayForBeginnerHints2_3Move;
  // One hand per turn: the counter goes back to zero in updateTurnChecks.
  if (idle < wait || _beginnerHintsNumHandHintsGiven > 0) return;
  _delayForBeginnerHintsStart = now;
  ++_beginnerHintsNumHandHintsGiven;
  // Helper level 2 asks for the hand that shows the move, not just the piece, and takes nothing
  // from the hint stock.
  triggerUseHint(false, 2);
}

void ChessGameObject::onStartProcessing() {
  // A user's move calls this when it is made and again when the computer's turn begins. The
  // running animation marks the state as already entered, so the second call changes nothing.
  if (_loading != nullptr && _loading->isAnimating()) return;
  clearLogs();
  if (_loading != nullptr) _loading->startAnimation();
  if (_loadingPanel != nullptr) _loadingPanel->setShow(true);
  setActive(_yourTurnText, false);
  if (_buttonsPanelUndoRestart != nullptr) _buttonsPanelUndoRestart->buttonEnable = false;
  updateButtonsLayout();
}

void ChessGameObject::onEndProcessing(bool, bool showYourTurn) {
  if (_loading != nullptr) _loading->stopAnimation();
  // While the navigation panel is open the player is looking through the game, so the turn text
  // stays hidden even if the caller asks for it.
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
  // One delayed sound waits at a time; a further request during the wait is dropped, not queued.
  if (soundCoroutine.running()) return;
  soundCoroutine = startRoutine(delayedSound(sound, delaySec));
}

// Takes the sound by value because the routine outlives the call: a reference could dangle after
// the wait.
platform::Routine ChessGameObject::delayedSound(std::string sound, float delaySec) {
  co_await platform::waitRealSeconds(delaySec);
  playSound(sound, 0);
  // An empty handle lets playSound accept the next delayed sound.
  soundCoroutine = {};
}

// The prefix keeps the counts of puzzles and levels apart: puzzle 3 is "p_3" and level 3 is "g_3".
std::string ChessGameObject::getGameSetupId() const {
  return _puzzle ? std::string("p_").append(std::to_string(_puzzle->index))
                 : std::string("g_").append(std::to_string(_game.level().number()));
}

void ChessGameObject::incrementGameSetup() {
  QmPlayerPrefs::incrementNumGameSetups(getGameSetupId());
}

bool ChessGameObject::isUniqueGameSetup() const {
  return QmPlayerPrefs::getNumGameSetups(getGameSetupId()) < 2;
}

// Only queues the line; frameLogs appends it to the text object in a later displayed frame.
void ChessGameObject::printLog(const std::string& logs) {
  if (!_logsStr.has_value()) _logsStr.emplace();
  _logsStr->push_back(logs);
}

// Gives null when the child or its text component is absent, and both callers test for that.
platform::ui::Text* ChessGameObject::logText() const {
  platform::GameObject* child = Utils::findByName(_logs, "Text");
  return child != nullptr ? child->getComponent<platform::ui::Text>() : nullptr;
}

void ChessGameObject::clearLogs() {
  if (platform::ui::Text* text = logText()) text->setText("");
}

void ChessGameObject::CleanUp() {
  // The hint's search ends before the engines it asks go.
  _opponent.hint.cancel();
  if (opponent() != nullptr) opponent()->cleanUp();
  // The driver goes before the link it refers to.
  _opponent.driver.reset();
  _opponent.link.reset();
  _puzzlesEngineMove.clear();
  if (_chessBoardObject != nullptr) _chessBoardObject->onPlayerMoveMade.clear();
  _game.leave();
  _opponent.hint.cancel();
  // Stops the waiting routines, which would otherwise resume on a screen whose opponent is gone.
  stopAllRoutines();
  // A stopped delayedSound does not reach its own reset, so the handles are cleared here.
  soundCoroutine = {};
  puzzleAsyncEngineMoveCoroutine = {};
}
