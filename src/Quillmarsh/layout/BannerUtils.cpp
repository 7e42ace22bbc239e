/*
 * Converts advert heights between dp, screen pixels and canvas units, using one Screen snapshot
 * per calculation. Heights go through their share of the screen height, which is then multiplied
 * by the canvas height and rounded up so that the reserved room is not smaller than the advert.
 */
#include "Quillmarsh/layout/BannerUtils.h"

#include <algorithm>
#include <cmath>

#include "Quillmarsh/layout/Bounds.h"
#include "Quillmarsh/utils/adverts/ShowBigBanner.h"
#include "Ravelstone/Ravelstone.h"
#include "platform/ui/UiSystem.h"

namespace {

// Pixels per dp; 1 when the density is unknown.
float pixelsPerDp(const BannerUtils::Screen& screen) {
  // At 320 dpi one dp is 2 pixels. With an unknown density pixels count as dp, which also affects
  // the tablet test.
  return screen.densityDpi > 0 ? screen.densityDpi / 160 : 1;
}

int32_t ceilToInt(float value) {
  return static_cast<int32_t>(std::ceil(value));
}

}  // namespace

BannerUtils::Screen BannerUtils::Screen::current() {
  const Bounds bounds = Bounds::getScreenBounds();
  auto dpi = static_cast<float>(Ravelstone::GetDensityDPI());
  // Without the publisher's manager the widget layer still knows the density, so a double-scale window is
  // no tablet.
  if (const platform::ui::UiSystem* ui = platform::ui::UiSystem::current(); dpi <= 0 && ui)
    dpi = ui->density();
  return {bounds.getWidth(), bounds.getHeight(), dpi, Ravelstone::GetHeightBannerPx(),
          ShowBigBannerShowMREC()};
}

float BannerUtils::convert_dpi_to_screenpx(float dpiVal, const Screen& screen) {
  return dpiVal * pixelsPerDp(screen);
}

float BannerUtils::convert_screenpx_to_dpi(float screenPx, const Screen& screen) {
  return screenPx / pixelsPerDp(screen);
}

float BannerUtils::convert_screenpx_to_canvaspx(float screenPx, float canvasH, const Screen& screen) {
  // Without a known screen height there is no share to compute, and the division must not happen.
  if (screen.height <= 0) return 0;
  return screenPx / screen.height * canvasH;
}

bool BannerUtils::IsTablet(const Screen& screen) {
  // The shorter side makes the answer independent of rotation: 1536 by 2048 at 320 dpi is 768 dp,
  // a tablet; 1080 by 1920 at 480 dpi is 360 dp, a phone.
  return convert_screenpx_to_dpi(std::min(screen.width, screen.height), screen) >= 600;
}

int32_t BannerUtils::GetBannerHeightPx(int32_t canvasHeight, int32_t dpiHeightTablet, int32_t dpiHeightPhone,
                                       const Screen& screen) {
  const auto dp = static_cast<float>(IsTablet(screen) ? dpiHeightTablet : dpiHeightPhone);
  // For 50 dp on a phone 1920 pixels high at 480 dpi, the screen is 640 dp high, so a canvas of
  // 800 gives 62.5, rounded up to 63.
  return ceilToInt(dp / convert_screenpx_to_dpi(screen.height, screen) * static_cast<float>(canvasHeight));
}

int32_t BannerUtils::GetBannerHeightPx(const Screen& screen) {
  // The medium rectangle takes precedence over the banner's reported height. At 480 dpi it is 750
  // pixels, which on a 1920 pixel screen becomes 312.5 and then 313 units.
  const float px = screen.mrecShown ? std::ceil(convert_dpi_to_screenpx(kMrecDp, screen))
                                    : static_cast<float>(screen.bannerPx);
  // No manager answers -1 and a hidden banner 0: neither takes room, on any screen height.
  if (screen.height <= 0 || px <= 0) return 0;
  return ceilToInt(px / screen.height * kCanvasHeight);
}

int32_t BannerUtils::RavelstoneGetBannerPx() {
  return Ravelstone::GetHeightBannerPx();
}

float BannerUtils::GetBannerHeightRatio(const Screen& screen) {
  return static_cast<float>(GetBannerHeightPx(screen)) / kCanvasHeight;
}

bool BannerUtils::ShowBigBannerShowMREC() {
  return ShowBigBanner::showMREC;
}
