// The player's commands on the game screen: undo, the draw offer's answer, restart and the review of the
// move list with its autoplay.
#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/dialogs/CancelMenuPanel.h"
#include "ChessGame/dialogs/ChessEndGamePopup.h"
#include "ChessGame/dialogs/ConfirmGamePanel.h"
#include "ChessGame/dialogs/GameWinPanel.h"
#include "ChessGame/dialogs/PopupBonuses.h"
#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/analytics/QmChessGameAnalytics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

using tarnlock::Move;

namespace {

void logCommand(const char* name) {
  // Gives markers such as "@CGO.onUndoButton".
  QmSingleton::addLog(std::string("@CGO.").append(name));
}

}  // namespace

void ChessGameObject::undoLastMove(int nUndos, bool triggerEngineUpdate) {
  if (_game.moves().empty()) return;
  // The record is shortened first, because both the index and the FEN below are read from what
  // remains. When no move is left, _iPosition becomes -1, the place before the first move.
  _game.takeBack(nUndos);
  _iPosition = static_cast<int32_t>(_game.moves().size()) - 1;
  resetGame(_game.fen(), false, triggerEngineUpdate, false);
}

bool ChessGameObject::canUndoNow() const {
  // The game holds every move the board has played; a move still moving has not yet reached the player.
  return _chessBoardObject != nullptr && _chessBoardObject->hasMoveFullyFinished();
}

void ChessGameObject::onUndoButton() {
  logCommand("onUndoButton");
  // The order matters: useUndo() is reached only when the board is at rest, so a tap during a
  // moving piece takes nothing from the stock.
  if (!canUndoNow() || !_stock.useUndo()) return;
  undoUserTurn();
  // The layout has to change only when this undo was the last one in stock.
  if (_stock.undosLeft() <= 0) updateButtonsLayout();
}

void ChessGameObject::onUndoButtonInfinite() {
  logCommand("onUndoButtonInfinite");
  if (!canUndoNow()) return;
  undoUserTurn();
}

void ChessGameObject::undoUserTurn() {
  if (!_puzzle) QmChessGameAnalytics::game_undos_used(_game.level().number());
  // How many half-moves go back depends on whose turn it is and which sides the user plays. The
  // flag passes on to resetGame() that the engine must be updated too.
  undoLastMove(UndoHintStock::undoHalfMoves(_game.isWhiteTurn(), _userWhite, _userBlack), true);
}

void ChessGameObject::onUndoButtonEmpty() {
  logCommand("onUndoButtonEmpty");
  QmChessGameAnalytics::bonus_game_undo_open();
  if (_bonusPopup != nullptr) _bonusPopup->Show();
}

void ChessGameObject::onHintButton() {
  logCommand("onHintButton");
  triggerUseHint(true, 0);
}

void ChessGameObject::onHintButtonEmpty() {
  logCommand("onHintButtonEmpty");
  QmChessGameAnalytics::bonus_game_hint_open();
  if (_bonusPopup != nullptr) _bonusPopup->Show();
}

void ChessGameObject::onWatchAd() {
  logCommand("onWatchAd");
  ++nAdsSeen;
}

void ChessGameObject::onUpdateUndoHint() {
  logCommand("onUpdateUndoHint");
  // The stock is loaded again before the layout is redone, so the buttons follow the new counts.
  _stock.load();
  updateButtonsLayout();
}

void ChessGameObject::onDrawProposal() {
  logCommand("onDrawProposal");
  setActive(_drawProposal, true);
}

void ChessGameObject::onDrawProposalYes() {
  logCommand("onDrawProposalYes");
  setActive(_drawProposal, false);
  // This is the one draw that GameEndRules::decide() never returns: it comes from the user's
  // answer, not from the position.
  onGameFinished(GameEndRules::YOU_DRAW, GameEndRules::AGREEMENT);
}

void ChessGameObject::onDrawProposalNo() {
  logCommand("onDrawProposalNo");
  // A refusal also tells the opponent not to offer again; there may be no opponent object, hence
  // the test.
  if (opponent() != nullptr) opponent()->setCanAskDrawProposal(false);
  setActive(_drawProposal, false);
}

void ChessGameObject::onGameResetYes() {
  logCommand("onGameResetYes");
  hideEndGamePanels();
  Ravelstone::ShowInterstitial();
  // A puzzle is set up again and returns here, so the saved game state and the start position
  // below stay untouched.
  if (_puzzle) {
    initChessPuzzle();
    return;
  }
  QmPlayerPrefs::clearGameState();
  // Only a game still running counts as a restart. The test stands before resetGame(), while
  // _gameFinished still describes the old game.
  if (_gameFinished == GameEndRules::NOT_FINISHED) QmChessGameAnalytics::game_restart(_game.level().number());
  // An empty start position means the standard one, so a game begun from a custom position does
  // not restart there.
  initialFen.clear();
  resetGame("", true, true, true);
}

void ChessGameObject::onRestartButton() {
  logCommand("onRestartButton");
  // A finished game has nothing to lose and restarts without asking; a running one needs the
  // player's consent in the panel.
  if (_gameFinished != GameEndRules::NOT_FINISHED) {
    onGameResetYes();
    return;
  }
  if (_resetGamePanel != nullptr) _resetGamePanel->Show();
}

void ChessGameObject::onGameQuit() {
  logCommand("onGameQuit");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  // The restart and cancel panels are closed first, so that the quit question does not share the
  // screen with them.
  if (_resetGamePanel != nullptr) _resetGamePanel->Hide();
  if (_cancelGamePanel != nullptr) _cancelGamePanel->Hide();
  if (_quitGamePanel != nullptr) _quitGamePanel->Show();
}

void ChessGameObject::onGameQuitYes() {
  logCommand("onGameQuitYes");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  if (_quitGamePanel != nullptr) _quitGamePanel->Hide();
  // Quitting gives the game up, so its saved state is cleared; onBackButton() leaves without doing
  // that.
  QmPlayerPrefs::clearGameState();
  if (_puzzle)
    QmSceneManager::loadPuzzlesMenu();
  else
    QmSceneManager::loadMainMenu();
}

void ChessGameObject::onGameResume() {
  logCommand("onGameResume");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  if (_cancelGamePanel != nullptr) _cancelGamePanel->Hide();
}

void ChessGameObject::onBackButton() {
  logCommand("onBackButton");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  // A game's unfinished state stays saved for the next visit.
  if (_puzzle)
    onGameEndMenuButton();
  else
    QmSceneManager::loadMainMenu();
}

void ChessGameObject::onGameEndMenuButton() {
  logCommand("onGameEndMenuButton");
  // The same setting is tested the other way round in onGameEndGameViewButton(): when it is on,
  // the ad belongs to leaving for the menu, when it is off, to opening the review.
  if (QmPlayerPrefs::getInterstitialInstant()) Ravelstone::ShowInterstitial();
  if (!_puzzle) {
    QmChessGameAnalytics::game_exit(_game.level().number());
    QmSceneManager::loadGameMenu();
    return;
  }
  QmChessGameAnalytics::puzzle_exit(std::to_string(_puzzleIndex), _puzzleIndex);
  if (_request.isDailyPuzzle())
    QmSceneManager::loadDailyPuzzles();
  else
    QmSceneManager::loadPuzzlesMenu();
}

void ChessGameObject::onPuzzleIntroPanelCross() {
  logCommand("onPuzzleIntroPanelCross");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  // Closing the intro is a full exit from the puzzle, with the same ad rule, analytics and target
  // menu as the button at the end.
  onGameEndMenuButton();
}

// Closes whatever may lie over the board, whether or not it is open, so callers need not know
// which panel is up. A panel that should be seen must be shown after this call.
void ChessGameObject::hideEndGamePanels() {
  logCommand("hideEndGamePanels");
  setActive(_puzzleYouWonGamePanel, false);
  if (_puzzleYouLoseGamePanel != nullptr) _puzzleYouLoseGamePanel->Hide();
  if (_gameWinPanel != nullptr) _gameWinPanel->gameObject().setActive(false);
  setActive(_gameWeeklyChallengeCompleted, false);
  setActive(_gameLostDrawPanel, false);
  if (_quitGamePanel != nullptr) _quitGamePanel->Hide();
  setActive(_drawProposal, false);
  setActive(_enPassantPopup, false);
  setActive(_stalematePopupOpponent, false);
  setActive(_stalematePopupAlly, false);
  SetRaycaster(true);
  if (_resetGamePanel != nullptr) _resetGamePanel->Hide();
  if (_cancelGamePanel != nullptr) _cancelGamePanel->Hide();
  if (chessEndGamePopup != nullptr) chessEndGamePopup->Hide();
}

void ChessGameObject::onGameEndShowWeeklyChallengePopup() {
  logCommand("onGameEndShowWeeklyChallengePopup");
  // Hiding must come first, since it also turns off the weekly challenge panel shown next.
  hideEndGamePanels();
  setActive(_gameWeeklyChallengeCompleted, true);
}

void ChessGameObject::onGameEndTryAgainButton() {
  logCommand("onGameEndTryAgainButton");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  onRestartButton();
}

void ChessGameObject::onGameEndNewGameButton() {
  logCommand("onGameEndNewGameButton");
  onRestartButton();
}

void ChessGameObject::onGameEndNextIALevelButton() {
  logCommand("onGameEndNextIALevelButton");
  const GameLevel level = _game.level();
  // When the level is the last one or the next is still locked, the button simply restarts the
  // same level.
  if (!level.isLast() && QmPlayerPrefs::getDifficultyMaxUnlocked() >= level.nextIndex()) {
    // The new level goes to the running game, the screen's request, the preferences and the
    // singleton, which must agree. `level` is a copy taken before the change, so each next() below
    // names the same level; from level 5 all four get 6.
    _game.setLevel(level.next());
    _request.level = level.next();
    QmPlayerPrefs::setLevel(level.next());
    // A later showing of the screen plays the new level too.
    QmSingleton::Instance().game_difficulty = level.next().number();
    updateString();
  }
  onRestartButton();
}

void ChessGameObject::onGameEndGameViewButton() {
  logCommand("onGameEndGameViewButton");
  playSound(std::string(AudioManager::nameOf(AudioManager::Sound::click)), 0);
  hideEndGamePanels();
  if (!QmPlayerPrefs::getInterstitialInstant()) Ravelstone::ShowInterstitial();
  showReviewRow();
}

void ChessGameObject::showReviewRow() {
  setActive(_buttonsPanelLayout, false);
  setActive(_buttonsPanelLayout2, false);
  setActive(_buttonsPanelLayoutPuzzle, false);
  setActive(_buttonsPanelLayoutNav, true);
  setActive(_yourTurnText, false);
  if (_chessBoardObject != nullptr) _chessBoardObject->setClickBlocker(true);
  // The review takes over the number of moves and the index now on the board. It is reset before
  // the faces are drawn, because they depend on its playing state.
  _review.reset(static_cast<int32_t>(_game.moves().size()), _iPosition);
  showNavPlayFaces();
}

void ChessGameObject::showNavPlayFaces() {
  const bool playing = _review.playing();
  // Both images stay active and only their alpha changes, so exactly one of the two is visible.
  if (_buttonsPanelImageNotPlaying != nullptr) _buttonsPanelImageNotPlaying->color.a = playing ? 0.f : 1.f;
  if (_buttonsPanelImagePlaying != nullptr) _buttonsPanelImagePlaying->color.a = playing ? 1.f : 0.f;
}

void ChessGameObject::showReviewStep(const MoveReview::Step& step) {
  // Every review action passes here, autoplay's own stop at the last move too.
  showNavPlayFaces();
  // With no step to show, _iPosition and the board stay as they are, but the play button has
  // already been brought up to date.
  if (step.kind == MoveReview::Step::Kind::none || _chessBoardObject == nullptr) return;
  _iPosition = _review.index();
  // A forward step plays its move on the position already shown; any other step sets up the board
  // afresh.
  if (step.kind == MoveReview::Step::Kind::forward) {
    const Move& move = _game.moves()[static_cast<std::size_t>(step.index)];
    _chessBoardObject->playAt(move, true, false, true);
    const auto sound =
        move.getKilled().isEmpty() ? AudioManager::Sound::movePiece : AudioManager::Sound::pieceCapture;
    playSound(std::string(AudioManager::nameOf(sound)), 0.19f);
    return;
  }
  // Index -1 stands for the place before the first move, where there is no move to replay.
  if (step.index < 0) {
    _chessBoardObject->setFen(_game.startFen());
    return;
  }
  const auto index = static_cast<std::size_t>(step.index);
  // The board is set to the position before the move, then the move is played on it. Going back to
  // index 4 loads positions()[4] and plays moves()[4], so the board ends as it stood after the
  // fifth move.
  _chessBoardObject->setFen(_game.positions()[index].toString());
  _chessBoardObject->playAt(_game.moves()[index], true, false, false);
}

void ChessGameObject::gotoMove(int iMove) {
  // As with the navigation buttons, _review decides where to go and showReviewStep() brings the
  // board there, so the index and the board change together.
  showReviewStep(_review.gotoMove(iMove));
}

void ChessGameObject::onNavFirst() {
  logCommand("onNavFirst");
  showReviewStep(_review.first());
}

void ChessGameObject::onNavPrevious() {
  logCommand("onNavPrevious");
  showReviewStep(_review.previous());
}

void ChessGameObject::onNavNext() {
  logCommand("onNavNext");
  showReviewStep(_review.next());
}

void ChessGameObject::onNavLast() {
  logCommand("onNavLast");
  showReviewStep(_review.last());
}

void ChessGameObject::onNavPlay() {
  logCommand("onNavPlay");
  // Toggling also goes through showReviewStep(), which swaps the play button's face even if no
  // move is due.
  showReviewStep(_review.togglePlay());
}

void ChessGameObject::onShowNavPanel(int isPuzzle, int gameResult) {
  (void)isPuzzle;
  (void)gameResult;
  // Neither argument changes the row: it looks the same after a puzzle or a game, whatever the
  // result.
  showReviewRow();
}
