/*
 * Exercises the consent popup from its stored mark to a tap on its links, in a UI runtime that is
 * stepped by hand. The settings involved are static, so the fixture sets them before each test and
 * clears the consent mark, site address and web opener afterwards. Some tests call the static
 * functions alone; the popup tests build a template, start a manager on it and work on the copy it
 * makes. Addresses passed to the web opener land in a list that the tests compare with what they
 * expect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../platform/ui/UiTestSupport.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Ravelstone/consent/ConsentLinks.h"
#include "Ravelstone/consent/GDPRManager.h"
#include "Ravelstone/consent/OpenHyperlinks.h"
#include "platform/io/Log.h"
#include "platform/render/FontSet.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/PlayerDataFixture.h"

namespace {

using platform::GameObject;
using platform::ui::Text;

// Written without a trailing slash because the page paths begin with one: this plus "/eula.php"
// gives the full address.
constexpr const char* kSite = "https://games.example";

// A 1080 x 2400 screen, the English dictionary, an empty consent mark, and a web opener that notes what
// it is asked to open.
class ConsentTest : public platform::ui::testing::UiTest {
 protected:
  // The constructor body runs before SetUp, so the data folder call comes before SetUp's use of
  // the preference store.
  ConsentTest() { testsupport::testDataFolder(); }
  void SetUp() override {
    ui_.setScreenSize({1080, 2400});
    platform::PreferenceStore::shared().deleteKey(GDPRManager::kConsentKey);
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
    ConsentLinks::setSiteAddress(kSite);
    ConsentLinks::setWebOpener([this](const std::string& address) {
      opened.push_back(address);
      return true;
    });
  }
  // The opener's lambda holds this test object's address while the setting itself is static, so it
  // has to be dropped before the object goes away.
  void TearDown() override {
    ConsentLinks::setWebOpener(nullptr);
    ConsentLinks::setSiteAddress("");
    platform::PreferenceStore::shared().deleteKey(GDPRManager::kConsentKey);
  }

  // The template as a scene builder makes it: title, description, a button with its label, a second label.
  GameObject& popupTemplate() {
    GameObject& root = canvas("GDPRCanvas");
    root.addComponent<platform::ui::CanvasScaler>();
    // With an inactive template, a popup found active in the hierarchy shows that the manager
    // activated its copy.
    root.setActive(false);
    // The order of these additions matters: textsOf and the tests reach the children by index,
    // with Welcome at 0, Description at 1, Accept at 2 and Label2 at 3. The button's own label is
    // child 0 of Accept.
    box(root, "Welcome", {0, 1500, 1000, 100}, false).gameObject().addComponent<Text>();
    GameObject& description = box(root, "Description", {0, 1000, 1000, 300}, false).gameObject();
    description.addComponent<Text>().setFontSize(32);
    description.getComponent<Text>()->setAlignment(platform::ui::Alignment::UpperLeft);
    description.addComponent<OpenHyperlinks>();
    GameObject& button = box(root, "Accept", {0, 200, 1000, 150}).gameObject();
    button.addComponent<platform::ui::Button>();
    box(button, "Label", {0, 0, 1000, 150}, false).gameObject().addComponent<Text>();
    box(root, "Label2", {0, 0, 1000, 100}, false).gameObject().addComponent<Text>();
    return root;
  }
  // The manager is added to an inactive object so that popupTemplate is already set when the
  // object is activated. The frame that follows lets it start, after which callers can ask for
  // popup().
  GDPRManager& startManager(GameObject& popup) {
    GameObject& object = scene_.createRoot("GDPRManager");
    object.setActive(false);
    GDPRManager& manager = object.addComponent<GDPRManager>();
    manager.popupTemplate = &popup;
    object.setActive(true);
    frame();
    return manager;
  }
  // Works on the template and on its copy alike, since both have the same child order. The result
  // runs title, description, button label, second label.
  std::vector<Text*> textsOf(GameObject& popup) {
    return {popup.child(0).getComponent<Text>(), popup.child(1).getComponent<Text>(),
            popup.child(2).child(0).getComponent<Text>(), popup.child(3).getComponent<Text>()};
  }

  // Sorting makes the comparison independent of the order in which the roots were added.
  std::vector<std::string> keptAcrossScenes() {
    std::vector<std::string> names;
    for (const GameObject* root : runtime_.persistentScene().rootObjects()) names.push_back(root->name());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> opened;
};

TEST_F(ConsentTest, TheSceneAsksUntilThePlayerHasAccepted) {
  EXPECT_TRUE(GDPRManager::isConsentNeeded());
  // SetUp deleted the key, so the check above covers a missing mark. Here only a stored 1 counts
  // as consent: 2 still asks, so a test for "not zero" would be wrong.
  for (const auto& [stored, needed] : std::vector<std::pair<int, bool>>{{0, true}, {2, true}, {1, false}}) {
    platform::PreferenceStore::shared().setInt(GDPRManager::kConsentKey, stored);
    EXPECT_EQ(GDPRManager::isConsentNeeded(), needed) << stored;
  }
}

// The height of the result is not the screen's: 1080 x 2400 gives 410 x 400. The popup test
// expects the same 410 on the copy's scaler.
TEST_F(ConsentTest, TheReferenceResolutionFollowsTheScreensShape) {
  const platform::ui::Vec2 resolution = GDPRManager::referenceResolution({1080, 2400});
  EXPECT_FLOAT_EQ(resolution.x, 410);
  EXPECT_FLOAT_EQ(resolution.y, 400);
}

TEST_F(ConsentTest, TheDescriptionLinksBothPagesOfTheSite) {
  EXPECT_EQ(GDPRManager::description(),
            "To continue playing, you need to confirm that you agree to our "
            "<link=\"https://games.example/eula.php\"><color=#1A88FF>Terms of Service</color></link>"
            " and have read our "
            "<link=\"https://games.example/privacy.php\"><color=#1A88FF>Privacy Policy</color></link>");
}

// A refused address also clears the one before it: the second case stores a site, and the third
// must leave an empty string, not that site. Quotes and angle brackets matter because
// description() places the address inside a quoted link tag.
TEST_F(ConsentTest, OnlyAnHttpsSiteAddressWithoutMarkupIsTaken) {
  const struct {
    const char* given;
    const char* taken;
  } cases[] = {{"", ""},
               {"https://games.example/", "https://games.example"},
               {"http://games.example", ""},
               {"https://", ""},
               {"https://games.example/a b", ""},
               {"https://x\"><b>", ""},
               {"file:///etc/passwd", ""}};
  for (const auto& c : cases) {
    ConsentLinks::setSiteAddress(c.given);
    EXPECT_EQ(ConsentLinks::siteAddress(), c.taken) << c.given;
  }
}

TEST_F(ConsentTest, ALinkOpensOnlyAPageOfAConfiguredSite) {
  ConsentLinks::open("https://games.example/privacy.php");
  ConsentLinks::open("https://elsewhere.example/privacy.php");
  // This address begins with the whole text of the site and then goes on with ".elsewhere", so a
  // bare prefix comparison would let it through.
  ConsentLinks::open("https://games.example.elsewhere/eula.php");
  EXPECT_EQ(opened, std::vector<std::string>{"https://games.example/privacy.php"});
  // Without a site the links are the bare paths: logged, never opened.
  ConsentLinks::setSiteAddress("");
  EXPECT_EQ(ConsentLinks::linkTo(ConsentLinks::kTermsPath), "/eula.php");
  {
    const platform::ScopedLogCapture log;
    ConsentLinks::open("/eula.php");
    EXPECT_TRUE(
        log.contains(platform::LogLevel::Info, "No site address is set: the link /eula.php opens nothing"));
  }
  // The one entry is still the privacy page from the first call; the bare path added nothing.
  EXPECT_EQ(opened.size(), 1u);
  ConsentLinks::setSiteAddress(kSite);
  ConsentLinks::setWebOpener(nullptr);
  ConsentLinks::open("https://games.example/eula.php");  // no opener wired: nothing happens
}

TEST_F(ConsentTest, ThePopupAsksInThePlayersLanguageAndAcceptingRemovesItForGood) {
  GameObject& popup = popupTemplate();
  GDPRManager& manager = startManager(popup);
  GameObject* copy = manager.popup();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(GDPRManager::showingGDPR);
  EXPECT_TRUE(copy->activeInHierarchy());
  const platform::ui::Vec2 resolution = copy->getComponent<platform::ui::CanvasScaler>()->referenceResolution;
  EXPECT_FLOAT_EQ(resolution.x, 410);
  std::vector<std::string> shown;
  for (Text* text : textsOf(*copy)) shown.push_back(text->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"Welcome!", GDPRManager::description(), "Accept", "Accept"}));
  for (Text* text : textsOf(popup)) EXPECT_EQ(text->text(), "") << "the template stays as it was";

  // Raising the event runs the button's listeners directly, without a pointer or hit test. The
  // mark and the showing flag change within this call.
  copy->child(2).getComponent<platform::ui::Button>()->onClick().raise();
  EXPECT_EQ(platform::PreferenceStore::shared().getInt(GDPRManager::kConsentKey), 1);
  EXPECT_FALSE(GDPRManager::showingGDPR);
  EXPECT_FALSE(GDPRManager::isConsentNeeded());
  // Accepting only schedules the removal: both objects are still in the persistent scene here and
  // leave it during the next frame, so copy and manager must not be used after that.
  EXPECT_EQ(keptAcrossScenes(), (std::vector<std::string>{"GDPRCanvas", "GDPRManager"}));
  frame();
  EXPECT_EQ(keptAcrossScenes(), std::vector<std::string>{});
}

TEST_F(ConsentTest, ATapOpensTheLinkUnderItAndNothingElsewhere) {
  ASSERT_TRUE(platform::render::FontSet::shared().available());
  GameObject& popup = popupTemplate();
  GDPRManager& manager = startManager(popup);
  Text& description = *manager.popup()->child(1).getComponent<Text>();
  frame();
  const platform::ui::Rect bounds = description.textBounds();
  OpenHyperlinks& links = *description.gameObject().getComponent<OpenHyperlinks>();
  platform::ui::PointerEventData tap;
  const auto tapAt = [&](float x, float y) {
    // The text bounds are in the description's local space, while a pointer event carries a world
    // position.
    tap.position = description.rectTransform().localToWorld({x, y});
    links.onPointerClick(tap);
  };
  // Local y grows upwards, so 5 units below the top edge falls in the first line, and 2 units from
  // the left is its plain opening words.
  tapAt(bounds.x + 2, bounds.y + bounds.height - 5);  // "To continue"
  EXPECT_TRUE(opened.empty());
  // The description ends with the privacy policy's words: the first link met from the right of its last line.
  for (float x = bounds.x + bounds.width - 1; x > bounds.x && opened.empty(); x -= 2) tapAt(x, bounds.y + 5);
  // The scan moves left in steps of 2 and stops at the first tap that opens something, which is
  // why exactly one address is expected.
  EXPECT_EQ(opened, std::vector<std::string>{"https://games.example/privacy.php"});
}

}  // namespace
