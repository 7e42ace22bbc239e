// Puzzle play on the game screen: the scripted replies, the user's moves checked against the line, the
// refutation of a wrong move, the result and the next puzzle.
#include <stdexcept>

#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/ChessPieceObject.h"
#include "ChessGame/ChessPiecesEaten.h"
#include "ChessGame/dialogs/ChessEndGamePopup.h"
#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "Menu/LeaderBoard.h"
#include "Models/XpRewardText.h"
#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "chessapi/KingCheckState.h"
#include "platform/scene/GameObject.h"

using tarnlock::Fen;
using tarnlock::KingCheckState;
using tarnlock::Move;

namespace {

constexpr int kPuzzleMinTimeMs = 750;
constexpr int kRefutationSearchMs = 1000;
constexpr double kRefutationPauseSeconds = 0.5;

bool isMate(KingCheckState state) {
  return state == KingCheckState::WHITE_KING_CHECKED_MATE || state == KingCheckState::BLACK_KING_CHECKED_MATE;
}

std::string loseSound() {
  return std::string(AudioManager::nameOf(AudioManager::Sound::lose));
}

}  // namespace

// An index past the line's end gives nullptr instead of an error, and callers use that to see that
// the line is over. The pointer leads into the puzzle's own list, so it must not be kept once
// _puzzle is replaced.
const std::string* ChessGameObject::puzzleMove(int index) const {
  if (!_puzzle || index < 0 || index >= static_cast<int>(_puzzle->engineMoves.size())) return nullptr;
  return &_puzzle->engineMoves[static_cast<std::size_t>(index)];
}

int ChessGameObject::puzzleKind() const {
  return _request.isDailyPuzzle() ? 0 : 1;
}

// The side to move in the puzzle's starting position plays the first scripted move, so this is the
// computer's colour and the user has the other one.
bool ChessGameObject::puzzleWhiteToMove() const {
  return _puzzle && Fen(_puzzle->fen).isWhiteTurn();
}

// Brings the screen back to the start of _puzzle, for a first try or a repeat. _puzzle must be
// set, since its position is read without a check. The game restarts before the board is filled
// from it, and the scripted line begins from the introduction panel or, without one, at the end of
// this method.
void ChessGameObject::initChessPuzzle() {
  nAdsSeen = 0;
  nHintsUsed = 0;
  incrementGameSetup();
  const std::string id = std::to_string(_puzzleIndex);
  if (isUniqueGameSetup()) QmChessGameAnalytics::puzzle_start_unique(id, _puzzleIndex);
  QmChessGameAnalytics::puzzle_start(id, _puzzleIndex);
  setActive(_yourTurnText, false);
  setActive(_buttonsPanelLayoutNav, false);
  setActive(_buttonsPanelLayout, false);
  setActive(_buttonsPanelLayoutPuzzle, true);
  hideEndGamePanels();
  _delayForGameEndPopupPanelStart = 0;
  _delayForPuzzleEndPopupPanelStart = 0;
  _uciBlackMinMaxTime = _uciWhiteMinMaxTime = _uciInitialMillisecs = kPuzzleMinTimeMs;
  _gameFinished = GameEndRules::NOT_FINISHED;
  _drawReason = GameEndRules::NONE;
  ChessBoardObject& board = *_chessBoardObject;
  if (board.chessPiecesEatenTop != nullptr) board.chessPiecesEatenTop->gameObject().setActive(false);
  if (board.chessPiecesEatenBot != nullptr) board.chessPiecesEatenBot->gameObject().setActive(false);
  showFail(false, -1, -1);
  _iPosition = -1;
  // A refutation asked for in an earlier puzzle must never play in this one: the new start counts the token.
  _game.start(_puzzle->fen);
  if (opponent() != nullptr) opponent()->stopThinking();
  _ponderMove.clear();
  _puzzlesEngineMove.clear();
  _puzzleMoveIndex = 0;
  // A puzzle tried again starts without the button of the last try.
  updateEnPassantButton();
  // The board's two move handlers share the work: the started one only marks a wrong move early,
  // while onPuzzleMove plays the move into the game and judges it.
  board.onPlayAt = [this](const Move& move, const Fen&) { onPuzzleMove(move); };
  board.onPlayAtStarted = [this](const Move& move, const Fen&) { showPuzzleFailEarly(move); };
  board.onTouchPosition = [this](tarnlock::Position) { _delayForBeginnerHintsStart = 0; };
  board.setFen(_game.fen());
  // With White to move in the puzzle's position, the computer plays White's scripted move first,
  // so the user gets Black and the board is turned to Black.
  _userBlack = puzzleWhiteToMove();
  _userWhite = !_userBlack;
  board.setUserMovePieceFromBoard(true, _userWhite);
  board.setUserMovePieceFromBoard(false, _userBlack);
  updateString();
  initPuzzleIntroPanel();
  flipBoard(_userWhite);
  // Without its introduction (switched off, or none in the scene) nobody starts the puzzle: it starts now.
  if (QmPlayerPrefs::getPuzzleSkipConsigne() || _puzzleIntroPanel == nullptr) playPuzzleMove();
  board.setClickBlocker(false);
}

// Plays the scripted move at the index and steps past it, leaving the index on the reply expected
// from the user. In a line of four moves, the first call plays move 0 and leaves index 1, with
// move 1 in _ponderMove. Past the end nothing is played and _ponderMove becomes empty.
void ChessGameObject::playPuzzleMove() {
  if (const std::string* move = puzzleMove(_puzzleMoveIndex)) playAt(*move);
  ++_puzzleMoveIndex;
  const std::string* next = puzzleMove(_puzzleMoveIndex);
  _ponderMove = next != nullptr ? *next : std::string();
}

// Hands the computer's move to the opponent driver rather than to the board. The overload that
// takes a Move is the one that plays into the game.
void ChessGameObject::playAt(const std::string& scriptedMove) {
  onStartProcessing();
  if (opponent() != nullptr) opponent()->playScriptedMove(scriptedMove);
}

void ChessGameObject::onStartPuzzle() {
  QmSingleton::addLog("@CGO.onStartPuzzle");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  if (_puzzleIntroPanel != nullptr) _puzzleIntroPanel->Hide();
  playPuzzleMove();
}

// Receives the moves of both sides and tells them apart by whose turn follows. With White starting
// the puzzle, Black to move afterwards means the scripted move was just played, so the user is
// prompted and nothing is judged. White to move means the user has answered, and that answer is
// compared with the line.
void ChessGameObject::onPuzzleMove(const Move& move) {
  try {
    playAt(move, _chessBoardObject, false, false);
    if (_game.isWhiteTurn() != puzzleWhiteToMove()) {
      setActive(_yourTurnText, true);
      return;
    }
    setActive(_yourTurnText, false);
    const std::string* expected = puzzleMove(_puzzleMoveIndex);
    const bool correct = expected != nullptr && *expected == move.toEngineString();
    // The user's last scripted move wins whatever the position is. With four moves, the user
    // answers at indexes 1 and 3, and at 3 there is no move 4.
    if (correct && puzzleMove(_puzzleMoveIndex + 1) == nullptr) {
      onPuzzleResult(true);
      return;
    }
    // A mate wins even when it is not the scripted move, so this test comes before the answer is
    // treated as wrong.
    const KingCheckState state = _game.position().getKingCheckState();
    if (isMate(state)) {
      onPuzzleResult(true);
    } else if (tarnlock::KingCheckStatsUtils::IsPat(state)) {
      // Stalemate leaves the computer no reply to show, so the puzzle is lost at once without
      // asking the engine for a refutation.
      showFail(true, move.getDest().getX(), move.getDest().getY());
      playSound(loseSound(), 0);
      onPuzzleResult(false);
    } else if (correct) {
      // Steps over the user's move so that the computer's reply is next. From index 1 this gives
      // 2, playPuzzleMove plays move 2, and the index ends at 3.
      ++_puzzleMoveIndex;
      playPuzzleMove();
    } else {
      showFail(true, move.getDest().getX(), move.getDest().getY());
      playSound(loseSound(), 0);
      askRefutation();
    }
  } catch (const std::exception& error) {
    // Rethrown with the puzzle and the index reached, keeping only the text of the first error;
    // its type is lost.
    throw std::runtime_error(std::string("Error with puzzle ")
                                 .append(std::to_string(_puzzleIndex))
                                 .append(" at move ")
                                 .append(std::to_string(_puzzleMoveIndex))
                                 .append(" exception : ")
                                 .append(error.what()));
  }
}

// Asks the engine for the reply that punishes a wrong move. The answer comes back later through
// refutationPause, so the puzzle has no result yet when this returns. Without an engine handle
// there is nothing to wait for, and the puzzle is lost immediately.
void ChessGameObject::askRefutation() {
  if (opponent() == nullptr) return;
  opponent()->initEngine();
  UciHandle* engine = opponent()->currentHandle();
  if (engine == nullptr) {
    onPuzzleResult(false);
    return;
  }
  // Identifies the game that asked. A restart changes the current token, so an answer that arrives
  // after it is dropped.
  const int token = _game.token();
  // On the engine's thread: only the answer and its token travel to the main thread.
  engine->onBestMove = [this, token](const std::string& bestMove) {
    ExecuteOnMainThread::trigger([this, token, bestMove] {
      if (_game.isCurrent(token))
        puzzleAsyncEngineMoveCoroutine = startRoutine(refutationPause(bestMove, token));
    });
  };
  // The position and the search follow the handler's setting, so the answer cannot arrive before
  // there is something to receive it.
  engine->uci_position(_game.fen());
  engine->uci_go_millis(kRefutationSearchMs, -1);
}

// Takes the move by value because the coroutine outlives the call that started it. The token is
// tested again after the pause, since the user may have restarted meanwhile; only then is the move
// left in _puzzlesEngineMove.
platform::Routine ChessGameObject::refutationPause(std::string bestMove, int token) {
  co_await platform::waitRealSeconds(kRefutationPauseSeconds);
  if (!_game.isCurrent(token)) co_return;
  playSound(loseSound(), 0);
  _puzzlesEngineMove = bestMove;
}

// Shows the refutation on the board, then records the loss. Each wait is followed by a token test,
// so a restart between frames leaves the new try untouched. The move "0000" is UCI's null move:
// nothing is played for it, but the puzzle is still lost.
platform::Routine ChessGameObject::puzzleEngineMoveAsync(std::string bestMove, int token) {
  co_await platform::nextFrame();
  if (!_game.isCurrent(token)) co_return;
  onEndProcessing(true, true);
  if (bestMove != "0000") {
    try {
      _chessBoardObject->enginePlayAt(bestMove, _game.level().number());
    } catch (const std::exception&) {
      // Not a move of this position: the puzzle is lost without showing it.
    }
  }
  _chessBoardObject->setClickBlocker(true);
  co_await platform::nextFrame();
  if (!_game.isCurrent(token)) co_return;
  onPuzzleResult(false);
}

// Puts the cross on a wrong move without waiting for onPuzzleMove. It ignores the computer's moves
// and leaves the index alone, since onPuzzleMove still needs it to judge the same move.
void ChessGameObject::showPuzzleFailEarly(const Move& move) {
  if (!_puzzle || !move.isValid() || move.getPiece().isWhite() != _userWhite) return;
  const std::string* expected = puzzleMove(_puzzleMoveIndex);
  if (expected != nullptr && *expected == move.toEngineString()) {
    onEndProcessing(false, false);
    return;
  }
  // A mate outside the script gets no cross, because onPuzzleMove counts it as a win.
  if (!isMate(_game.position().getKingCheckState()))
    showFail(true, move.getDest().getX(), move.getDest().getY());
}

// Showing marks the piece on the given square, if there is one. Hiding clears the cross of every
// piece and ignores the coordinates, which is why the puzzle's start passes -1 for both.
void ChessGameObject::showFail(bool show, int xx, int yy) {
  if (_chessBoardObject == nullptr) return;
  if (show) {
    ChessPieceObject* piece = _chessBoardObject->getChessPieceObject(tarnlock::Position::xy(xx, yy));
    if (piece != nullptr && piece->_cross != nullptr) piece->_cross->setActive(true);
    return;
  }
  for (ChessPieceObject* piece : _chessBoardObject->getChessPieceObjects())
    if (piece != nullptr && piece->_cross != nullptr) piece->_cross->setActive(false);
}

// Records the result and the time it fell, but opens no panel and gives no points; those belong to
// onPuzzleWin and onPuzzleLoose.
void ChessGameObject::onPuzzleResult(bool win) {
  _puzzleWin = win;
  _delayForPuzzleEndPopupPanelStart = Utils::getCurrentTimeMillis();
  _gameFinished = win ? GameEndRules::YOU_WIN : GameEndRules::YOU_LOSE;
  if (!win) return;
  // Logs the first solved grid puzzle once. The solved count can still be 0 here because
  // onPuzzleWin, which adds the puzzle, has not yet run for this result, and the stored flag
  // prevents a repeat.
  if (!_puzzle->solved && puzzleKind() == 1 && PuzzlesFile::Instance().getNumPuzzleSolved() == 0 &&
      !QmPlayerPrefs::hasLoggedFirstPuzzleCompleted()) {
    QmPlayerPrefs::setLoggedFirstPuzzleCompleted(true);
    Ravelstone::LogFirebaseEvent("first_puzzle_completed");
  }
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::puzzleWin)), 0);
}

void ChessGameObject::onPuzzleWin() {
  // Read before the puzzle is marked solved below, as it later chooses between the plain panel and
  // the popup with the reward.
  const bool solvedBefore = _puzzle->solved;
  const std::string id = std::to_string(_puzzleIndex);
  if (isUniqueGameSetup()) QmChessGameAnalytics::puzzle_complete_unique(id, _puzzleIndex);
  QmChessGameAnalytics::puzzle_complete(id, _puzzleIndex);
  const int kind = puzzleKind();
  // Points and the solved mark go only to a grid puzzle's first solution; a daily puzzle changes
  // neither.
  if (kind == 1 && !solvedBefore) {
    LeaderBoard::addPuzzlePoints();
    PuzzlesFile::Instance().addSolvedPuzzle(_puzzle->index);
    _puzzle->solved = true;
  }
  // Compares the puzzles themselves, so solving today's daily puzzle from the grid also completes
  // the daily one.
  const int daily = QmPlayerPrefs::getDailyPuzzleCurrentIndex();
  if (daily > 0 && PuzzlesFile::Instance().getPuzzle(daily)->index == _puzzle->index)
    QmPlayerPrefs::setDailyPuzzleCurrentDone(true);
  if (solvedBefore) {
    setActive(_puzzleYouWonGamePanel, true);
  } else if (chessEndGamePopup != nullptr) {
    // The popup gets the games won and the games played: 10 won, 2 drawn and 3 lost give 10 and
    // 15.
    const int won = QmPlayerPrefs::getGamesWon();
    chessEndGamePopup->showEndGame(kind, 1, GameEndRules::NONE,
                                   XpRewardText::getXPType(XpRewardText::Type::puzzle_win, 0),
                                   !puzzleWhiteToMove(), -1, PuzzlesFile::Instance().getNumPuzzleSolved(),
                                   won, won + QmPlayerPrefs::getGamesDrawn() + QmPlayerPrefs::getGamesLost(),
                                   nAdsSeen, nHintsUsed, _puzzleIndex);
  }
  if (QmPlayerPrefs::getInterstitialInstant()) Ravelstone::ShowInterstitial();
  onShowNavPanel(kind, 1);
}

void ChessGameObject::onPuzzleLoose() {
  const std::string id = std::to_string(_puzzleIndex);
  if (isUniqueGameSetup()) QmChessGameAnalytics::puzzle_lost_unique(id, _puzzleIndex);
  QmChessGameAnalytics::puzzle_lost(id, _puzzleIndex);
  QmPlayerPrefs::setCurrentPuzzleStreak(0);
  if (_puzzleYouLoseGamePanel != nullptr) _puzzleYouLoseGamePanel->Show();
  onShowNavPanel(puzzleKind(), -1);
  if (QmPlayerPrefs::getInterstitialInstant()) Ravelstone::ShowInterstitial();
}

void ChessGameObject::onGameEndNextLevelButton() {
  QmSingleton::addLog("@CGO.onGameEndNextLevelButton");
  // The current index stays unchanged until the band is known to exist, so reaching the
  // catalogue's end leaves this puzzle's state intact.
  const int next = _puzzleIndex + 1;
  const int band = PuzzlesFile::getDifficultyIndex(next);
  if (band >= PuzzleLayout::nDifficulties) {
    // The catalogue's last puzzle: nothing follows it, so the puzzle grid comes back.
    QmSceneManager::loadPuzzlesMenu();
    return;
  }
  // The next puzzle may open the next page of the grid, or the first page of the next band.
  const int inBand = next - PuzzlesFile::getDifficultyStartIndex(band);
  _puzzleIndex = next;
  _puzzle = PuzzlesFile::Instance().getPuzzle(next);
  // Division gives the page within the band and the remainder the button on it. If a page held 20
  // puzzles, position 45 would be page 2, button 5, both counted from 0.
  _puzzleLevel = inBand / PuzzleLayout::NUM_PUZZLES_BY_LEVEL;
  _request.title = _puzzle->getCompletionTypeString();
  _request.puzzleIndexButton = inBand % PuzzleLayout::NUM_PUZZLES_BY_LEVEL;
  _request.puzzleIndex = _puzzleIndex;
  _request.puzzleLevel = _puzzleLevel;
  _request.puzzle = _puzzle;
  // A later showing of the screen plays the new puzzle too.
  QmSingleton& handOver = QmSingleton::Instance();
  handOver.game_title = _request.title;
  handOver.game_puzzleIndexButton = _request.puzzleIndexButton;
  handOver.game_puzzleIndex = _puzzleIndex;
  handOver.game_puzzleLevel = _puzzleLevel;
  handOver.game_puzzle = _puzzle;
  // Comes last, when the screen, its request and the hand-over fields all name the new puzzle.
  onGameResetYes();
}
