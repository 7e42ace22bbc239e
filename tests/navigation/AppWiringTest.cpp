#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppWiring.h"
#include "NavigationFixture.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/ui/UiSystem.h"
#include "support/PlayerDataFixture.h"

namespace {

class AppWiringTest : public testsupport::PlayerDataTest {
 protected:
  void TearDown() override {
    LanguageDictionary::setStoredLanguage(nullptr);
    testsupport::PlayerDataTest::TearDown();
  }
};

TEST_F(AppWiringTest, TheDictionaryReadsThePlayersStoredLanguage) {
  AppWiring::connectPlayerSettings();
  for (const QmLanguage::Lang language : {QmLanguage::Lang::French, QmLanguage::Lang::Arabic}) {
    QmPlayerPrefs::setLanguage(language);
    EXPECT_EQ(LanguageDictionary::storedLanguage(), language);
  }
}

class EscapeTest : public NavigationTest {
 protected:
  EscapeTest() { testsupport::testDataFolder(); }
  void press(int key) {
    ui.keyPressed(key);
    frame();
  }
  platform::ui::UiSystem ui{app.runtime};
};

TEST_F(EscapeTest, EscapeGoesBackFromEveryScreenButTheMainMenu) {
  AppWiring::connect(app.runtime, ui);
  start();
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_FALSE(app.runtime.quitRequested());
  QmSceneManager::loadGameMenu();
  QmSceneManager::startGame(1, 3, "LEVEL 3", "(Elo 900)");
  press('a');
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_GameScene"});
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_GameMenu"});
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_EQ(displayed(), std::vector<std::string>{"scene_MainMenu"});
  press(platform::ui::UiSystem::kEscapeKey);
  EXPECT_FALSE(app.runtime.quitRequested());
}

}  // namespace
