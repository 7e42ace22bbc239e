/*
 * Builds the game screen's popups and connects their buttons to the panel components. Two ways of
 * hiding run through it: popups made with framedPanel start transparent through their canvas group
 * and are closed by their component, while those made with activatedFrame start with an inactive
 * root and are closed by deactivating it. The click handlers copy a raw pointer to the component
 * or the root, since the local frame is gone once the builder returns. Those objects must
 * therefore live as long as the buttons can be clicked.
 */
#include "scenes/dialogs/StandInPopupViews.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/dialogs/PanelFrames.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace panel_parts;
using namespace platform::ui;
using platform::GameObject;

namespace {

constexpr float kStarSize = 112, kAvatarSize = 240;

// A group of the result's buttons, shown for one outcome.
GameObject& outcome(const kit::PopupFrame& frame, const std::string& name) {
  // Each outcome is its own column in the same card. It is returned without being hidden, and the
  // popup receives a pointer to it.
  kit::Column group = kit::column(frame.card.rect->gameObject(), theme::kSpacing3);
  group.rect->gameObject().setName(name);
  return group.rect->gameObject();
}

// The counterpart of mainAction and otherAction for a button inside an outcome group rather than
// directly in the card. It returns the button so that the caller can subscribe in the same
// expression.
Button* action(GameObject& group, const std::string& name, const std::string& key, bool main) {
  kit::TextButton button = main ? kit::primaryButton(group, key) : kit::secondaryButton(group, key);
  button.rect->gameObject().setName(name);
  return button.button;
}

}  // namespace

ChessEndGamePopup& endGamePopup(GameObject& screen) {
  kit::PopupFrame frame;
  // framedPanel fills `frame` as well as returning the component, so nothing may read `frame`
  // before this call. It also runs OnValidate, at which point the fields assigned below are still
  // unset.
  auto& popup = framedPanel<ChessEndGamePopup>(screen, "popup_EndGame", "game_win_title", frame);
  popup.title = frame.title.updater;
  frame.title.rect->gameObject().setName("ResultTitle");
  kit::LabelStyle reason;
  reason.alignment = Alignment::MiddleCenter;
  reason.colour = theme::kTextMuted;
  popup.drawTitle = kit::label(frame.card.rect->gameObject(), "game_draw_by_agreement", reason).updater;
  popup.drawTitle->gameObject().setName("DrawReason");
  ChessEndGamePopup* target = &popup;
  frame.close.button->onClick().subscribe([target] { target->onCrossButtonClick(); });

  popup.gameWin = &outcome(frame, "GameWin");
  action(*popup.gameWin, "NextLevelButton", "dialog_next_level", true)->onClick().subscribe([target] {
    target->onNextIAButtonClick();
  });
  action(*popup.gameWin, "NewGameButton", "menu_new_game", false)->onClick().subscribe([target] {
    target->onNewGameButtonClick();
  });
  // A loss and a draw share this group, with a single retry button for both.
  popup.gameLoseDraw = &outcome(frame, "GameLoseDraw");
  action(*popup.gameLoseDraw, "TryAgainButton", "dialog_try_again", true)->onClick().subscribe([target] {
    target->onTryAgainButtonClick();
  });
  popup.puzzleWin = &outcome(frame, "PuzzleWin");
  popup.nextPuzzleButton =
      &action(*popup.puzzleWin, "NextPuzzleButton", "dialog_next_puzzle", true)->gameObject();
  // The popup stores the button's object, not the Button, so the component is fetched back from it
  // to subscribe.
  popup.nextPuzzleButton->getComponent<Button>()->onClick().subscribe(
      [target] { target->onNextPuzzleButtonClick(); });
  popup.challengeWinButton =
      &action(*popup.puzzleWin, "ChallengesButton", "menu_daily_puzzles", true)->gameObject();
  popup.puzzleLose = &outcome(frame, "PuzzleLose");
  action(*popup.puzzleLose, "TryAgainButton", "dialog_try_again", true)->onClick().subscribe([target] {
    target->onTryAgainButtonClick();
  });
  popup.challengeLoseButton =
      &action(*popup.puzzleLose, "ChallengesButton", "menu_daily_puzzles", false)->gameObject();
  // The win and lose groups each have their own challenges button. Both must be assigned before
  // this loop, which gives them the same handler.
  for (GameObject* challenges : {popup.challengeWinButton, popup.challengeLoseButton})
    challenges->getComponent<Button>()->onClick().subscribe([target] { target->onChallengesButtonClick(); });
  // Sits in the card itself, outside the outcome groups, so showing or hiding a group does not
  // affect it.
  otherAction(frame, "MenuButton", "dialog_menu")->onClick().subscribe([target] {
    target->onMenuButtonClick();
  });
  return popup;
}

PopupBonuses& bonusesPopup(GameObject& screen) {
  kit::PopupFrame frame;
  auto& popup = framedPanel<PopupBonuses>(screen, "popup_Bonuses", "bonus_title", frame);
  paragraph(frame, "bonus_content");
  PopupBonuses* target = &popup;
  // Closes through the component's Hide, not by deactivating the root, because framedPanel hides
  // this kind of popup through its canvas group.
  frame.close.button->onClick().subscribe([target] { target->Hide(); });
  mainAction(frame, "OkButton", "dialog_ok")->onClick().subscribe([target] { target->Hide(); });
  return popup;
}

RateUsPopup& rateUsPopup(GameObject& screen) {
  kit::PopupFrame frame;
  auto& popup = framedPanel<RateUsPopup>(screen, "popup_RateUs", "rate_us_title", frame);
  paragraph(frame, "rate_us_content");
  RateUsPopup* target = &popup;
  frame.close.button->onClick().subscribe([target] { target->onCrossButtonClick(); });
  kit::Row stars = kit::row(frame.card.rect->gameObject(), theme::kSpacing2, {-1, kStarSize});
  stars.rect->gameObject().setName("Stars");
  stars.group->childAlignment = Alignment::MiddleCenter;
  // Names count from one and indices from zero: for i = 4 the object is "Star5", its click calls
  // onStarClick(4) and its image goes to stars[4]. The handler copies `i`, so each star keeps its
  // own index. popup.stars needs at least five places.
  for (int32_t i = 0; i < 5; ++i) {
    RectTransform& rect =
        kit::sizedWidget(stars.rect->gameObject(), "Star" + std::to_string(i + 1), {kStarSize, kStarSize});
    auto& star = rect.gameObject().addComponent<Image>();
    star.sprite = kit::sprites::icon(kit::sprites::Icon::star);
    star.preserveAspect = true;
    rect.gameObject().addComponent<Button>().onClick().subscribe([target, i] { target->onStarClick(i); });
    popup.stars[static_cast<std::size_t>(i)] = &star;
  }
  Button* submit = mainAction(frame, "SubmitButton", "rate_us_submit");
  submit->onClick().subscribe([target] { target->onSubmit(); });
  popup.submit = &submit->gameObject();
  // Called last, when the five star images and the submit object are all assigned, so the initial
  // look can be worked out from them.
  popup.updateStars();
  return popup;
}

AvatarMenu& avatarMenu(GameObject& screen) {
  kit::PopupFrame frame = activatedFrame(screen, "popup_AvatarMenu", "avatar_title");
  // The root is already inactive here, so the menu's fields are filled in before it is first
  // shown.
  auto& menu = frame.root->addComponent<AvatarMenu>();
  // A round badge: the column stretches the widget, the picture keeps its shape.
  RectTransform& badge = kit::sizedWidget(frame.card.rect->gameObject(), "Avatar", {-1, kAvatarSize});
  auto& disc = badge.gameObject().addComponent<Image>();
  disc.sprite = kit::sprites::circle(kAvatarSize);
  disc.preserveAspect = true;
  disc.color = theme::kSecondary;
  disc.raycastTarget = false;
  RectTransform& picture = addWidget(badge.gameObject(), "Piece");
  // The picture covers the whole badge widget, like the disc behind it; preserveAspect on both
  // keeps them from being stretched with the widget's width.
  picture.stretchToParent();
  menu.avatar = &picture.gameObject().addComponent<Image>();
  menu.avatar->preserveAspect = true;
  menu.avatar->raycastTarget = false;
  RectTransform& name =
      kit::sizedWidget(frame.card.rect->gameObject(), "Pseudo", {-1, theme::kMainButtonHeight});
  menu.pseudo = &name.gameObject().addComponent<Text>();
  menu.pseudo->setEscaped(true);  // the player's own text
  menu.pseudo->setFontSize(theme::kBodyLargeSize);
  menu.pseudo->setAlignment(Alignment::MiddleCenter);
  menu.pseudo->color = theme::kText;
  GameObject* root = frame.root;
  mainAction(frame, "OkButton", "dialog_ok")->onClick().subscribe([root] { root->setActive(false); });
  return menu;
}

GameObject& weeklyChallengeCompletedPopup(GameObject& screen) {
  kit::PopupFrame frame = activatedFrame(screen, "popup_WeeklyChallengeCompleted", "weekly_challenge_title");
  paragraph(frame, "weekly_challenge_completed_content");
  GameObject* root = frame.root;
  // There is no panel component, so closing just deactivates the root. The next activation enables
  // the fader again and replays the fade.
  frame.close.button->onClick().subscribe([root] { root->setActive(false); });
  mainAction(frame, "OkButton", "dialog_ok")->onClick().subscribe([root] { root->setActive(false); });
  return *root;
}

}  // namespace scenes
