/*
 * Builds the page where a game is set up or a puzzle band is opened, and the controller that
 * answers its taps. The controller keeps a working copy of colour and level: a tap that changes
 * one writes it to QmPlayerPrefs and repaints through show(), while refresh() reads both back and
 * repaints the same way. Starting a game uses the working copy; starting a puzzle uses the band's
 * solved count instead. The builder adds the controller first, fills in its widget pointers as the
 * widgets appear, and binds the taps last.
 */
#include "scenes/game/GameSetupScreen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "Models/GameDifficulties.h"
#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "Quillmarsh/language/LocalDigits.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Records/GameLevel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Pager.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;
using kit::sprites::Icon;

// The screen's controller: the stored colour (1 white, 0 random, -1 black) and level index (0 to 17),
// read each time the screen shows and marked on the buttons and the level pager.
class GameSetupChoice : public kit::ScreenController {
 public:
  // Indexed like the colour buttons: entry i stands for colour 1 - i. The builder fills these
  // pointers after the component exists, so show() skips the ones that are still null.
  std::array<Image*, 3> colourFaces{};
  kit::Pager levels;
  LanguageUpdater* levelName = nullptr;
  Text* levelElo = nullptr;

  void chooseColour(int32_t colour) {
    AudioManager::playSound(*this, AudioManager::Sound::click);
    _colour = colour;
    QmPlayerPrefs::setColor(colour);
    show();
  }

  void stepLevel(int32_t step) {
    // Past either end of the levels named() gives an empty optional, and the step ends there with
    // no sound, no store and no repaint. The arrows therefore need no disabled state of their own
    // to keep the level in range.
    const std::optional<GameLevel> level = GameLevel::named(_level.number() + step);
    if (!level) return;
    AudioManager::playSound(*this, AudioManager::Sound::click);
    _level = *level;
    QmPlayerPrefs::setLevel(*level);
    show();
  }

  void play() const {
    AudioManager::playSound(*this, AudioManager::Sound::click);
    // The table is looked up by the level's zero-based index, while stepping works on its number;
    // the two are not interchangeable.
    const GameDifficulties::Difficulty& level = _levels.getDifficulty(_level.index());
    QmSceneManager::startGame(_colour, level.difficulty, Utils::toUpper(level.getName()),
                              std::string("(Elo ").append(level.elo).append(")"));
  }

  // The band's next puzzle: the one after the last solved, the last one once all are solved.
  void playPuzzle(int32_t band) const {
    AudioManager::playSound(*this, AudioManager::Sound::click);
    // The solved count doubles as the zero-based position of the next puzzle: 0 solved opens
    // position 0, 7 solved opens position 7. With every visible puzzle solved the count would
    // point one past the end, so the clamp holds it on the last one.
    const int32_t inBand = std::clamp(QmPlayerPrefs::GetSolvedPuzzleNewSystemCount(band), 0,
                                      PuzzlesFile::TOTAL_VISIBLE_PUZZLES() - 1);
    const int32_t index = PuzzlesFile::getDifficultyStartIndex(band) + inBand;
    // The position is split into a place within a level (remainder) and the level itself
    // (quotient), both counted from zero within the band, while index counts across the bands. If
    // a level held 20 puzzles, position 45 would be place 5 of level 2.
    QmSceneManager::startPuzzle(inBand % PuzzleLayout::NUM_PUZZLES_BY_LEVEL, index,
                                inBand / PuzzleLayout::NUM_PUZZLES_BY_LEVEL,
                                PuzzlesFile::Instance().getPuzzle(index), "", "");
  }

 protected:
  void refresh() override {
    // A stored value outside the three colours would match no button and still be passed on to
    // startGame, so it is pulled to the nearest end: 5 becomes 1, white.
    _colour = std::clamp(QmPlayerPrefs::getColor(), -1, 1);
    _level = QmPlayerPrefs::getLevel();
    show();
  }

 private:
  // Repaints everything from _colour and _level without touching the store, so callers must set
  // those two first. The face at i is highlighted when 1 - i equals _colour: for black, -1, that
  // is i = 2.
  void show() {
    for (std::size_t i = 0; i < colourFaces.size(); ++i)
      if (colourFaces[i] != nullptr)
        colourFaces[i]->color =
            1 - static_cast<int32_t>(i) == _colour ? theme::kSecondary : theme::kSurfaceRaised;
    const GameDifficulties::Difficulty& level = _levels.getDifficulty(_level.index());
    if (levelName != nullptr) {
      // The label holds a translation key, not text. Changing the key alone leaves the old words
      // on screen until updateString() looks the new one up.
      levelName->key =
          std::string("difficulty_name_").append(std::to_string(level.difficulty)).append("_upper");
      levelName->updateString();
    }
    if (levelElo != nullptr) levelElo->setText(LocalDigits::of(std::string("Elo ").append(level.elo)));
    levels.showPage(_level.index(), GameLevel::kCount);
  }

  GameDifficulties _levels;
  int32_t _colour = 1;
  // This and the white default above only stand until refresh() loads the stored choice.
  GameLevel _level{GameLevel::kFirst};
};

namespace {

constexpr float kColourSize = 160, kPieceInset = 16, kBandHeight = 96;

kit::Card section(GameObject& page, const std::string& titleKey) {
  kit::Card card = kit::card(page);
  card.column->childForceExpandHeight = false;
  kit::label(card.rect->gameObject(), titleKey, kit::kCaptionStyle);
  return card;
}

// A round choice holding a piece, or a caption for the random colour.
Button& colourButton(GameObject& row, const std::string& name, char piece, Image*& face) {
  // The star is only there because an icon button needs an icon: below it is either swapped for
  // the piece or hidden under the caption.
  kit::IconButton button = kit::iconButton(row, Icon::star, kColourSize);
  button.rect->gameObject().setName(name);
  button.rect->setSizeDelta({kColourSize, kColourSize});  // the row keeps it round
  // Hands the background image back through the reference, which is the controller's own slot, so
  // show() can recolour this button later.
  face = button.background;
  if (piece != 0) {
    button.icon->setSpriteByName(sprites::names::piece(sprites::kDefaultPieces, piece));
    button.icon->color = {1, 1, 1, 1};
    RectTransform& picture = button.icon->rectTransform();
    picture.setOffsetMin({kPieceInset, kPieceInset});
    picture.setOffsetMax({-kPieceInset, -kPieceInset});
  } else {
    button.icon->gameObject().setActive(false);
    kit::LabelStyle caption = kit::kCaptionStyle;
    caption.alignment = Alignment::MiddleCenter;
    caption.colour = theme::kText;
    kit::Label label = kit::label(button.rect->gameObject(), "setup_random", caption);
    label.rect->stretchToParent();
  }
  return *button.button;
}

// Every tap of the screen, bound to its controller.
void wireTaps(const GameSetupScreen& s, GameSetupChoice& choice, std::function<void()> onBack) {
  // The callback moves into the subscription, which outlives this call. It must not be empty,
  // since calling an empty std::function throws.
  s.back.button->onClick().subscribe([onBack = std::move(onBack)] { onBack(); });
  for (std::size_t i = 0; i < s.colours.size(); ++i) {
    // Buttons run white, random, black, so 0, 1, 2 become 1, 0, -1, the same mapping show() uses.
    // The colour is captured by value because the loop variable is gone by the time of a tap; the
    // controller is captured by reference and sits on the screen that holds the buttons.
    const int32_t colour = 1 - static_cast<int32_t>(i);
    s.colours[i]->onClick().subscribe([&choice, colour] { choice.chooseColour(colour); });
  }
  s.previousLevel->onClick().subscribe([&choice] { choice.stepLevel(-1); });
  s.nextLevel->onClick().subscribe([&choice] { choice.stepLevel(1); });
  s.play->onClick().subscribe([&choice] { choice.play(); });
  for (std::size_t band = 0; band < s.puzzleBands.size(); ++band) {
    const auto bandIndex = static_cast<int32_t>(band);
    s.puzzleBands[band]->onClick().subscribe([&choice, bandIndex] { choice.playPuzzle(bandIndex); });
  }
}

}  // namespace

// The struct is returned by value, so no tap may capture it: the handlers hold the controller, or
// plain values, instead.
GameSetupScreen GameSetupScreen::build(GameObject& canvasRoot, std::function<void()> onBack) {
  GameSetupScreen s;
  s.screen = kit::screen(canvasRoot, "scene_GameMenu");
  GameObject& screen = s.screen.rect->gameObject();
  s.back = kit::titledHeader(screen, "menu_new_game").header.back;

  kit::Column body = kit::screenBody(screen);
  GameObject& page = body.rect->gameObject();
  auto& choice = screen.addComponent<GameSetupChoice>();
  s.choice = &choice;

  kit::Card colours = section(page, "setup_colour");
  kit::Row colourRow = kit::row(colours.rect->gameObject(), theme::kSpacing4, {-1, kColourSize});
  colourRow.group->childAlignment = Alignment::MiddleCenter;
  colourRow.group->childForceExpandWidth = false;
  // With size control off the row only places its buttons, and the size colourButton sets on each
  // one stands.
  colourRow.group->childControlWidth = colourRow.group->childControlHeight = false;
  // The order is part of the contract, since position decides the colour a button stands for. A
  // zero instead of a piece letter selects the caption.
  const std::array<std::pair<const char*, char>, 3> colourFaces{
      {{"WhiteButton", 'K'}, {"RandomButton", 0}, {"BlackButton", 'k'}}};
  for (std::size_t i = 0; i < colourFaces.size(); ++i)
    s.colours[i] = &colourButton(colourRow.rect->gameObject(), colourFaces[i].first, colourFaces[i].second,
                                 choice.colourFaces[i]);

  kit::Card level = section(page, "setup_level");
  choice.levels = kit::pager(level.rect->gameObject(), "PreviousLevelButton", "NextLevelButton",
                             kit::kIconButtonSize * 1.5f);
  s.previousLevel = choice.levels.previous.button;
  s.nextLevel = choice.levels.next.button;
  GameObject& names = choice.levels.middle.rect->gameObject();
  kit::LabelStyle nameStyle{theme::kBodyLargeSize, theme::kText, true, Alignment::MiddleCenter,
                            LanguageUpdater::Case::defaultCase};
  // A starting key only: show() replaces it with the key of the stored level.
  s.levelName = kit::label(names, "difficulty_name_1_upper", nameStyle);
  s.levelName.rect->gameObject().setName("LevelName");
  choice.levelName = s.levelName.updater;
  kit::LabelStyle eloStyle = kit::kCaptionStyle;
  eloStyle.alignment = Alignment::MiddleCenter;
  choice.levelElo = kit::writtenLabel(names, "LevelElo", eloStyle, {-1, 56}).text;

  kit::TextButton play = kit::primaryButton(page, "menu_play");
  play.rect->gameObject().setName("StartGameButton");
  s.play = play.button;

  kit::Card puzzles = section(page, "menu_puzzles");
  kit::Column bands = kit::column(puzzles.rect->gameObject(), theme::kSpacing2);
  // A key's position is the band number given to playPuzzle, so reordering the keys alone would
  // put a title on another band's puzzles. The list must stay as long as puzzleBands, which the
  // loop fills by the same index.
  const std::array<const char*, 5> bandKeys{"puzzles_menu_easy", "puzzles_menu_normal", "puzzles_menu_hard",
                                            "puzzles_menu_challenging", "puzzles_menu_ultimate"};
  for (std::size_t band = 0; band < bandKeys.size(); ++band) {
    kit::TextButton button =
        kit::secondaryButton(bands.rect->gameObject(), bandKeys[band], {-1, kBandHeight});
    // Object names count from 1 and bands from 0: PuzzleBand1Button opens band 0.
    button.rect->gameObject().setName(
        std::string("PuzzleBand").append(std::to_string(band + 1)).append("Button"));
    s.puzzleBands[band] = button.button;
  }
  // Runs last because it dereferences the button pointers collected above.
  wireTaps(s, choice, std::move(onBack));
  return s;
}

}  // namespace scenes
