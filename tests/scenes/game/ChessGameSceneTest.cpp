/*
 * Plays through the whole game scene by taps and checks which screens are on display and what they
 * pass to one another. Three places hold the state that the tests read: QmSceneManager with the
 * current screen index, QmSingleton with the game about to be played, and QmPlayerPrefs with the
 * choices that are kept. A typical test starts on the main menu, taps its way to the set-up or the
 * board screen, and compares these with what the screens show. The singleton and the language
 * outlive a test, so tests that leave a puzzle or another language behind put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ChessGame/dialogs/ChessGameButton.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "GameSceneFixture.h"
#include "Menu/loader/SceneEnabler.h"
#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Services/ServiceProvider.h"
#include "chessapi/ChessBoard.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTargets.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/game/ChessGameScene.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/sprites/SpriteNames.h"
#include "support/PlayerDataFixture.h"

namespace {

using Screen = QmSceneManager::Screen;

// The game scene on the reference canvas.
class ChessGameSceneTest : public testsupport::GameSceneTest {
 protected:
  // Each test of this class gets a newly built scene that has already run one frame.
  void SetUp() override {
    buildScene({1080, 1920});
    frame();
  }

  // Gives the names in the order of allScreens(), not in the order the screens were opened, so the
  // settings come after the main menu in a comparison.
  std::vector<std::string> displayed() {
    std::vector<std::string> names;
    for (Screen* screen : allScreens())
      if (screen->IsDisplayed()) names.push_back(screen->gameObject().name());
    return names;
  }
  // The expected lists of names follow this order, so a screen added or moved here changes them
  // too.
  std::vector<Screen*> allScreens() {
    return {game.mainMenu.screen.screen,    game.gameMenu.screen.screen,     game.board.controller,
            game.puzzlesMenu.screen.screen, game.dailyPuzzles.screen.screen, game.leaderBoard.screen.screen,
            game.lessons.screen.screen,     game.settings.screen.screen};
  }
};

TEST_F(ChessGameSceneTest, StartsOnTheMainMenuWithEveryScreenNamedAfterItsIndex) {
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_MainMenu"});
  std::vector<std::string> names;
  for (Screen* screen : allScreens()) names.push_back(screen->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"scene_MainMenu", "scene_GameMenu", "scene_GameScene",
                                             "scene_PuzzlesMenu", "scene_DailyPuzzles", "scene_LeaderBoard",
                                             "scene_Lessons", "scene_Settings"}));
  EXPECT_EQ(game.manager->gamePuzzlesGO, nullptr) << "puzzles play on the board screen for now";
}

// A player finds every screen of the navigation table from the main menu: each screen reached is shown
// again for each of its buttons a tap reaches, the button is tapped, and every screen then on display
// counts as reached. The board screen is reached but not explored: its buttons play the game.
TEST_F(ChessGameSceneTest, EveryScreenOfTheTableIsReachedByTapsFromTheMainMenu) {
  // Collects the buttons a player could really press on a screen: interactable, on the visible
  // canvas, and not covered where the tap would land. Ownership is found by walking up the parents
  // from the button to the screen's root.
  const auto buttonsOf = [this](const Screen& screen) {
    std::vector<platform::ui::Button*> buttons;
    ui_.forEachActiveObject([&](platform::GameObject& object) {
      auto* button = object.getComponent<platform::ui::Button>();
      if (button == nullptr || !button->interactable) return;
      for (const platform::GameObject* up = &object; up != nullptr; up = up->parent())
        if (up == &screen.gameObject() && platform::ui::isOnScreen(ui_, object) &&
            platform::ui::tapReaches(ui_, object))
          buttons.push_back(button);
    });
    return buttons;
  };
  // The main menu counts as reached from the start, since no tap leads to it first.
  std::set<std::string> reached{"scene_MainMenu"};
  std::vector<const QmSceneManager::ScreenRow*> toExplore{
      QmSceneManager::rowOf(QmSceneManager::scene_MainMenu)};
  // A screen is pushed only when it first enters the reached set, so each one is explored at most
  // once and the loop ends.
  while (!toExplore.empty()) {
    const QmSceneManager::ScreenRow& row = *toExplore.back();
    toExplore.pop_back();
    const Screen& screen = *(game.manager->*row.field);
    // A tap may lead away or change the screen, so the screen is loaded again and its buttons are
    // listed afresh for each index. With three buttons it is loaded four times: for 0, 1 and 2,
    // and once more to find that index 3 is past the end.
    for (std::size_t i = 0;; ++i) {
      QmSceneManager::load(row.index);
      frame(0.5);
      const std::vector<platform::ui::Button*> buttons = buttonsOf(screen);
      if (i >= buttons.size()) break;
      SCOPED_TRACE(buttons[i]->gameObject().path());
      tapOn(*buttons[i]->gameObject().getComponent<platform::ui::RectTransform>());
      for (const QmSceneManager::ScreenRow& next : QmSceneManager::screenTable()) {
        const Screen* shown = game.manager->*next.field;
        // The order of the tests matters: a row without a screen must not be dereferenced, and a
        // hidden screen must not be inserted as reached. The insertion comes last and fails for a
        // screen already known.
        if (shown == nullptr || !shown->IsDisplayed() || !reached.insert(next.rootName).second) continue;
        if (next.index != QmSceneManager::scene_GameScene) toExplore.push_back(&next);
      }
    }
  }
  for (const QmSceneManager::ScreenRow& row : QmSceneManager::screenTable()) {
    // Rows without a screen in this scene have nothing to reach. The puzzle screen is one, as the
    // first test shows.
    if (game.manager->*row.field == nullptr) continue;
    EXPECT_TRUE(reached.contains(row.rootName)) << row.rootName;
  }
  // The singleton outlives this test, so a puzzle picked up by one of the taps is dropped here.
  QmSingleton::Instance().game_puzzle.reset();
}

// Clicks and the board's move sounds find the manager from their own object; the game screen asks for
// the live one.
TEST_F(ChessGameSceneTest, EveryScreenFindsTheScenesSoundManager) {
  // Checked first because the loop compares pointers: with no manager at all, null would equal
  // null and each screen would pass.
  ASSERT_NE(AudioManager::Instance(), nullptr);
  for (Screen* screen : allScreens())
    EXPECT_EQ(AudioManager::findAudioManager(&screen->gameObject()), AudioManager::Instance())
        << screen->gameObject().name();
}

TEST_F(ChessGameSceneTest, EachMainMenuEntryOpensItsScreenAndItsBackButtonReturns) {
  // One way into a screen and out again: the button on the main menu, the screen it opens, that
  // screen's back button and the index expected in between.
  struct Case {
    const char* entry;
    platform::ui::Button* button;
    const scenes::kit::Screen* screen;
    const scenes::kit::IconButton* back;
    int32_t index;
  };
  // Shortens the rows for the screens that share the PlainScreen layout. The set-up screen is of
  // another type, so its two rows are written out.
  const auto plain = [](const char* entry, platform::ui::Button* button, const scenes::PlainScreen& screen,
                        int32_t index) {
    return Case{entry, button, &screen.screen, &screen.back, index};
  };
  const Case cases[] = {
      {"play, with no saved game", game.mainMenu.play, &game.gameMenu.screen, &game.gameMenu.back,
       QmSceneManager::scene_GameMenu},
      {"new game", game.mainMenu.newGame.button, &game.gameMenu.screen, &game.gameMenu.back,
       QmSceneManager::scene_GameMenu},
      plain("puzzles", game.mainMenu.puzzles, game.puzzlesMenu, QmSceneManager::scene_PuzzlesMenu),
      plain("daily puzzles", game.mainMenu.dailyPuzzles, game.dailyPuzzles,
            QmSceneManager::scene_DailyPuzzles),
      plain("league", game.mainMenu.league, game.leaderBoard, QmSceneManager::scene_LeaderBoard),
      plain("lessons", game.mainMenu.lessons, game.lessons, QmSceneManager::scene_Lessons),
  };
  // Each pass starts and ends on the main menu, so the rows do not depend on their order, but a
  // back button that fails to return upsets the rows after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    tapOn(*c.button->gameObject().getComponent<platform::ui::RectTransform>());
    EXPECT_EQ(QmSceneManager::currentSceneIndex, c.index);
    EXPECT_EQ(displayed(), std::vector<std::string>{c.screen->rect->gameObject().name()});
    tapOn(*c.back->rect);
    EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
    EXPECT_EQ(displayed(), std::vector<std::string>{"scene_MainMenu"});
  }
}

TEST_F(ChessGameSceneTest, TheSettingsComeOverTheMainMenuAndTheirBackButtonOnlyTakesThemAway) {
  tapOn(*game.mainMenu.settings.rect);
  // Two names are expected because the settings lie on top: the main menu stays displayed and the
  // current index does not change.
  EXPECT_EQ(displayed(), (std::vector<std::string>{"scene_MainMenu", "scene_Settings"}));
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  // The overlay covers the menu: a tap where the Play card is reaches the settings, not the card.
  tapOn(*game.mainMenu.play->gameObject().getComponent<platform::ui::RectTransform>());
  // Had the tap gone through to the card, the index would now be that of the set-up screen.
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  tapOn(*game.settings.back.rect);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_MainMenu"});
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
}

TEST_F(ChessGameSceneTest, TheSetUpHandsTheChosenColourAndLevelToTheBoardScreenAndKeepsThem) {
  tapOn(*game.mainMenu.play->gameObject().getComponent<platform::ui::RectTransform>());
  // A reference to the scene's own view, so the checks further down see the same screen when it is
  // shown again.
  scenes::GameSetupScreen& setup = game.gameMenu;
  // The stored level index 1 is level 2; the stored colour is white.
  EXPECT_EQ(setup.levelName.updater->key, "difficulty_name_2_upper");
  const auto tapButton = [&](platform::ui::Button* button) {
    tapOn(*button->gameObject().getComponent<platform::ui::RectTransform>());
  };
  tapButton(setup.colours[2]);
  // From level 2 the first tap goes to level 1, and the second must change nothing.
  tapButton(setup.previousLevel);
  tapButton(setup.previousLevel);  // nothing below level 1
  EXPECT_EQ(setup.levelName.updater->key, "difficulty_name_1_upper");
  // Seventeen taps lead from level 1 to 18, and the other three press against the upper end.
  for (int i = 0; i < 20; ++i) tapButton(setup.nextLevel);  // nothing above level 18
  EXPECT_EQ(setup.levelName.updater->key, "difficulty_name_18_upper");
  tapButton(setup.play);
  const QmSingleton& state = QmSingleton::Instance();
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_GameScene);
  // The third colour button gives -1, both in the game about to start and in the stored
  // preference.
  EXPECT_EQ(state.game_color, -1);
  EXPECT_EQ(state.game_difficulty, 18);
  EXPECT_EQ(state.game_title, Utils::toUpper(LanguageDictionary::get("difficulty_name_18_upper")));
  EXPECT_EQ(state.game_subtitle, "(Elo 2800)");
  // An ordinary game must not carry a puzzle, which would otherwise be played in its place on the
  // board screen.
  EXPECT_EQ(state.game_puzzle, nullptr);
  EXPECT_EQ(QmPlayerPrefs::getColor(), -1);
  // The preference counts levels from 0 and the game state from 1, so level 18 is stored as 17.
  // Mixing up the two shifts the level by one.
  EXPECT_EQ(QmPlayerPrefs::getDifficulty(), 17);

  // Shown again, the main menu's Play card and the set-up read the stored choice; the board screen's back
  // leads to the main menu. At the last level the next arrow is off, at the first the previous one.
  tapOn(*game.board.back.rect);
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  EXPECT_EQ(game.mainMenu.playLevel.updater->key, "difficulty_name_18_upper");
  tapOn(*game.mainMenu.newGame.rect);
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_GameMenu);
  EXPECT_EQ(setup.levelName.updater->key, "difficulty_name_18_upper");
  EXPECT_FALSE(setup.nextLevel->interactable);
  EXPECT_TRUE(setup.previousLevel->interactable);
  // Written behind the screen's back, so the new level can show only if loading the set-up reads
  // the preference again. The index 0 is level 1, where the arrows change roles.
  QmPlayerPrefs::setDifficulty(0);
  QmSceneManager::loadGameMenu();
  EXPECT_EQ(setup.levelName.updater->key, "difficulty_name_1_upper");
  EXPECT_TRUE(setup.nextLevel->interactable);
  EXPECT_FALSE(setup.previousLevel->interactable);
  // The main menu's card has its own label and has to read the preference again as well.
  QmSceneManager::loadMainMenu();
  EXPECT_EQ(game.mainMenu.playLevel.updater->key, "difficulty_name_1_upper");
}

// The set-up's Elo, the board screen's title and its counts write their digits alike: Arabic-Indic in
// Arabic, European in every other language (Hebrew too).
TEST_F(ChessGameSceneTest, EveryNumberOfALanguageIsWrittenInItsOneKindOfDigits) {
  // Looks for a single ASCII digit, which is enough because each text is also tested for the other
  // kind.
  const auto european = [](const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // U+0660 to U+0669: 0xD9 then 0xA0 to 0xA9.
  const auto arabicIndic = [](const std::string& text) {
    // Writing i + 1 on the left keeps an empty text out of the loop, where size() - 1 would wrap
    // round. U+0665, for example, is the pair 0xD9 0xA5, and masking the second byte gives 0xA0.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
      if (text[i] == '\xD9' && (static_cast<unsigned char>(text[i + 1]) & 0xF0) == 0xA0) return true;
    return false;
  };
  // Hebrew is here because it is written from right to left like Arabic and yet must keep European
  // digits.
  for (const QmLanguage::Lang language :
       {QmLanguage::Lang::English, QmLanguage::Lang::Arabic, QmLanguage::Lang::Hebrew}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(language));
    // The language is set before the set-up is loaded, so the texts checked below are written
    // under it.
    LanguageDictionary::setInstanceLanguage(language);
    const bool arabic = language == QmLanguage::Lang::Arabic;
    QmSceneManager::loadGameMenu();
    frame(0.5);
    // The label is found by its object name, and the test stops if the name is gone because the
    // pointer is used below.
    const platform::GameObject* elo =
        Utils::findRecursivelyByName(&game.gameMenu.screen.rect->gameObject(), "LevelElo");
    ASSERT_NE(elo, nullptr);
    const ChessGameButton& undo = *game.board.controller->_buttonsPanelUndoButton;
    // Starting a game fills the board screen's subtitle and the count on the undo button, two of
    // the three texts compared.
    tapOn(*game.gameMenu.play->gameObject().getComponent<platform::ui::RectTransform>());
    frame(0.5);
    // The Elo label is read after its screen has been left, which works because a hidden object
    // keeps its text.
    for (const std::string& text :
         {elo->getComponent<platform::ui::Text>()->text(), game.board.subtitle->text(), undo._text->text()}) {
      // The two checks together demand one kind of digit and forbid the other. A text with no
      // digit at all fails too: in English at the second check, in Arabic at the first.
      EXPECT_EQ(arabicIndic(text), arabic) << text;
      EXPECT_EQ(european(text), !arabic) << text;
    }
    QmSceneManager::loadMainMenu();
    frame(0.5);
  }
  // The dictionary instance is shared, so English is put back for the tests that follow.
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
}

TEST_F(ChessGameSceneTest, APuzzleBandStartsTheOneAfterItsLastSolvedOnItsPageOfTheGrid) {
  // Puzzle 36 is the last one solved in band 1, so that band must go on with 37. Nothing is stored
  // for band 0, which must start at 0.
  QmPlayerPrefs::AddLastSolvedPuzzleNewSystem(1, 36);
  tapOn(*game.mainMenu.play->gameObject().getComponent<platform::ui::RectTransform>());
  struct Case {
    int band, inBand;
  };
  // The set-up is loaded anew for each band, because the tap on a band leaves it for the board
  // screen.
  for (const Case c : {Case{0, 0}, Case{1, 37}}) {
    SCOPED_TRACE(c.band);
    QmSceneManager::loadGameMenu();
    frame(0.5);
    tapOn(*game.gameMenu.puzzleBands[static_cast<std::size_t>(c.band)]
               ->gameObject()
               .getComponent<platform::ui::RectTransform>());
    const QmSingleton& state = QmSingleton::Instance();
    EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_GameScene);
    ASSERT_NE(state.game_puzzle, nullptr);
    // The overall index is the first index of the band plus the place within it, and the puzzle
    // loaded must carry that same index.
    EXPECT_EQ(state.game_puzzleIndex, PuzzlesFile::getDifficultyStartIndex(c.band) + c.inBand);
    EXPECT_EQ(state.game_puzzle->index, state.game_puzzleIndex);
    // The place within the band splits into a page and a button: the quotient by the page size is
    // the page, the remainder the button on it.
    EXPECT_EQ(state.game_puzzleIndexButton, c.inBand % PuzzleLayout::NUM_PUZZLES_BY_LEVEL);
    EXPECT_EQ(state.game_puzzleLevel, c.inBand / PuzzleLayout::NUM_PUZZLES_BY_LEVEL);
  }
  // Dropped so that no later test finds a puzzle in the shared singleton.
  QmSingleton::Instance().game_puzzle.reset();
}

TEST_F(ChessGameSceneTest, PlayOffersTheSavedGameAndContinuesItOrStartsOver) {
  // One legal move from the start position is enough to make a game worth continuing, and its
  // count of 1 is recognised again below.
  const std::vector<tarnlock::Move> moves{tarnlock::ChessBoard().getLegalMoves().front()};
  // The saved title is a word that no level bears, so the title check below can pass only if the
  // name is looked up again from level 5.
  QmPlayerPrefs::setGameState(-1, 5, "TITLE", "(Elo 1200)", "", moves, false);
  scenes::ContinueGameView& offer = game.mainMenu.continueGame;
  const auto tapButton = [&](platform::ui::Button* button) {
    tapOn(*button->gameObject().getComponent<platform::ui::RectTransform>());
  };
  tapButton(game.mainMenu.play);
  // With a saved game the Play card stays on the main menu and opens the offer, where without one
  // it goes straight to the set-up.
  EXPECT_TRUE(offer.popup->IsDisplayed());
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  tapButton(offer.continueButton);
  const QmSingleton& state = QmSingleton::Instance();
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_GameScene);
  EXPECT_FALSE(offer.popup->gameObject().activeSelf());
  EXPECT_EQ(state.game_difficulty, 5);
  // The board screen titles the game with its level's name.
  EXPECT_EQ(state.game_title, Utils::toUpper(LanguageDictionary::get("difficulty_name_5_upper")));
  // Asserted because the next line reads the optional's value.
  ASSERT_TRUE(state.game_state_moves.has_value());
  EXPECT_EQ(state.game_state_moves->size(), 1u);
  // Continuing does not use up the saved game, so the Play card can offer it a second time below.
  EXPECT_TRUE(QmPlayerPrefs::hasGameState());

  tapOn(*game.board.back.rect);
  ASSERT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  tapButton(game.mainMenu.play);
  tapButton(offer.newGameButton);
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_GameMenu);
  // Choosing a new game discards the saved one at once, before the set-up's own play button is
  // pressed.
  EXPECT_FALSE(QmPlayerPrefs::hasGameState());
}

// The board and game screens are built at start but hidden: starting to the main menu loads none of their
// boards, relief pieces or overlays; they come when first shown.
class StartupPicturesTest : public testsupport::GameSceneTest {};

TEST_F(StartupPicturesTest, StartingToTheMainMenuLoadsNoPictureOfTheBoardScreen) {
  platform::render::SpriteStore& store = platform::render::SpriteStore::shared();
  // The store is shared, so pictures loaded by an earlier test would be counted here. It has to be
  // emptied before the scene is built, which is why this test builds the scene itself.
  store.clear();
  buildScene({1080, 1920});
  frame();
  ASSERT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  // The board screen's captured strips and promotion choices still take the flat set's pieces when built.
  const std::string flatSet = scenes::sprites::names::piece(scenes::sprites::kDefaultPieces, 'Q');
  // Removing the last character, the piece's letter, leaves the part that the names of the flat
  // set have in common. This relies on the letter standing at the end of the name.
  const std::string flatSetPrefix = flatSet.substr(0, flatSet.size() - 1);
  std::vector<std::string> loaded;
  // Goes through the list of fixed pictures and asks the store about each, so a picture outside
  // that list would not be noticed.
  for (const std::string& name : scenes::sprites::fixedPictureNames()) {
    if (store.holds(name) && !name.starts_with(flatSetPrefix)) loaded.push_back(name);
  }
  // The play card's board is the main menu's own.
  EXPECT_EQ(loaded, std::vector<std::string>{
                        scenes::sprites::names::boardThumb(scenes::sprites::kBoardSkins.back().id)});
}

}  // namespace
