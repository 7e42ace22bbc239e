#pragma once

#include <gtest/gtest.h>

#include <string>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/kit/Screen.h"
#include "scenes/sprites/SpriteMakers.h"
#include "support/PlayerDataFixture.h"

// A shown kit screen on a 1080 x 1920 canvas at scale 1, with the shipped texts, an empty player store and
// the activity log switched on; the game's sprites are made as the game scene makes them.
class DialogsTest : public platform::ui::testing::UiTest {
 protected:
  static constexpr float kWidth = 1080, kHeight = 1920;

  DialogsTest() {
    testsupport::testDataFolder();
    platform::Resources::setSearchPath({});
    Chess::Services::ServiceProvider::Initialize();
    scenes::sprites::registerSpriteMakers();
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
    QmPlayerPrefs::deleteAll();
    QmSingleton::Instance().setRemoteConfigs({{ParameterKey::QM_LOG, "1"}});
    ui_.setScreenSize({kWidth, kHeight});
  }
  ~DialogsTest() override {
    QmSingleton::Instance().setRemoteConfigs({});
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
  }

  platform::GameObject& screen() {
    if (screen_.screen == nullptr) {
      screen_ = scenes::kit::screen(canvas(), "scene_GameScene");
      screen_.screen->Show();
    }
    return screen_.rect->gameObject();
  }

  // Whether the object is drawn: active with all its parents.
  static bool shown(const platform::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
  }

  // How often `marker` stands in the activity log.
  static int logCount(const std::string& marker) {
    const std::string log = QmSingleton::Instance().log();
    int count = 0;
    for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) ++count;
    return count;
  }

  void tapOn(const platform::Component& widget) { tap(centreOf(widget.gameObject())); }
  static platform::ui::Vec2 centreOf(platform::GameObject& object) {
    return platform::ui::rectOf(object).worldBounds().center();
  }

  scenes::kit::Screen screen_;
};
