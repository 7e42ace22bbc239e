/*
 * Builds the loading scene and checks when the consent manager is placed, how the consent card
 * fits its text and how the progress bar fills. Much of what the tests depend on lives outside the
 * scene: the stored consent mark, the dictionary's language and the persistent scene that holds
 * the manager. A round therefore sets the mark or language before it builds, and the consent tests
 * destroy the manager before the next round.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Ravelstone/consent/GDPRManager.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/theme/Theme.h"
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

  // Looks at the scene's top objects only, not at their children, and gives null when none has the
  // name.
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
  // Only the mark 1 keeps the manager out: a missing mark asks, and so does a stored 2.
  for (const Case c : {Case{0, true}, Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.stored);
    // Deleting first makes the round with 0 a true "nothing stored", since 0 itself is never
    // written.
    platform::PreferenceStore::shared().deleteKey(GDPRManager::kConsentKey);
    if (c.stored != 0) platform::PreferenceStore::shared().setInt(GDPRManager::kConsentKey, c.stored);
    platform::Scene& scene = runtime_.createScene("Loading");
    scenes::LoadingScene::build(scene);
    // The manager outlives the loading scene.
    platform::GameObject* manager = rootNamed(runtime_.persistentScene(), "GDPRManager");
    EXPECT_EQ(manager != nullptr, c.asked);
    // A manager left over from the round with mark 2 would still be found in the round with mark
    // 1, which expects none.
    if (manager != nullptr) runtime_.destroyImmediate(*manager);
    EXPECT_TRUE(hasRoot(scene, "LevelLoader"));
    EXPECT_TRUE(hasRoot(scene, "ServiceLifeCycle"));
    EXPECT_TRUE(hasRoot(scene, "AudioManager"));
  }
}

// The consent card holds its texts without an empty band, and the body text is as large as the labels'
// in the language: 1.2 times in Arabic.
TEST_F(LoadingSceneTest, TheConsentCardFitsItsTextAndArabicReadsAsLargeAsItsLabels) {
  float englishSize = 0;
  // English has to come first: its font size is what the Arabic round is measured against.
  for (const Lang language : {Lang::English, Lang::Arabic}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(language));
    LanguageDictionary::setInstanceLanguage(language);
    platform::PreferenceStore::shared().deleteKey(GDPRManager::kConsentKey);
    platform::Scene& scene = runtime_.createScene("Loading");
    scenes::LoadingScene::build(scene);
    // Three seconds of scene time, 60 steps of 0.05, for the card to appear and settle.
    for (int i = 0; i < 60; ++i) frame(0.05);
    platform::GameObject* description = nullptr;
    platform::GameObject* accept = nullptr;
    // The card may hang under the persistent scene, where the manager lives, so both scenes are
    // searched. Inactive objects of the same name are passed over.
    for (platform::Scene* in : {&runtime_.persistentScene(), &scene}) {
      for (platform::GameObject* root : in->rootObjects()) {
        platform::GameObject* found = Utils::findRecursivelyByName(root, "Description");
        if (found != nullptr && found->activeInHierarchy()) description = found;
        found = Utils::findRecursivelyByName(root, "ConsentAcceptButton");
        if (found != nullptr && found->activeInHierarchy()) accept = found;
      }
    }
    ASSERT_NE(description, nullptr);
    ASSERT_NE(accept, nullptr);
    const platform::ui::Text& text = *description->getComponent<platform::ui::Text>();
    ASSERT_FALSE(text.text().empty());
    if (language == Lang::English)
      englishSize = text.fontSize();
    else
      EXPECT_FLOAT_EQ(text.fontSize(), englishSize * 1.2f);
    // Brings the rectangles up to date with the texts before they are measured.
    ui_.layoutNow(true);
    const platform::ui::Rect body = platform::ui::rectOf(*description).worldBounds();
    const platform::ui::Rect button = platform::ui::rectOf(*accept).worldBounds();
    // A rectangle's y is its bottom edge, so this is the gap between the text's bottom and the
    // button's top: a text at 500 over a button ending at 480 leaves 20.
    EXPECT_LE(body.y - (button.y + button.height), 2 * theme::kSpacing3);
    EXPECT_GE(body.height, text.preferredHeight() - 1) << "every line of the text fits";
    EXPECT_LE(body.height - text.preferredHeight(), theme::kSpacing2) << "no empty band under the text";
    // Otherwise the Arabic round could pick up the card built in English.
    if (platform::GameObject* manager = rootNamed(runtime_.persistentScene(), "GDPRManager"))
      runtime_.destroyImmediate(*manager);
  }
}

TEST_F(LoadingSceneTest, TheBarFillsFromTheReadingSideAndStaysWithinItsTrack) {
  struct Case {
    Lang language;
    float share;
    float from, to;  // the fill's anchors across the track
  };
  // The share is held to 0 to 1: 1.5 fills the whole track and -1 gives an empty fill at 0. In
  // Arabic the fill grows from the right, so a share of 0.25 runs from 1 - 0.25 = 0.75 to 1.
  for (const Case c : {Case{Lang::English, 0.25f, 0, 0.25f}, Case{Lang::English, 1.5f, 0, 1},
                       Case{Lang::English, -1, 0, 0}, Case{Lang::Arabic, 0.25f, 0.75f, 1}}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(c.language) + " " + std::to_string(c.share));
    LanguageDictionary::setInstanceLanguage(c.language);
    scenes::LoadingScene loading = scenes::LoadingScene::build(runtime_.createScene("Loading"));
    // The anchors are read with no frame in between, so setProgress has to move the fill itself.
    loading.loader->setProgress(c.share);
    EXPECT_FLOAT_EQ(loading.progressFill->anchorMin().x, c.from);
    EXPECT_FLOAT_EQ(loading.progressFill->anchorMax().x, c.to);
  }
}

}  // namespace
