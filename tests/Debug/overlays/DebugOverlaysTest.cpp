/*
 * Checks three debug overlays: the frame rate text, the strip that makes room for an advert
 * banner, and the scene load timings. A stepped runtime advances frames by hand, so rates and
 * times are exact. Widgets are created inactive and their fields set before activation, because
 * the overlays act as soon as they come alive. The timing tests also move a fake clock in step
 * with the frames and share one static load mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "Debug/overlays/AdPanelTest.h"
#include "Debug/overlays/DbgSceneLoader.h"
#include "Debug/overlays/FpsTest.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "platform/io/Log.h"
#include "platform/time/Clock.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SteppedRuntime.h"

namespace {

using platform::GameObject;
using platform::ui::Text;

// An object that comes alive once the test has set its fields.
GameObject& inactiveWidget(SteppedRuntime& app, const std::string& name) {
  GameObject& object = app.scene.createRoot(name);
  object.setActive(false);
  platform::ui::rectOf(object);
  return object;
}

TEST(FpsTestTest, TheMeasuredRateStartsAtTenTimesTheFirstFramesAndSettles) {
  SteppedRuntime app;
  GameObject& object = inactiveWidget(app, "Fps");
  FpsTest& fps = object.addComponent<FpsTest>();
  fps.text = &object.addComponent<Text>();
  object.setActive(true);
  app.frame(0.02);
  // A frame of 0.02 s is 50 per second, and the first reading is ten times that. The measure then
  // needs many frames to come down to 50.0.
  EXPECT_EQ(fps.text->text(), "FPS Théorique : 30\nFPS Pratique : 500.0");
  app.frames(200, 0.02);
  EXPECT_EQ(fps.text->text(), "FPS Théorique : 30\nFPS Pratique : 50.0");
}

TEST(AdPanelTestTest, TheAdvertStripFollowsTheBannerInEitherMode) {
  SteppedRuntime app;
  GameObject& parent = inactiveWidget(app, "Canvas");
  GameObject& strip = parent.addChild("Strip");
  platform::ui::RectTransform& rect = platform::ui::rectOf(strip);
  AdPanelTest& panel = strip.addComponent<AdPanelTest>();
  // A phone (1080 pixels at 420 dpi is about 411 dp wide) with a banner of 150 pixels on 2400.
  const BannerUtils::Screen phone{1080, 2400, 420, 150, false};

  // The capture has to exist before updateBanner, which logs the size while it runs.
  const platform::ScopedLogCapture log;
  panel.updateBanner(phone);
  EXPECT_EQ(panel.pixels, 50);
  // The ratio is the banner's height over the screen's, 150 / 2400 = 0.0625, and the percentage is
  // a hundred times that.
  EXPECT_FLOAT_EQ(panel.ratio, 0.0625f);
  EXPECT_FLOAT_EQ(panel.percent, 6.25f);
  EXPECT_FALSE(panel.is_tablet);
  EXPECT_EQ(panel.is_tablet_f, 50);
  EXPECT_TRUE(log.contains(platform::LogLevel::Info, "50px 6.25%"));
  EXPECT_EQ(panel.rectT, &rect);
  EXPECT_EQ(rect.anchorMin(), (platform::ui::Vec2{0, 0}));
  EXPECT_EQ(rect.anchorMax(), (platform::ui::Vec2{1, 0.0625f}));
  EXPECT_EQ(rect.offsetMax(), (platform::ui::Vec2{0, 0}));

  panel.useRatio = AdPanelTest::SizeType::pixels;
  panel.updateBanner(phone);
  // In pixel mode the top anchor drops to 0 and the offset alone gives the height of 50. Each mode
  // resets the other's value, otherwise the two heights would add up.
  EXPECT_EQ(rect.anchorMax(), (platform::ui::Vec2{1, 0}));
  EXPECT_EQ(rect.offsetMax(), (platform::ui::Vec2{0, 50}));
}

// The overlay on a UTC clock the test moves, one frame per step.
class DbgSceneLoaderTest : public ::testing::Test {
 protected:
  // The mark is static and would carry over into the next test; 0 stands for no load.
  void TearDown() override { DbgSceneLoader::lastSceneLoadStart = 0; }
  DbgSceneLoader& overlay() {
    GameObject& object = inactiveWidget(app, "Timing");
    DbgSceneLoader& loader = object.addComponent<DbgSceneLoader>();
    loader.text = &object.addComponent<Text>();
    // An old text shows whether the overlay really clears it, since a new widget could be empty
    // anyway.
    loader.text->setText("old");
    return loader;
  }
  // Moves the clock and the frame by the same span, in milliseconds for one and seconds for the
  // other.
  void frameAfter(int64_t millis) {
    clock.advance(millis);
    app.frame(millis / 1000.0);
  }
  int64_t now() const { return Utils::getCurrentTimeMillis(); }

  // Declared before the runtime, so it is built first and destroyed last, and the overlays never
  // see the real time.
  platform::ScopedFakeClock clock{1'700'000'000'000};
  SteppedRuntime app;
};

TEST_F(DbgSceneLoaderTest, WithoutALoadMarkTheTextStaysEmpty) {
  DbgSceneLoader& loader = overlay();
  loader.gameObject().setActive(true);
  frameAfter(20);
  frameAfter(20);
  EXPECT_EQ(loader.text->text(), "");
}

TEST_F(DbgSceneLoaderTest, TheStagesAreTimedFromTheLoadMark) {
  DbgSceneLoader::lastSceneLoadStart = now();
  DbgSceneLoader& loader = overlay();
  clock.advance(40);
  loader.gameObject().setActive(true);  // created and enabled now, started in the next frame
  const int64_t mark = DbgSceneLoader::lastSceneLoadStart;
  // A stage not reached yet still holds 0, so its time from the mark prints as -mark.
  EXPECT_EQ(loader.text->text(), "awake=40\nstart=" + std::to_string(-mark) + "\nonEnable=40\nupdate1st=" +
                                     std::to_string(-mark) + "\nsceneOpening=0\n");
  frameAfter(10);
  frameAfter(25);
  // Start comes at 40 + 10 = 50 and the first update at 50 + 25 = 75. The opening time is counted
  // from the activation at 40, which gives 35.
  EXPECT_EQ(loader.text->text(), "awake=40\nstart=50\nonEnable=40\nupdate1st=75\nsceneOpening=35\n");

  loader.print("more");
  EXPECT_EQ(loader.text->text().substr(loader.text->text().size() - 5), "more\n");
  // The second argument replaces the line feed that ends a text by default, and true discards what
  // was shown before.
  loader.print("only", "!", true);
  EXPECT_EQ(loader.text->text(), "only!");
  loader.clearText();
  EXPECT_EQ(loader.text->text(), "");
}

TEST_F(DbgSceneLoaderTest, LoadingASceneSetsTheMark) {
  app.runtime.registerScene("Next", [](platform::Scene& scene) { scene.createRoot("Inside"); });
  clock.advance(500);
  DbgSceneLoader::loadScene("Next");
  EXPECT_EQ(DbgSceneLoader::lastSceneLoadStart, now());
  // The mark is set during the call, but the scene is looked for only after a frame has run.
  app.frame(0.02);
  ASSERT_EQ(app.runtime.loadedScenes().size(), 1u);
  EXPECT_EQ(app.runtime.loadedScenes()[0]->name(), "Next");
}

}  // namespace
