#pragma once

#include <cstdint>

#include "Ravelstone/Ravelstone.h"
#include "platform/core/Event.h"
#include "platform/ui/LayoutGroup.h"

// Fits its panel to the device's safe area, less margins and, when asked, less the advert at the bottom.
// The panel's parent is expected to cover the screen. It acts only when the safe area or the screen size
// changed since it last did (or always, with dbgForceRefresh); the advert's height is read at each refresh.
// A safe area of no size (the screen's facts unknown) counts as the whole screen.
class SafeAreaLayout : public platform::Clonable<SafeAreaLayout, platform::ui::LayoutGroup> {
 public:
  Ravelstone::Rect _safeArea{0, 0, 0, 0};
  // Screen pixels inside the safe area.
  int32_t _marginTop = 0, _marginBot = 0, _marginLeft = 0, _marginRight = 0;
  // Fractions of the parent's height (top, bottom) or width (left, right).
  float _rMarginTop = 0, _rMarginBot = 0, _rMarginLeft = 0, _rMarginRight = 0;
  bool _include_ad_banner = true;
  // Extra room above the advert, in units of a canvas 800 high as the advert's height.
  int32_t _ad_banner_spacing = 0;
  int32_t _ad_banner_size_read_only = 0;
  // False: the panel's bottom edge stays above the advert. True: the advert's height is added above the safe
  // area's bottom edge.
  bool _add_banner_to_safe_area = false;
  platform::Event<> onRefreshPanel;
  bool dbgForceRefresh = false;
  platform::ui::Vec2 _screenSize{0, 0};
  float wParent = 0, hParent = 0;

  void RefreshPanel();
  void RefreshPanel(const Ravelstone::Rect& safeArea);
  // True when neither the screen size nor the safe area changed; records the screen size otherwise.
  bool ShouldSkipSafeAreaUpdate(const Ravelstone::Rect& safeArea, float screenW, float screenH);

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override { RefreshPanel(); }
  void setLayoutHorizontal() override { RefreshPanel(); }
  void setLayoutVertical() override { RefreshPanel(); }

 protected:
  void onCreated() override;
};
