/*
 * Puts a big-banner component below a screen and checks which advert calls come out of the faked
 * bridge when screens are shown and hidden. The path runs from the screen's Show or Hide to the
 * advert child, then to the recorded calls, with message() standing in for the native side
 * reporting a loaded advert. Reading the calls also empties the record, so an expectation covers
 * what happened since the previous read. The showMREC flag is static and shared by the screens,
 * which is why SetUp resets it.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/utils/adverts/ShowBigBanner.h"
#include "Ravelstone/BridgeTestSupport.h"
#include "UI/Abstractions/SceneCanvasUI.h"

namespace {

class Screen : public platform::Clonable<Screen, Chess::UI::Abstractions::SceneCanvasUI> {};

class ShowBigBannerTest : public BridgeTest {
 protected:
  void SetUp() override {
    useFakes();
    Ravelstone::Initialize();
    ShowBigBanner::showMREC = false;
  }
  Screen& screenWithAdvert(const std::string& name) {
    platform::GameObject& object = scene_.createRoot(name);
    Screen& screen = object.addComponent<Screen>();
    screen.OnValidate();
    object.addChild("Advert").addComponent<ShowBigBanner>();
    return screen;
  }
  std::vector<std::string> advertCalls() {
    std::vector<std::string> out;
    for (const std::string& call : takeCalls()) {
      // Other bridge calls are dropped here, so the tests can compare the whole list exactly.
      if (call.find("MREC") != std::string::npos) out.push_back(call);
    }
    return out;
  }
  platform::Scene& scene_ = runtime.createScene("Screens");
};

TEST_F(ShowBigBannerTest, TheAdvertFollowsItsScreenOnceLoaded) {
  Screen& screen = screenWithAdvert("Home");
  screen.Show();
  EXPECT_TRUE(advertCalls().empty()) << "nothing loaded yet";
  message("OnMRECLoaded");
  screen.Show();
  EXPECT_TRUE(ShowBigBanner::showMREC);
  EXPECT_EQ(advertCalls(), std::vector<std::string>{"ShowMREC"});
  auto* advert = screen.gameObject().child(0).getComponent<ShowBigBanner>();
  EXPECT_FALSE(advert->IsActive()) << "the active flag is left alone";
  screen.Hide();
  EXPECT_FALSE(ShowBigBanner::showMREC);
  EXPECT_EQ(advertCalls(), std::vector<std::string>{"HideMREC"});
  // The flag is already false, so a repeated Hide sends no second HideMREC.
  screen.Hide();
  EXPECT_TRUE(advertCalls().empty());
}

TEST_F(ShowBigBannerTest, AnActiveListedObjectKeepsTheAdvertAwayAndAnyHideHidesIt) {
  message("OnMRECLoaded");
  Screen& covered = screenWithAdvert("Covered");
  platform::GameObject& popup = scene_.createRoot("Popup");
  // The popup was just created and is active, which is enough to hold this advert back although it
  // has loaded.
  covered.gameObject().child(0).getComponent<ShowBigBanner>()->doNotShowMRECIfObjectsVisible = {&popup};
  covered.Show();
  EXPECT_TRUE(advertCalls().empty());
  Screen& other = screenWithAdvert("Other");
  other.Show();
  EXPECT_EQ(advertCalls(), std::vector<std::string>{"ShowMREC"});
  covered.Hide();  // shared state: the advert goes, whichever screen showed it
  EXPECT_EQ(advertCalls(), std::vector<std::string>{"HideMREC"});
}

}  // namespace
