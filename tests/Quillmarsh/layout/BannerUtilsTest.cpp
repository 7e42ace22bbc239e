/*
 * Checks the arithmetic that turns pixels and a density into dp, canvas units and a share of the
 * screen, and the choice between tablet and phone. The arithmetic tests pass in a Screen made by
 * hand, so they need no widget layer; the last test reads the current screen from the UI fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Quillmarsh/layout/BannerUtils.h"
#include "Quillmarsh/utils/adverts/ShowBigBanner.h"
#include "UiTestSupport.h"

namespace {

using Screen = BannerUtils::Screen;

// A bannerPx of -1 stands for no known height, unlike 0, which is a hidden banner; both come out
// as 0 units in the cases below.
Screen screen(float width, float height, float dpi, int32_t bannerPx = -1, bool mrec = false) {
  return {width, height, dpi, bannerPx, mrec};
}

// A dp is a pixel x 160 / dpi, so 1080 pixels at 440 dpi are 392.7 dp.
TEST(BannerUtilsTest, ATabletHasAShorterSideOfAtLeast600Dp) {
  const struct {
    const char* what;
    Screen screen;
    bool tablet;
  } cases[] = {
      {"1200 x 1920 at 320 dpi: 600 dp", screen(1200, 1920, 320), true},
      {"1080 x 2400 at 440 dpi: about 393 dp", screen(1080, 2400, 440), false},
      {"landscape: the shorter side counts", screen(2400, 1080, 440), false},
      {"no manager: pixels are dp", screen(600, 1000, -1), true},
      {"no manager, one pixel short", screen(599, 1000, -1), false},
      {"the default window at 160: 540 dp", screen(540, 960, 160), false},
      {"the default window at double scale: still 540 dp", screen(1080, 1920, 320), false},
  };
  for (const auto& c : cases) EXPECT_EQ(BannerUtils::IsTablet(c.screen), c.tablet) << c.what;
}

TEST(BannerUtilsTest, ConversionsUseAFactorOfOneWithoutADensity) {
  // The factor is dpi / 160, here 2.75. A density of 0 or below gives a factor of 1.
  EXPECT_FLOAT_EQ(BannerUtils::convert_dpi_to_screenpx(250, screen(1080, 2400, 440)), 687.5f);
  EXPECT_FLOAT_EQ(BannerUtils::convert_dpi_to_screenpx(250, screen(1080, 2400, -1)), 250);
  EXPECT_FLOAT_EQ(BannerUtils::convert_screenpx_to_dpi(2400, screen(1080, 2400, 440)), 2400 / 2.75f);
  EXPECT_FLOAT_EQ(BannerUtils::convert_screenpx_to_dpi(2400, screen(1080, 2400, 0)), 2400);
  EXPECT_FLOAT_EQ(BannerUtils::convert_screenpx_to_canvaspx(150, 800, screen(1080, 2400, 440)), 50);
  // A screen without height gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(BannerUtils::convert_screenpx_to_canvaspx(150, 800, screen(0, 0, 440)), 0);
}

// Units are pixels x 800 / screen height, rounded up: 100 px on 2400 are 33.3, so 34. Without a
// density the medium rectangle counts as 250 px, which makes 83.3 and so 84.
TEST(BannerUtilsTest, TheAdvertOnScreenInUnitsOfAnEightHundredHighCanvas) {
  const struct {
    const char* what;
    Screen screen;
    int32_t units;
  } cases[] = {
      {"a banner of 150 px on 2400", screen(1080, 2400, 440, 150), 50},
      {"a banner of 100 px on 2400, rounded up", screen(1080, 2400, 440, 100), 34},
      // 250 dp at 440 dpi is 687.5 px, a whole 688; 688 / 2400 x 800 = 229.3.
      {"the medium rectangle replaces the banner", screen(1080, 2400, 440, 150, true), 230},
      {"the medium rectangle without a density", screen(1080, 2400, -1, -1, true), 84},
      {"no manager on a short screen: no banner", screen(540, 600, -1, -1), 0},
      {"no manager on a tall screen", screen(1080, 2400, -1, -1), 0},
      {"a hidden banner", screen(540, 600, 160, 0), 0},
      {"no screen", screen(0, 0, 440, 150), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BannerUtils::GetBannerHeightPx(c.screen), c.units) << c.what;
    // The ratio is taken from the rounded units: 34 / 800 = 0.0425, not 100 / 2400 = 0.0417.
    EXPECT_FLOAT_EQ(BannerUtils::GetBannerHeightRatio(c.screen), static_cast<float>(c.units) / 800) << c.what;
  }
}

// The arguments are the canvas height, the tablet's dp and the phone's dp. The phone gives 50 /
// 872.73 x 800 = 45.8, so 46, and the tablet 90 / 960 x 800 = 75.
TEST(BannerUtilsTest, AnAdvertGivenInDpForTabletsAndPhonesAsAShareOfTheScreen) {
  // 50 dp of the 872.73 dp of a phone's height; 90 dp of the 960 dp of a tablet's.
  EXPECT_EQ(BannerUtils::GetBannerHeightPx(800, 90, 50, screen(1080, 2400, 440)), 46);
  EXPECT_EQ(BannerUtils::GetBannerHeightPx(800, 90, 50, screen(1200, 1920, 320)), 75);
}

TEST(BannerUtilsTest, TheMediumRectangleIsOnScreenWhenTheAdvertComponentSaysSo) {
  EXPECT_FALSE(BannerUtils::ShowBigBannerShowMREC());
  ShowBigBanner::showMREC = true;
  EXPECT_TRUE(BannerUtils::ShowBigBannerShowMREC());
  // The flag is static, so it has to be put back for the tests that follow.
  ShowBigBanner::showMREC = false;
  EXPECT_FALSE(BannerUtils::ShowBigBannerShowMREC());
}

class BannerUtilsScreenTest : public platform::ui::testing::UiTest {};

TEST_F(BannerUtilsScreenTest, WithoutTheManagerTheDensityComesFromTheWidgetLayer) {
  ui_.setScreenSize({1080, 1920});
  ui_.setDensity(320);  // a window at double scale
  const Screen screen = Screen::current();
  EXPECT_EQ(screen.width, 1080);
  EXPECT_EQ(screen.height, 1920);
  EXPECT_EQ(screen.densityDpi, 320);
  EXPECT_EQ(screen.bannerPx, -1);
  EXPECT_FALSE(BannerUtils::IsTablet()) << "540 dp across";
  // The pixels stay the same and only the density changes. The calls without an argument read the
  // current screen again, while the local copy above keeps 320.
  ui_.setDensity(160);
  EXPECT_TRUE(BannerUtils::IsTablet()) << "1080 dp across";
  EXPECT_EQ(BannerUtils::GetBannerHeightPx(), 0);
}

}  // namespace
