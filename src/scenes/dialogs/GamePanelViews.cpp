/*
 * Builds the panels of the game screen and the continue popup on shared popup frames. A frame is
 * made first, then texts and buttons are added to it. The confirm, menu, puzzle and win panels
 * keep their buttons in their own fields, whereas the continue and answer popups hand them to the
 * caller in a view. No click is subscribed here, so a button does nothing until the panel or the
 * screen binds it.
 */
#include "scenes/dialogs/GamePanelViews.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/dialogs/PanelFrames.h"
#include "scenes/kit/RightToLeftMirror.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace panel_parts;
using platform::GameObject;
using platform::ui::Button;

namespace {

// A yes-or-no panel: the question, Yes as the main action, No below it, the cross and the shade.
template <typename Panel>
Panel& confirmPanel(GameObject& screen, const std::string& name, const std::string& titleKey,
                    const std::string& messageKey, const std::string& yesKey) {
  // Empty until framedPanel fills it through its last argument, so that call has to come before
  // anything that uses the frame.
  kit::PopupFrame frame;
  Panel& panel = framedPanel<Panel>(screen, name, titleKey, frame);
  paragraph(frame, messageKey);
  // Every Panel type used with this template needs these four button fields under these names, or
  // it doesn't compile.
  panel._panelButton = shadeButton(frame);
  panel._crossButton = frame.close.button;
  panel._yesButton = mainAction(frame, "YesButton", yesKey);
  panel._noButton = otherAction(frame, "NoButton", "dialog_cancel");
  return panel;
}

// An activated popup waiting for its answer: no cross, and its shade only keeps touches off the screen.
struct Answer {
  // Needed only while the popup is being built; callers return the view alone, and the widgets
  // live on under the screen.
  kit::PopupFrame frame;
  AnswerPopupView view;
};

Answer answerPopup(GameObject& screen, const std::string& name, const std::string& titleKey,
                   const std::string& messageKey) {
  // The view starts with null pointers. Only its root is set here, and each caller fills in the
  // answers it offers.
  Answer answer{activatedFrame(screen, name, titleKey), {}};
  // The cross is part of every frame, so it is hidden rather than left out.
  answer.frame.close.rect->gameObject().setActive(false);
  paragraph(answer.frame, messageKey);
  answer.view.root = answer.frame.root;
  return answer;
}

}  // namespace

ResetGamePanel& resetGamePanel(GameObject& screen) {
  return confirmPanel<ResetGamePanel>(screen, "popup_ResetGame", "dialog_restart_title",
                                      "dialog_restart_content", "dialog_restart");
}

QuitGamePanel& quitGamePanel(GameObject& screen) {
  return confirmPanel<QuitGamePanel>(screen, "popup_QuitGame", "dialog_quit_title", "dialog_quit_content",
                                     "dialog_quit");
}

CancelMenuPanel& cancelMenuPanel(GameObject& screen) {
  kit::PopupFrame frame;
  auto& panel = framedPanel<CancelMenuPanel>(screen, "popup_CancelMenu", "dialog_pause_title", frame);
  frame.close.rect->gameObject().setActive(false);  // resuming is the way back
  // The cross button is not passed to this panel, but the shade is, so the panel can still react
  // to a tap beside the card.
  panel._panelButton = shadeButton(frame);
  panel._resumeButton = mainAction(frame, "ResumeButton", "dialog_resume");
  panel._restartButton = otherAction(frame, "RestartButton", "dialog_restart");
  panel._exitButon = otherAction(frame, "ExitButton", "dialog_quit");
  return panel;
}

PuzzleIntroView puzzleIntroPanel(GameObject& screen) {
  kit::PopupFrame frame;
  PuzzleIntroView view;
  // The game screen writes the three texts for its puzzle.
  view.panel = &framedPanel<PuzzleIntroGamePanel>(screen, "popup_PuzzleIntro", "", frame);
  view.title = frame.title.text;
  kit::LabelStyle line;
  line.alignment = platform::ui::Alignment::MiddleCenter;
  view.content = kit::writtenLabel(frame.card.rect->gameObject(), "Side", line).text;
  // The style is reused and changed between the two labels, so only the second line is muted;
  // setting the colour earlier would mute both.
  line.colour = theme::kTextMuted;
  view.content1 = kit::writtenLabel(frame.card.rect->gameObject(), "Goal", line).text;
  view.panel->_panelButton = shadeButton(frame);
  // There is no separate refusing button: the cross takes the place of No.
  view.panel->_noButton = frame.close.button;
  view.panel->_yesButton = mainAction(frame, "StartButton", "dialog_puzzle_start");
  return view;
}

// Creates all five ways onward at once, the next level as the main action and the other four as
// secondary ones. Which of them suit the game just won is not decided here. Unlike the confirm
// panels, this one gets no shade button.
GameWinPanel& gameWinPanel(GameObject& screen) {
  kit::PopupFrame frame;
  auto& panel = framedPanel<GameWinPanel>(screen, "popup_GameWin", "game_win_title", frame);
  panel._crossButton = frame.close.button;
  panel._nextLevelGameButton = mainAction(frame, "NextLevelGameButton", "dialog_next_level");
  panel._nextGameButton = otherAction(frame, "NextGameButton", "dialog_next_game");
  panel._newGameButton = otherAction(frame, "NewGameButton", "menu_new_game");
  panel._nextGreenButton = otherAction(frame, "NextGreenButton", "weekly_challenge_title");
  panel._nextPuzzleButton = otherAction(frame, "NextPuzzleButton", "menu_puzzles");
  frame.root->setActive(false);
  return panel;
}

PuzzleLosePanel& puzzleLosePanel(GameObject& screen) {
  kit::PopupFrame frame;
  auto& panel = framedPanel<PuzzleLosePanel>(screen, "popup_PuzzleLose", "dialog_puzzle_level_failed", frame);
  paragraph(frame, "puzzle_lose_content");
  // The shade and the cross go into separate fields, so the panel has to bind both if both are to
  // close it.
  panel._panelButton = shadeButton(frame);
  panel._closeButton = frame.close.button;
  panel._tryAgainButton = mainAction(frame, "TryAgainButton", "dialog_try_again");
  panel._menuButton = otherAction(frame, "MenuButton", "dialog_menu");
  return panel;
}

ContinueGameView continueGamePopup(GameObject& screen) {
  kit::PopupFrame frame;
  ContinueGameView view;
  view.popup = &framedPanel<ContinueGamePopup>(screen, "popup_ContinueGame", "dialog_continue_title", frame);
  frame.close.rect->gameObject().setActive(false);  // one of the two answers is needed
  paragraph(frame, "dialog_continue_content");
  // The popup itself gets neither button. The caller must bind both through the view, since the
  // hidden cross offers no other way out.
  view.continueButton = mainAction(frame, "ContinueButton", "dialog_continue");
  view.newGameButton = otherAction(frame, "StartOverButton", "menu_new_game");
  frame.root->setActive(false);
  return view;
}

AnswerPopupView drawProposalPopup(GameObject& screen) {
  Answer answer =
      answerPopup(screen, "popup_DrawProposal", "dialog_draw_offer_title", "dialog_draw_offer_content");
  // Only the two answers are added, so the view's advert mark stays null for this popup.
  answer.view.yes = mainAction(answer.frame, "YesButton", "dialog_draw_accept");
  answer.view.no = otherAction(answer.frame, "NoButton", "dialog_draw_decline");
  return answer.view;
}

AnswerPopupView stalemateAllyPopup(GameObject& screen) {
  Answer answer =
      answerPopup(screen, "popup_StalemateAlly", "dialog_stalemate_title", "dialog_stalemate_ally_content");
  answer.view.yes = mainAction(answer.frame, "UndoMoveButton", "dialog_stalemate_undo");
  answer.view.no = otherAction(answer.frame, "KeepMoveButton", "dialog_stalemate_keep");
  // The advert mark: a play sign at the button's leading end.
  platform::ui::RectTransform& mark = platform::ui::addWidget(answer.view.yes->gameObject(), "Rewarded");
  // Anchor and pivot both sit at the middle of the button's left edge, so the offset is the gap
  // between that edge and the mark. Mirroring the placement moves the mark to the right edge in
  // right-to-left languages.
  mark.setAnchors({0, 0.5f}, {0, 0.5f});
  mark.setPivot({0, 0.5f});
  mark.setAnchoredPosition({theme::kSpacing4, 0});
  mark.setSizeDelta({kit::kIconButtonSize / 2, kit::kIconButtonSize / 2});
  mark.gameObject().addComponent<kit::RightToLeftMirror>().placement = true;
  auto& icon = mark.gameObject().addComponent<platform::ui::Image>();
  icon.sprite = kit::sprites::icon(kit::sprites::Icon::play);
  icon.preserveAspect = true;
  // The mark lies on top of the undo button, whose touches it must not take.
  icon.raycastTarget = false;
  // Starts hidden, so an undo without an advert needs no further step; the screen switches it on
  // through the view.
  mark.gameObject().setActive(false);
  answer.view.rewarded = &mark.gameObject();
  return answer.view;
}

AnswerPopupView stalemateOpponentPopup(GameObject& screen) {
  Answer answer = answerPopup(screen, "popup_StalemateOpponent", "dialog_stalemate_title",
                              "dialog_stalemate_opponent_content");
  // The only answer here: the view's no and advert mark stay null, so code that handles answer
  // popups alike must check them before binding.
  answer.view.yes = mainAction(answer.frame, "OkButton", "dialog_ok");
  return answer.view;
}

}  // namespace scenes
