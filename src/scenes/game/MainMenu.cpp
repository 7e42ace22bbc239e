/*
 * Builds the menu page and the controller behind its Play card. Most cards go straight to a
 * QmSceneManager call; Play first checks for a saved game and, if there is one, shows a popup
 * whose two buttons come back to continueChoice(). The controller only holds pointers into the
 * built widgets, so the builder creates it early, sets those pointers as the label and popup
 * appear, and subscribes the taps at the end.
 */
#include "scenes/game/MainMenu.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Label.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
using kit::sprites::Icon;

// The screen's controller: the Play card names the stored level, read each time the menu shows, and Play
// offers the saved unfinished game or opens the set-up.
class MainMenuController : public kit::ScreenController {
 public:
  LanguageUpdater* levelName = nullptr;
  // The popup's object, set by the builder. play() and continueChoice() use it without a null
  // check, so it has to be set before a tap can reach them.
  GameObject* continueOffer = nullptr;

  void play() {
    // Nothing is loaded or cleared at this point; the saved game stays as it is until the player
    // answers the offer.
    if (QmPlayerPrefs::hasGameState()) {
      continueOffer->setActive(true);
    } else {
      QmSceneManager::loadGameMenu();
    }
  }

  // Continues the saved game as it was stored, or drops it for a new one chosen on the set-up.
  void continueChoice(bool continueGame) {
    int color = 0, difficulty = 0;
    std::string title, subtitle, initialFen;
    std::vector<tarnlock::Move> moves;
    bool userWhite = true;
    // The order of the test matters: for a new game the saved state is not even read. If reading
    // it fails, the code takes the same path as a refusal, so an unreadable save is cleared and
    // the player lands on the set-up rather than in a half-filled game.
    if (continueGame &&
        QmPlayerPrefs::getGameState(color, difficulty, title, subtitle, initialFen, moves, userWhite)) {
      // The saved state is not cleared on this path. The move list is handed over with std::move,
      // so it must not be read afterwards.
      QmSceneManager::startGame(color, difficulty, title, subtitle, initialFen, std::move(moves), userWhite);
    } else {
      QmPlayerPrefs::clearGameState();
      QmSceneManager::loadGameMenu();
    }
    // Reached from both branches, so the offer is not still open when the menu is shown again.
    continueOffer->setActive(false);
  }

 protected:
  void refresh() override {
    // The component is added to the screen before the level label is built, so a refresh in
    // between finds no label and has nothing to write.
    if (levelName == nullptr) return;
    // The key is made from the level's number, not its zero-based index: number 3 gives
    // difficulty_name_3_upper.
    const int level = QmPlayerPrefs::getLevel().number();
    levelName->key = std::string("difficulty_name_").append(std::to_string(level)).append("_upper");
    levelName->updateString();
  }
};

namespace {

constexpr float kPlayCardHeight = 440;
constexpr float kBoardPreviewSize = 340;
constexpr float kGridCardHeight = 300;
constexpr float kGridIconSize = 120;

// A square picture that keeps the sprite's proportions inside its box. It takes no raycasts, so a
// tap on it goes to the card it lies on instead of stopping at the image.
Image& picture(GameObject& parent, const std::string& name, render::SpritePtr sprite, float size,
               Color colour) {
  RectTransform& rect = kit::sizedWidget(parent, name, {size, size});
  auto& image = rect.gameObject().addComponent<Image>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  image.color = colour;
  image.raycastTarget = false;
  return image;
}

// The Play card and the label of its level, which the controller writes.
Button& playCard(GameObject& body, kit::Label& level) {
  kit::TappableCard card = kit::tappableCard(body, "PlayButton", {-1, kPlayCardHeight});
  card.card.image->color = theme::kPrimary;
  kit::Row inside = kit::row(card.card.rect->gameObject(), theme::kSpacing4, {-1, -1, 1});
  inside.group->childForceExpandHeight = false;
  inside.group->childAlignment = Alignment::MiddleLeft;
  // The text column asks for no width of its own and takes what the fixed-size board picture
  // leaves, so a long level name does not squeeze the picture.
  kit::Column texts = kit::column(inside.rect->gameObject(), theme::kSpacing2, {0, -1, 1});
  texts.group->childForceExpandHeight = false;
  texts.group->childAlignment = Alignment::MiddleLeft;
  kit::LabelStyle big{theme::kTitleSize, theme::kText, true, Alignment::MiddleLeft,
                      LanguageUpdater::Case::defaultCase};
  kit::label(texts.rect->gameObject(), "menu_play", big, {-1, 140});
  kit::LabelStyle levelStyle{theme::kBodyLargeSize, theme::kText, false, Alignment::MiddleLeft,
                             LanguageUpdater::Case::defaultCase};
  // Filled in through the reference for the builder, which passes its updater to the controller.
  // The key is a placeholder until refresh() writes the stored level.
  level = kit::label(texts.rect->gameObject(), "difficulty_name_1_upper", levelStyle, {-1, 72});
  level.rect->gameObject().setName("PlayLevel");
  // The preview is the last entry of kBoardSkins, whatever board the player uses, and back()
  // requires that list to be non-empty.
  picture(inside.rect->gameObject(), "BoardPreview",
          render::SpriteStore::shared().get(sprites::names::boardThumb(sprites::kBoardSkins.back().id)),
          kBoardPreviewSize, {1, 1, 1, 1});
  return *card.button;
}

Button& gridCard(GameObject& row, const std::string& name, const std::string& titleKey, Icon icon,
                 Color iconColour) {
  // No preferred width: the row's two cards share it equally.
  kit::TappableCard card = kit::tappableCard(row, name, {0, kGridCardHeight, 1});
  card.card.column->childForceExpandHeight = false;
  card.card.column->childAlignment = Alignment::MiddleCenter;
  picture(card.card.rect->gameObject(), "Icon", kit::sprites::icon(icon), kGridIconSize, iconColour);
  kit::LabelStyle style{theme::kBodyLargeSize, theme::kText, true, Alignment::MiddleCenter,
                        LanguageUpdater::Case::defaultCase};
  kit::label(card.card.rect->gameObject(), titleKey, style, {-1, 72});
  return *card.button;
}

// Every tap of the menu: the navigation commands and the controller's Play and its offer.
void wireTaps(const MainMenu& m, MainMenuController& controller) {
  // These handlers capture nothing because the scene manager's calls are static; only Play and the
  // two popup buttons need the controller.
  m.settings.button->onClick().subscribe([] { QmSceneManager::loadSettings(); });
  m.play->onClick().subscribe([&controller] { controller.play(); });
  m.continueGame.continueButton->onClick().subscribe([&controller] { controller.continueChoice(true); });
  m.continueGame.newGameButton->onClick().subscribe([&controller] { controller.continueChoice(false); });
  // Unlike Play, this goes to the set-up without the offer, and the saved game is not cleared
  // here.
  m.newGame.button->onClick().subscribe([] { QmSceneManager::loadGameMenu(); });
  m.dailyPuzzles->onClick().subscribe([] { QmSceneManager::loadDailyPuzzles(); });
  m.puzzles->onClick().subscribe([] { QmSceneManager::loadPuzzlesMenu(); });
  m.lessons->onClick().subscribe([] { QmSceneManager::loadLessons(); });
  m.league->onClick().subscribe([] { QmSceneManager::loadLeaderBoard(); });
}

}  // namespace

// Returned by value, so the handlers capture the controller, a component of the screen, and not
// this struct.
MainMenu MainMenu::build(GameObject& canvasRoot) {
  MainMenu m;
  m.screen = kit::screen(canvasRoot, "scene_MainMenu");
  GameObject& screen = m.screen.rect->gameObject();
  auto& controller = screen.addComponent<MainMenuController>();
  m.controller = &controller;

  kit::TitledHeader header = kit::titledHeader(screen, "game_title", {false, true});
  m.settings = header.header.settings;

  kit::Column body = kit::screenBody(screen);
  GameObject& page = body.rect->gameObject();
  m.play = &playCard(page, m.playLevel);
  controller.levelName = m.playLevel.updater;
  // Built on the screen after the body rather than inside the page, so it stays out of the page's
  // column and, as a later sibling, is drawn over the cards.
  m.continueGame = continueGamePopup(screen);
  controller.continueOffer = &m.continueGame.popup->gameObject();
  m.newGame = kit::secondaryButton(page, "menu_new_game");
  m.newGame.rect->gameObject().setName("NewGameButton");

  kit::Row first = kit::row(page, theme::kSpacing3, {-1, kGridCardHeight});
  m.dailyPuzzles = &gridCard(first.rect->gameObject(), "DailyPuzzlesButton", "menu_daily_puzzles", Icon::fire,
                             theme::kDanger);
  m.puzzles = &gridCard(first.rect->gameObject(), "PuzzlesButton", "menu_puzzles", Icon::puzzlePiece,
                        theme::kSecondary);
  kit::Row second = kit::row(page, theme::kSpacing3, {-1, kGridCardHeight});
  m.lessons =
      &gridCard(second.rect->gameObject(), "LessonsButton", "menu_lessons", Icon::book, theme::kPrimary);
  m.league = &gridCard(second.rect->gameObject(), "LeagueButton", "menu_league", Icon::trophy, theme::kGold);
  // Every button pointer, including the popup's two, must be set by now, since wireTaps
  // dereferences them all at once.
  wireTaps(m, controller);
  return m;
}

}  // namespace scenes
