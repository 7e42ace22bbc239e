#include "scenes/game/MainMenu.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Label.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
using kit::sprites::Icon;

namespace {

constexpr float kPlayCardHeight = 440;
constexpr float kBoardPreviewSize = 340;
constexpr float kGridCardHeight = 300;
constexpr float kGridIconSize = 120;
constexpr int kLevels = 18;

// A card that reacts as the kit's buttons do: its panel takes the touch, it shrinks while pressed.
Button& tappable(kit::Card card, const std::string& name) {
  GameObject& object = card.rect->gameObject();
  object.setName(name);
  card.image->raycastTarget = true;
  auto& button = object.addComponent<Button>();
  button.targetGraphic = card.image;
  button.highlightedColor = button.disabledColor = {1, 1, 1, 1};
  button.pressedColor = {0.9f, 0.9f, 0.9f, 1};
  auto& feedback = object.addComponent<kit::ButtonFeedback>();
  feedback.button = &button;
  feedback.group = &object.addComponent<CanvasGroup>();
  return button;
}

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

Button& playCard(GameObject& body) {
  kit::Card card = kit::card(body, {-1, kPlayCardHeight});
  card.image->color = theme::kPrimary;
  Button& button = tappable(card, "PlayButton");
  kit::Row inside = kit::row(card.rect->gameObject(), theme::kSpacing4, {-1, -1, 1});
  inside.group->childForceExpandHeight = false;
  inside.group->childAlignment = Alignment::MiddleLeft;
  kit::Column texts = kit::column(inside.rect->gameObject(), theme::kSpacing2, {0, -1, 1});
  texts.group->childForceExpandHeight = false;
  texts.group->childAlignment = Alignment::MiddleLeft;
  kit::LabelStyle big{theme::kTitleSize, theme::kText, true, Alignment::MiddleLeft,
                      LanguageUpdater::Case::defaultCase};
  kit::label(texts.rect->gameObject(), "menu_play", big, {-1, 140});
  // The stored level is an index from 0.
  const int level = std::clamp(QmPlayerPrefs::getDifficulty() + 1, 1, kLevels);
  kit::LabelStyle levelStyle{theme::kBodyLargeSize, theme::kText, false, Alignment::MiddleLeft,
                             LanguageUpdater::Case::defaultCase};
  kit::label(texts.rect->gameObject(), "difficulty_name_" + std::to_string(level) + "_upper", levelStyle,
             {-1, 72});
  picture(inside.rect->gameObject(), "BoardPreview",
          render::SpriteStore::shared().get(sprites::names::boardThumb(sprites::kBoardSkins.back().id)),
          kBoardPreviewSize, {1, 1, 1, 1});
  return button;
}

Button& gridCard(GameObject& row, const std::string& name, const std::string& titleKey, Icon icon,
                 Color iconColour) {
  // No preferred width: the row's two cards share it equally.
  kit::Card card = kit::card(row, {0, kGridCardHeight, 1});
  Button& button = tappable(card, name);
  card.column->childForceExpandHeight = false;
  card.column->childAlignment = Alignment::MiddleCenter;
  picture(card.rect->gameObject(), "Icon", kit::sprites::icon(icon), kGridIconSize, iconColour);
  kit::LabelStyle style{theme::kBodyLargeSize, theme::kText, true, Alignment::MiddleCenter,
                        LanguageUpdater::Case::defaultCase};
  kit::label(card.rect->gameObject(), titleKey, style, {-1, 72});
  return button;
}

// Continues the saved game as it was stored, or drops it for a new one chosen on the set-up.
void continueChoice(bool continueGame, GameObject& popup) {
  int color = 0, difficulty = 0;
  std::string title, subtitle, initialFen;
  std::vector<tarnlock::Move> moves;
  bool userWhite = true;
  if (continueGame &&
      QmPlayerPrefs::getGameState(color, difficulty, title, subtitle, initialFen, moves, userWhite)) {
    QmSceneManager::startGame(color, difficulty, title, subtitle, initialFen, std::move(moves), userWhite);
  } else {
    QmPlayerPrefs::clearGameState();
    QmSceneManager::loadGameMenu();
  }
  popup.setActive(false);
}

}  // namespace

MainMenu MainMenu::build(GameObject& canvasRoot) {
  MainMenu m;
  m.screen = kit::screen(canvasRoot, "scene_MainMenu");
  GameObject& screen = m.screen.rect->gameObject();

  kit::Row header = kit::headerSlot(screen);
  kit::label(header.rect->gameObject(), "game_title", kit::kHeadingStyle, {-1, -1, 1});
  m.settings = kit::iconButton(header.rect->gameObject(), Icon::gear);
  m.settings.rect->gameObject().setName("SettingsButton");
  m.settings.button->onClick().subscribe([] { QmSceneManager::loadSettings(); });

  kit::Column body = kit::screenBody(screen);
  GameObject& page = body.rect->gameObject();

  m.play = &playCard(page);
  m.continueGame = continueGamePopup(screen);
  GameObject* offer = &m.continueGame.popup->gameObject();
  m.play->onClick().subscribe([offer] {
    if (QmPlayerPrefs::hasGameState()) {
      offer->setActive(true);
    } else {
      QmSceneManager::loadGameMenu();
    }
  });
  m.continueGame.continueButton->onClick().subscribe([offer] { continueChoice(true, *offer); });
  m.continueGame.newGameButton->onClick().subscribe([offer] { continueChoice(false, *offer); });
  m.newGame = kit::secondaryButton(page, "menu_new_game");
  m.newGame.rect->gameObject().setName("NewGameButton");
  m.newGame.button->onClick().subscribe([] { QmSceneManager::loadGameMenu(); });

  kit::Row first = kit::row(page, theme::kSpacing3, {-1, kGridCardHeight});
  m.dailyPuzzles = &gridCard(first.rect->gameObject(), "DailyPuzzlesButton", "menu_daily_puzzles", Icon::fire,
                             theme::kDanger);
  m.dailyPuzzles->onClick().subscribe([] { QmSceneManager::loadDailyPuzzles(); });
  m.puzzles = &gridCard(first.rect->gameObject(), "PuzzlesButton", "menu_puzzles", Icon::puzzlePiece,
                        theme::kSecondary);
  m.puzzles->onClick().subscribe([] { QmSceneManager::loadPuzzlesMenu(); });
  kit::Row second = kit::row(page, theme::kSpacing3, {-1, kGridCardHeight});
  m.lessons =
      &gridCard(second.rect->gameObject(), "LessonsButton", "menu_lessons", Icon::book, theme::kPrimary);
  m.lessons->onClick().subscribe([] { QmSceneManager::loadLessons(); });
  m.league = &gridCard(second.rect->gameObject(), "LeagueButton", "menu_league", Icon::trophy, theme::kGold);
  m.league->onClick().subscribe([] { QmSceneManager::loadLeaderBoard(); });
  return m;
}

}  // namespace scenes
