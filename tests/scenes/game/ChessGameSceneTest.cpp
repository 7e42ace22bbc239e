#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChessGame/screen/ChessGameObject.h"
#include "Menu/loader/SceneEnabler.h"
#include "QmSceneManager.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/game/ChessGameScene.h"
#include "support/PlayerDataFixture.h"

namespace {

using Screen = QmSceneManager::Screen;

// The game scene on the reference canvas, started as the loading scene lets it in.
class ChessGameSceneTest : public platform::ui::testing::UiTest {
 protected:
  void SetUp() override {
    testsupport::testDataFolder();
    platform::Resources::setSearchPath({});
    Chess::Services::ServiceProvider::Initialize();
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
    ui_.setScreenSize({1080, 1920});
    QmSceneManager::currentSceneIndex = QmSceneManager::lastSceneIndex = -1;
    SceneEnabler::shouldEnableScenes = true;
    game = scenes::ChessGameScene::build(runtime_.createScene("ChessGameScene"));
    frame();
    frame();
  }
  void TearDown() override { QmSceneManager::currentSceneIndex = QmSceneManager::lastSceneIndex = -1; }

  // Taps the centre of a widget as a player would.
  void tapOn(const platform::ui::RectTransform& rect) {
    tap(centreOf(rect));
    frame(0.5);  // the screens' fades end
  }

  std::vector<std::string> displayed() {
    std::vector<std::string> names;
    for (Screen* screen : allScreens())
      if (screen->IsDisplayed()) names.push_back(screen->gameObject().name());
    return names;
  }
  std::vector<Screen*> allScreens() {
    return {game.mainMenu.screen.screen,    game.gameMenu.screen.screen,     game.board.controller,
            game.puzzlesMenu.screen.screen, game.dailyPuzzles.screen.screen, game.leaderBoard.screen.screen,
            game.lessons.screen.screen,     game.settings.screen.screen};
  }

  scenes::ChessGameScene game;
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

TEST_F(ChessGameSceneTest, EachMainMenuEntryOpensItsScreenAndItsBackButtonReturns) {
  struct Case {
    const char* entry;
    platform::ui::Button* button;
    const platform::ui::RectTransform* screen;
    const platform::ui::RectTransform* back;
    int32_t index;
  };
  const Case cases[] = {
      {"play", game.mainMenu.play, game.board.rect, game.board.back.rect, QmSceneManager::scene_GameScene},
      {"new game", game.mainMenu.newGame.button, game.gameMenu.screen.rect, game.gameMenu.back.rect,
       QmSceneManager::scene_GameMenu},
      {"puzzles", game.mainMenu.puzzles, game.puzzlesMenu.screen.rect, game.puzzlesMenu.back.rect,
       QmSceneManager::scene_PuzzlesMenu},
      {"daily puzzles", game.mainMenu.dailyPuzzles, game.dailyPuzzles.screen.rect,
       game.dailyPuzzles.back.rect, QmSceneManager::scene_DailyPuzzles},
      {"league", game.mainMenu.league, game.leaderBoard.screen.rect, game.leaderBoard.back.rect,
       QmSceneManager::scene_LeaderBoard},
      {"lessons", game.mainMenu.lessons, game.lessons.screen.rect, game.lessons.back.rect,
       QmSceneManager::scene_Lessons},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    tapOn(*c.button->gameObject().getComponent<platform::ui::RectTransform>());
    EXPECT_EQ(QmSceneManager::currentSceneIndex, c.index);
    EXPECT_EQ(displayed(), std::vector<std::string>{c.screen->gameObject().name()});
    tapOn(*c.back);
    EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
    EXPECT_EQ(displayed(), std::vector<std::string>{"scene_MainMenu"});
  }
}

TEST_F(ChessGameSceneTest, TheSettingsComeOverTheMainMenuAndTheirBackButtonOnlyTakesThemAway) {
  tapOn(*game.mainMenu.settings.rect);
  EXPECT_EQ(displayed(), (std::vector<std::string>{"scene_MainMenu", "scene_Settings"}));
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  // The overlay covers the menu: a tap where the Play card is reaches the settings, not the card.
  tapOn(*game.mainMenu.play->gameObject().getComponent<platform::ui::RectTransform>());
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  tapOn(*game.settings.back.rect);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_MainMenu"});
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
}

}  // namespace
