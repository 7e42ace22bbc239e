// What the game screen's panels raise, subscribed while the screen shows, and the rules that enable and
// count its buttons.
#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/dialogs/CancelMenuPanel.h"
#include "ChessGame/dialogs/ChessEndGamePopup.h"
#include "ChessGame/dialogs/ChessGameButton.h"
#include "ChessGame/dialogs/ConfirmGamePanel.h"
#include "ChessGame/dialogs/GameWinPanel.h"
#include "ChessGame/dialogs/PopupBonuses.h"
#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "UI/ChessLoading.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

// Fills _subscriptions with one scoped subscription for each button or event that exists. Panels
// and buttons may be null, and those are passed over, so a screen without some of them still wires
// the rest. The handlers hold a bare pointer to this object, so UnsubscribeFromEvents() has to run
// before the object goes away.
void ChessGameObject::SubscribeToEvents() {
  // A second Show without a Hide between them must not answer each click twice.
  UnsubscribeFromEvents();
  // The inner lambda copies the command by value, because the parameter is gone by the time a
  // click arrives.
  const auto onClick = [this](platform::ui::Button* button, void (ChessGameObject::*command)()) {
    if (button != nullptr)
      _subscriptions.push_back(button->onClick().subscribeScoped([this, command] { (this->*command)(); }));
  };
  const auto onEvent = [this](platform::Event<>& event, void (ChessGameObject::*command)()) {
    _subscriptions.push_back(event.subscribeScoped([this, command] { (this->*command)(); }));
  };
  if (_puzzleYouLoseGamePanel != nullptr) {
    onClick(_puzzleYouLoseGamePanel->PanelButton(), &ChessGameObject::onGameEndGameViewButton);
    onClick(_puzzleYouLoseGamePanel->CloseButton(), &ChessGameObject::onGameEndGameViewButton);
    onClick(_puzzleYouLoseGamePanel->TryAgainButton(), &ChessGameObject::onGameEndTryAgainButton);
    onClick(_puzzleYouLoseGamePanel->MenuButton(), &ChessGameObject::onGameEndMenuButton);
  }
  if (_puzzleIntroPanel != nullptr) {
    onClick(_puzzleIntroPanel->PanelButton(), &ChessGameObject::onStartPuzzle);
    onClick(_puzzleIntroPanel->YesButton(), &ChessGameObject::onStartPuzzle);
    onClick(_puzzleIntroPanel->NoButton(), &ChessGameObject::onPuzzleIntroPanelCross);
  }
  if (_bonusPopup != nullptr) {
    onEvent(_bonusPopup->onWatchAd, &ChessGameObject::onWatchAd);
    onEvent(_bonusPopup->onAddHintOrUndo, &ChessGameObject::onUpdateUndoHint);
  }
  if (chessEndGamePopup != nullptr) {
    onEvent(chessEndGamePopup->onNextPuzzle, &ChessGameObject::onGameEndNextLevelButton);
    onEvent(chessEndGamePopup->onTryAgain, &ChessGameObject::onGameEndTryAgainButton);
    onEvent(chessEndGamePopup->onNextIa, &ChessGameObject::onGameEndNextIALevelButton);
    onEvent(chessEndGamePopup->onNewGame, &ChessGameObject::onGameEndNewGameButton);
    onEvent(chessEndGamePopup->onGameView, &ChessGameObject::onGameEndGameViewButton);
  }
  if (_gameWinPanel != nullptr) {
    onClick(_gameWinPanel->CrossButton(), &ChessGameObject::onGameEndGameViewButton);
    onClick(_gameWinPanel->NextGameButton(), &ChessGameObject::onGameEndNewGameButton);
    onClick(_gameWinPanel->NewGameButton(), &ChessGameObject::onGameEndNewGameButton);
    onClick(_gameWinPanel->NextGreenButton(), &ChessGameObject::onGameEndShowWeeklyChallengePopup);
    onClick(_gameWinPanel->NextPuzzleButton(), &ChessGameObject::onGameEndMenuButton);
    onClick(_gameWinPanel->NextLevelGameButton(), &ChessGameObject::onGameEndNextIALevelButton);
  }
  if (_quitGamePanel != nullptr) onClick(_quitGamePanel->YesButton(), &ChessGameObject::onGameQuitYes);
  if (_resetGamePanel != nullptr) onClick(_resetGamePanel->YesButton(), &ChessGameObject::onGameResetYes);
  if (_cancelGamePanel != nullptr) {
    onClick(_cancelGamePanel->ResumeButton(), &ChessGameObject::onGameResume);
    onClick(_cancelGamePanel->PanelButton(), &ChessGameObject::onGameResume);
    // Restart shares its handler with the Yes button of _resetGamePanel, while Exit below runs
    // onGameQuit and not the onGameQuitYes of _quitGamePanel.
    onClick(_cancelGamePanel->RestartButton(), &ChessGameObject::onGameResetYes);
    onClick(_cancelGamePanel->ExitButton(), &ChessGameObject::onGameQuit);
  }
}

// Dropping the scoped subscriptions is what detaches the handlers. With nothing subscribed this
// does nothing, which is why SubscribeToEvents() can call it first every time.
void ChessGameObject::UnsubscribeFromEvents() {
  _subscriptions.clear();
}

void ChessGameObject::setButton(ChessGameButton* button, bool enabled, int value) const {
  if (button == nullptr) return;
  button->buttonEnable = enabled;
  button->setValue(value);
}

// Works out each button's state afresh from the game, the stock, the loading animation and the
// pending hint, so it has to run again after any of these changes. It also overrides what
// disableButtons() set.
void ChessGameObject::updateButtonsLayout() {
  const bool finished = _gameFinished != GameEndRules::NOT_FINISHED;
  // The draw button is only hidden here, never shown again; a new game has to bring it back
  // elsewhere.
  if (finished) setActive(_drawButton, false);
  const bool busy = _loading != nullptr && _loading->isAnimating();
  const bool twoMoves = _game.moves().size() >= 2;
  // Compares whose turn it is with whether the user may move the white pieces. If they may, White
  // to move gives true == true; if they may not, Black to move gives false == false. Both count as
  // the user's turn. Without a board the result is false and the restart stays off.
  const bool usersTurn =
      _chessBoardObject != nullptr &&
      _chessBoardObject->isWhiteTurn() == _chessBoardObject->canUserMovePieceFromBoard(true);
  // The restart has no stock: it always shows its normal face.
  setButton(_buttonsPanelUndoRestart, twoMoves && !finished && usersTurn, 1);
  // A stock of 0 does not disable the button; the count is only passed on as its value. Unlike the
  // restart, undo does not depend on whose turn it is, but it does wait for the loading animation
  // to end.
  setButton(_buttonsPanelUndoButton, !busy && twoMoves && !finished, _stock.undosLeft());
  // A hint still held in _hintUciMove blocks a second request. Both hint buttons take this one
  // result, so they cannot disagree.
  const bool hint = !busy && !finished && _hintUciMove.empty();
  setButton(_buttonsPanelHintButton, hint, _stock.hintsLeft());
  setButton(_buttonsPanel2HintButton, hint, _stock.hintsLeft());
}

// Clears only the enabled flags and leaves the shown values alone. The state lasts until
// updateButtonsLayout() runs next.
void ChessGameObject::disableButtons() {
  for (ChessGameButton* button :
       {_buttonsPanelUndoRestart, _buttonsPanelUndoButton, _buttonsPanelHintButton, _buttonsPanel2HintButton})
    if (button != nullptr) button->buttonEnable = false;
}
