/*
 * Checks the connections AppWiring makes between parts that do not know each other: stored
 * preferences to the language dictionary, and the widget layer's keys and pointer and the
 * platform's sleep setting to the scene manager. The hooks are process-wide, so a test that
 * installs one has to take it away again. The navigation tests connect first and start the manager
 * afterwards, then send input through the UiSystem and run a frame before looking at the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AppWiring.h"
#include "NavigationFixture.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Ravelstone/Ravelstone.h"
#include "Ravelstone/window/RavelstoneWindow.h"
#include "platform/ui/ScreenSleep.h"
#include "platform/ui/UiSystem.h"
#include "support/PlayerDataFixture.h"

namespace {

class AppWiringTest : public testsupport::PlayerDataTest {
 protected:
  void TearDown() override {
    // Removes the source that connectPlayerSettings installed, so the next test does not inherit
    // it.
    LanguageDictionary::setStoredLanguage(nullptr);
    testsupport::PlayerDataTest::TearDown();
  }
};

TEST_F(AppWiringTest, TheDictionaryReadsThePlayersStoredLanguage) {
  AppWiring::connectPlayerSettings();
  // The connection is made once, before either language is stored, so the second round passes only
  // if the dictionary asks the preferences again each time.
  for (const QmLanguage::Lang language : {QmLanguage::Lang::French, QmLanguage::Lang::Arabic}) {
    QmPlayerPrefs::setLanguage(language);
    EXPECT_EQ(LanguageDictionary::storedLanguage(), language);
  }
}

class EscapeTest : public NavigationTest {
 protected:
  EscapeTest() { testsupport::testDataFolder(); }
  // The frame after the key gives the runtime a turn to act on it before the test looks at the
  // screens.
  void press(int key) {
    ui.keyPressed(key);
    frame();
  }
  // Built on app, a member of the base class, which therefore exists before this one and outlives
  // it.
  platform::ui::UiSystem ui{app.runtime};
};

TEST_F(EscapeTest, EscapeGoesBackFromEveryScreenButTheMainMenu) {
  AppWiring::connect(app.runtime, ui);
  start();
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_FALSE(app.runtime.quitRequested());
  QmSceneManager::loadGameMenu();
  QmSceneManager::startGame(1, 3, "LEVEL 3", "(Elo 900)");
  // An ordinary key must leave the board alone; only Escape is wired to go back.
  press('a');
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_GameScene"});
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_GameMenu"});
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_MainMenu"});
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_FALSE(app.runtime.quitRequested());
}

TEST_F(EscapeTest, EscapeUnderAnAdvertReachesNoScreen) {
  // Set before Initialize, so the placeholder is already chosen when the adverts start up.
  setenv("CHESS_ADVERT_PLACEHOLDER", "on", 1);
  AppWiring::connect(app.runtime, ui);
  Ravelstone::Initialize();
  start();
  QmSceneManager::loadGameMenu();
  QmSceneManager::startGame(1, 3, "LEVEL 3", "(Elo 900)");
  advance(3);  // the placeholder advert loads
  Ravelstone::ShowInterstitial();
  frame();
  // Without an advert on display the Escape below would rightly leave the board, so the test
  // cannot go on.
  ASSERT_TRUE(ravelstone_window::advertShowing());
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_GameScene"}) << "the advert covers the board";
  advance(6);  // it ends
  ASSERT_FALSE(ravelstone_window::advertShowing());
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_GameMenu"});
  Ravelstone::Shutdown();
  unsetenv("CHESS_ADVERT_PLACEHOLDER");
}

// The board's keep-awake goes through the platform's screen-sleep setting and opens a new window at the
// first press the widget layer sees after the last one lapsed.
TEST_F(EscapeTest, TheBoardKeepsTheScreenAwakeThroughThePlatformAndTheWidgetLayersPointer) {
  bool never = false;
  std::vector<bool> set;
  platform::ui::ScreenSleep::setBackend({[&] { return never; },
                                         [&](bool asked) {
                                           never = asked;
                                           set.push_back(asked);
                                         }});
  // The fixture has already given the manager a faked sleep setting of its own. Connecting puts
  // the platform's in its place, so the changes land in the backend above.
  AppWiring::connect(app.runtime, ui);
  start();
  QmSceneManager::startGame(1, 3, "LEVEL 3", "(Elo 900)");
  EXPECT_TRUE(never);
  // One second past the window, with no press in between, and the board still shown.
  advance(QmSceneManager::kKeepAwakeSeconds + 1);
  EXPECT_FALSE(never) << "the window lapsed";
  ui.pointerPressed({10, 10});
  frame();
  EXPECT_TRUE(never) << "the first press after it opens a new one";
  QmSceneManager::loadMainMenu();
  EXPECT_FALSE(never);
  // The main menu at the start sets the system's setting as well.
  EXPECT_EQ(set, (std::vector<bool>{false, true, false, true, false}));
  // The backend refers to locals of this test, so it is taken away before they go.
  platform::ui::ScreenSleep::setBackend({});
}

}  // namespace
