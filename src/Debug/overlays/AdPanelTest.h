#pragma once

#include <cstdint>

#include "Quillmarsh/layout/BannerUtils.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class RectTransform;
}

// Draws the area the advert takes at the bottom of the screen and logs its size.
class AdPanelTest : public platform::Clonable<AdPanelTest> {
 public:
  enum class SizeType { percent = 0, pixels = 1 };

  SizeType useRatio = SizeType::percent;
  int32_t pixels = 0;  // canvas units of a canvas 800 high
  float ratio = 0;
  float percent = 0;
  float dpi = 0;
  float screen[2] = {0, 0};
  bool is_tablet = false;
  int32_t is_tablet_f = 0;
  platform::ui::RectTransform* rectT = nullptr;

  void updateBanner(const BannerUtils::Screen& facts = BannerUtils::Screen::current());

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override { updateBanner(); }
};
