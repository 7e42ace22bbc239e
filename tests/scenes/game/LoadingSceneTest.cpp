#include <gtest/gtest.h>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Ravelstone/consent/GDPRManager.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/loading/LoadingScene.h"
#include "support/PlayerDataFixture.h"

namespace {

using Lang = QmLanguage::Lang;

class LoadingSceneTest : public platform::ui::testing::UiTest {
 protected:
  void SetUp() override {
    testsupport::testDataFolder();
    platform::Resources::setSearchPath({});
    Chess::Services::ServiceProvider::Initialize();
    ui_.setScreenSize({1080, 1920});
  }
  void TearDown() override {
    LanguageDictionary::setInstanceLanguage(Lang::English);
    platform::PreferenceStore::shared().deleteKey(GDPRManager::kConsentKey);
  }

  platform::GameObject* rootNamed(platform::Scene& scene, const std::string& name) {
    for (platform::GameObject* root : scene.rootObjects())
      if (root->name() == name) return root;
    return nullptr;
  }
  bool hasRoot(platform::Scene& scene, const std::string& name) { return rootNamed(scene, name) != nullptr; }
};

TEST_F(LoadingSceneTest, PlacesTheConsentManagerOnlyUntilThePlayerAccepted) {
  struct Case {
    int stored;  // the consent mark; 0 when none is stored
    bool asked;
  };
  for (const Case c : {Case{0, true}, Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.stored);
    platform::PreferenceStore::shared().deleteKey(GDPRManager::kConsentKey);
    if (c.stored != 0) platform::PreferenceStore::shared().setInt(GDPRManager::kConsentKey, c.stored);
    platform::Scene& scene = runtime_.createScene("Loading");
    scenes::LoadingScene::build(scene);
    // The manager outlives the loading scene.
    platform::GameObject* manager = rootNamed(runtime_.persistentScene(), "GDPRManager");
    EXPECT_EQ(manager != nullptr, c.asked);
    if (manager != nullptr) runtime_.destroyImmediate(*manager);
    EXPECT_TRUE(hasRoot(scene, "LevelLoader"));
    EXPECT_TRUE(hasRoot(scene, "ServiceLifeCycle"));
    EXPECT_TRUE(hasRoot(scene, "AudioManager"));
  }
}

TEST_F(LoadingSceneTest, TheBarFillsFromTheReadingSideAndStaysWithinItsTrack) {
  struct Case {
    Lang language;
    float share;
    float from, to;  // the fill's anchors across the track
  };
  for (const Case c : {Case{Lang::English, 0.25f, 0, 0.25f}, Case{Lang::English, 1.5f, 0, 1},
                       Case{Lang::English, -1, 0, 0}, Case{Lang::Arabic, 0.25f, 0.75f, 1}}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(c.language) + " " + std::to_string(c.share));
    LanguageDictionary::setInstanceLanguage(c.language);
    scenes::LoadingScene loading = scenes::LoadingScene::build(runtime_.createScene("Loading"));
    loading.loader->setProgress(c.share);
    EXPECT_FLOAT_EQ(loading.progressFill->anchorMin().x, c.from);
    EXPECT_FLOAT_EQ(loading.progressFill->anchorMax().x, c.to);
  }
}

}  // namespace
