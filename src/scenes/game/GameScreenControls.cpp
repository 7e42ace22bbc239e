/*
 * Builds the button rows under the board and the dialogs of a game, and ties both to the game's
 * controller. Each builder creates its widgets, stores pointers to them in the controller's
 * fields, through which the controller later shows, hides or updates them, and subscribes the
 * controller's commands to their clicks. The rows share one place, so only the game row is left
 * active here. The dialogs hang on the screen and not on the rows, so hiding a row does not affect
 * them.
 */
#include "scenes/game/GameScreenControls.h"

#include <functional>
#include <string>

#include "ChessGame/screen/ChessGameObject.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "scenes/dialogs/EnPassantPopupView.h"
#include "scenes/dialogs/GameButtonView.h"
#include "scenes/dialogs/GamePanelViews.h"
#include "scenes/dialogs/PanelFrames.h"
#include "scenes/dialogs/StandInPopupViews.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
using kit::sprites::Icon;

namespace {

// Subscribes a command that takes no arguments. A null button is skipped, so views may leave one
// out, but the command itself must not be null. The lambda keeps a reference to the game, which
// therefore has to live as long as the button can be clicked.
void bind(Button* button, ChessGameObject& game, void (ChessGameObject::*command)()) {
  if (button != nullptr) button->onClick().subscribe([&game, command] { (game.*command)(); });
}

// A row of buttons centred in the rows' place; only one row shows at a time. The counter buttons' places
// are wider than their circles, which leaves room between them.
GameObject& buttonRow(GameObject& rows, const std::string& name) {
  kit::Row row = kit::row(rows, theme::kSpacing2);
  // Every row fills the whole place, so two active rows would lie on top of each other.
  row.rect->stretchToParent();
  row.group->childAlignment = Alignment::MiddleCenter;
  row.rect->gameObject().setName(name);
  return row.rect->gameObject();
}

// A round button with an icon; `mirrored` turns the icon round (the review's forward arrows).
Button& iconCommand(GameObject& row, const std::string& name, Icon icon, bool mirrored = false) {
  kit::IconButton button = kit::iconButton(row, icon);
  button.rect->gameObject().setName(name);
  // Flips only the icon's transform; the button and its tap area stay as they are.
  if (mirrored) button.icon->rectTransform().setLocalScale({-1, 1});
  return *button.button;
}

// Builds a button with three faces and gives each its command. A null `empty` or `unlimited` falls
// back to `normal`, so no face is left without an action: the hint button passes null for
// `unlimited`, and that face runs onHintButton, while its empty face runs onHintButtonEmpty.
ChessGameButton* counter(GameObject& row, const std::string& name, Icon icon, const std::string& caption,
                         ChessGameObject& game, void (ChessGameObject::*normal)(),
                         void (ChessGameObject::*empty)(), void (ChessGameObject::*unlimited)()) {
  GameButtonView view = gameButton(row, name, icon, caption);
  bind(view.normal, game, normal);
  bind(view.empty, game, empty != nullptr ? empty : normal);
  bind(view.unlimited, game, unlimited != nullptr ? unlimited : normal);
  return view.counter;
}

void gameRow(GameObject& rows, ChessGameObject& game) {
  GameObject& row = buttonRow(rows, "GameButtons");
  game._buttonsPanelLayout = &row;
  // Both optional commands are null, so restart does the same whichever face is showing.
  game._buttonsPanelUndoRestart = counter(row, "RestartButton", Icon::refresh, "dialog_restart", game,
                                          &ChessGameObject::onRestartButton, nullptr, nullptr);
  // Restart uses the counter button for its look and caption, but has no number to show.
  game._buttonsPanelUndoRestart->shouldDisplayValue = false;
  game._buttonsPanelUndoButton =
      counter(row, "UndoButton", Icon::rotateLeft, "game_button_undo", game, &ChessGameObject::onUndoButton,
              &ChessGameObject::onUndoButtonEmpty, &ChessGameObject::onUndoButtonInfinite);
  game._buttonsPanelHintButton =
      counter(row, "HintButton", Icon::lightbulb, "game_button_hint", game, &ChessGameObject::onHintButton,
              &ChessGameObject::onHintButtonEmpty, nullptr);
  Button& draw = iconCommand(row, "DrawButton", Icon::check);
  bind(&draw, game, &ChessGameObject::onDrawProposal);
  // The controller gets the whole object and not just the button, so it can show or hide the draw
  // offer as one.
  game._drawButton = &draw.gameObject();
}

void puzzleRow(GameObject& rows, ChessGameObject& game) {
  GameObject& row = buttonRow(rows, "PuzzleButtons");
  // Both fields point to the same row: switching it through one is seen through the other.
  game._buttonsPanelLayout2 = game._buttonsPanelLayoutPuzzle = &row;
  // Runs the same commands as the hint button of the game row but is kept in a field of its own,
  // so the two counters can be updated separately.
  game._buttonsPanel2HintButton =
      counter(row, "PuzzleHintButton", Icon::lightbulb, "game_button_hint", game,
              &ChessGameObject::onHintButton, &ChessGameObject::onHintButtonEmpty, nullptr);
  row.setActive(false);
}

// The autoplay button: its play face, and over it the pause face, which shows only while autoplay runs.
void playButton(GameObject& row, ChessGameObject& game) {
  kit::IconButton button = kit::iconButton(row, Icon::play);
  button.rect->gameObject().setName("NavPlayButton");
  bind(button.button, game, &ChessGameObject::onNavPlay);
  button.icon->gameObject().setName("NotPlaying");
  RectTransform& pause = addWidget(button.rect->gameObject(), "Playing");
  // The pause face copies the anchors and offsets of the play icon, so the two cover the same area
  // and can be swapped without a shift.
  const RectTransform& play = button.icon->rectTransform();
  pause.setAnchors(play.anchorMin(), play.anchorMax());
  pause.setOffsetMin(play.offsetMin());
  pause.setOffsetMax(play.offsetMax());
  auto& face = pause.gameObject().addComponent<Image>();
  face.sprite = kit::sprites::icon(Icon::pause);
  face.preserveAspect = true;
  // Takes the play icon's colour with alpha 0: the pause face is active but unseen until its alpha
  // is raised.
  face.color = button.icon->color.withAlpha(0);
  // Lies over the button, so it must let the taps through.
  face.raycastTarget = false;
  game._buttonsPanelImageNotPlaying = button.icon;
  game._buttonsPanelImagePlaying = &face;
}

void reviewRow(GameObject& rows, ChessGameObject& game) {
  GameObject& row = buttonRow(rows, "ReviewButtons");
  game._buttonsPanelLayoutNav = &row;
  bind(&iconCommand(row, "NavFirstButton", Icon::stepBackward), game, &ChessGameObject::onNavFirst);
  bind(&iconCommand(row, "NavPreviousButton", Icon::arrowLeft), game, &ChessGameObject::onNavPrevious);
  playButton(row, game);
  // Uses the left arrow turned round, so previous and next are exact mirror images.
  bind(&iconCommand(row, "NavNextButton", Icon::arrowLeft, true), game, &ChessGameObject::onNavNext);
  bind(&iconCommand(row, "NavLastButton", Icon::stepForward), game, &ChessGameObject::onNavLast);
  row.setActive(false);
}

// Creates every dialog up front. The views are local and end with this function, so whatever the
// controller needs later is copied into its fields here.
void popups(GameObject& screen, ChessGameObject& game) {
  game._resetGamePanel = &resetGamePanel(screen);
  game._quitGamePanel = &quitGamePanel(screen);
  game._cancelGamePanel = &cancelMenuPanel(screen);
  const PuzzleIntroView intro = puzzleIntroPanel(screen);
  game._puzzleIntroPanel = intro.panel;
  game._puzzleIntroTitle = intro.title;
  game._puzzleIntroContent = intro.content;
  game._puzzleIntroContent1 = intro.content1;
  game._puzzleYouLoseGamePanel = &puzzleLosePanel(screen);
  const AnswerPopupView draw = drawProposalPopup(screen);
  game._drawProposal = draw.root;
  bind(draw.yes, game, &ChessGameObject::onDrawProposalYes);
  bind(draw.no, game, &ChessGameObject::onDrawProposalNo);
  const AnswerPopupView ally = stalemateAllyPopup(screen);
  game._stalematePopupAlly = ally.root;
  game._stalematePopupAllyRewarded = ally.rewarded;
  // The choice is passed as an argument, 1 for yes and 0 for no, so bind(), which takes commands
  // without arguments, does not fit and the null check is repeated.
  if (ally.yes != nullptr) ally.yes->onClick().subscribe([&game] { game.onStaleMateChoice(1); });
  if (ally.no != nullptr) ally.no->onClick().subscribe([&game] { game.onStaleMateChoice(0); });
  const AnswerPopupView opponent = stalemateOpponentPopup(screen);
  game._stalematePopupOpponent = opponent.root;
  // This answer only closes the popup. The lambda copies the root pointer, because the view it
  // comes from is gone when the button is tapped.
  if (opponent.yes != nullptr)
    opponent.yes->onClick().subscribe([root = opponent.root] { root->setActive(false); });
  // A puzzle solved before: the simple won panel, which leads to the review.
  kit::PopupFrame solved =
      panel_parts::activatedFrame(screen, "popup_PuzzleSolved", "dialog_puzzle_level_completed");
  bind(panel_parts::mainAction(solved, "OkButton", "dialog_ok"), game,
       &ChessGameObject::onGameEndGameViewButton);
  game._puzzleYouWonGamePanel = solved.root;
  game._enPassantPopup = &enPassantPopup(screen).gameObject();
  game.chessEndGamePopup = &endGamePopup(screen);
  game._gameWinPanel = &gameWinPanel(screen);
  game._gameWeeklyChallengeCompleted = &weeklyChallengeCompletedPopup(screen);
  game._bonusPopup = &bonusesPopup(screen);
  game.rateUs = &rateUsPopup(screen);
}

}  // namespace

// The rows come first and the dialogs after them; each step fills its own fields of the
// controller.
void buildGameControls(GameObject& screen, GameObject& rows, ChessGameObject& game) {
  gameRow(rows, game);
  puzzleRow(rows, game);
  reviewRow(rows, game);
  popups(screen, game);
}

}  // namespace scenes
