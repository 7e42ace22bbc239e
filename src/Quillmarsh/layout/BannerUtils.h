#pragma once

#include <cstdint>

// Advert heights between density-independent points (dp, 160 dots per inch), screen pixels and the units
// of a canvas 800 units high, and whether the device is a tablet (shorter side of 600 dp or more).
class BannerUtils {
 public:
  // The screen facts the conversions use; current() reads them from the widget layer and the bridge (the
  // density from the widget layer when the bridge has no manager).
  struct Screen {
    float width = 0, height = 0;  // pixels
    float densityDpi = -1;        // dots per inch; 0 or below when unknown
    int32_t bannerPx = -1;        // the banner's height in pixels; 0 or below when there is none
    bool mrecShown = false;       // the medium-rectangle advert is on screen
    static Screen current();
  };
  // The height of every advert in canvas units is given for this canvas height.
  static constexpr float kCanvasHeight = 800;
  // The medium rectangle's height.
  static constexpr float kMrecDp = 250;

  static float convert_dpi_to_screenpx(float dpiVal, const Screen& screen = Screen::current());
  static float convert_screenpx_to_dpi(float screenPx, const Screen& screen = Screen::current());
  static float convert_screenpx_to_canvaspx(float screenPx, float canvasH,
                                            const Screen& screen = Screen::current());
  static bool IsTablet(const Screen& screen = Screen::current());
  // An advert of the given dp heights (tablet, phone) as a share of the screen, times canvasHeight.
  static int32_t GetBannerHeightPx(int32_t canvasHeight, int32_t dpiHeightTablet, int32_t dpiHeightPhone,
                                   const Screen& screen = Screen::current());
  // The advert on screen in canvas units, rounded up; 0 without one.
  static int32_t GetBannerHeightPx(const Screen& screen = Screen::current());
  static int32_t RavelstoneGetBannerPx();
  // The advert's share of the screen height.
  static float GetBannerHeightRatio(const Screen& screen = Screen::current());
  // Whether the medium-rectangle advert is on screen (the advert component's shared state).
  static bool ShowBigBannerShowMREC();
};
