#pragma once

#include "Menu/loader/SceneEnabler.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/game/ChessGameScene.h"
#include "support/PlayerDataFixture.h"

namespace testsupport {

// The game scene built in the test's runtime, started as the loading scene lets it in, with fresh player
// data, on a screen of the test's size.
class GameSceneTest : public platform::ui::testing::UiTest {
 protected:
  void buildScene(platform::ui::Vec2 screen) {
    testDataFolder();
    platform::Resources::setSearchPath({});
    Chess::Services::ServiceProvider::Initialize();
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
    ui_.setScreenSize(screen);
    QmSceneManager::currentSceneIndex = QmSceneManager::lastSceneIndex = -1;
    SceneEnabler::shouldEnableScenes = true;
    QmPlayerPrefs::deleteAll();
    QmSingleton::Instance().game_state_moves.reset();
    game = scenes::ChessGameScene::build(runtime_.createScene("ChessGameScene"));
    frame();
  }
  void TearDown() override { QmSceneManager::currentSceneIndex = QmSceneManager::lastSceneIndex = -1; }

  // Taps the centre of a widget as a player would.
  void tapOn(const platform::ui::RectTransform& rect) {
    tap(centreOf(rect));
    frame(0.5);  // the screens' fades end
  }

  scenes::ChessGameScene game;
};

}  // namespace testsupport
