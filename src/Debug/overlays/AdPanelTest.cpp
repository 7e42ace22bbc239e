/*
 * Sizes a panel along the bottom of its parent to the banner height BannerUtils reports, and logs
 * that height.
 */
#include "Debug/overlays/AdPanelTest.h"

#include <sstream>

#include "platform/io/Log.h"
#include "platform/ui/RectTransform.h"

void AdPanelTest::updateBanner(const BannerUtils::Screen& facts) {
  if (!rectT) rectT = gameObject().getComponent<platform::ui::RectTransform>();
  screen[0] = facts.width;
  screen[1] = facts.height;
  dpi = facts.densityDpi;
  pixels = BannerUtils::GetBannerHeightPx(facts);
  ratio = BannerUtils::GetBannerHeightRatio(facts);
  percent = ratio * 100;
  is_tablet = BannerUtils::IsTablet(facts);
  is_tablet_f = is_tablet ? 90 : 50;

  std::ostringstream line;
  line << pixels << "px " << ratio * 100 << "%";
  platform::logInfo(line.str());

  // The figures above are filled in even without a RectTransform; only the layout needs one.
  if (!rectT) return;
  if (useRatio == SizeType::pixels) {
    rectT->setAnchors({0, 0}, {1, 0});
    rectT->setOffsetMax({0, static_cast<float>(pixels)});
  } else {
    // The top anchor itself carries the height here, so a ratio of 0.1 covers a tenth of the
    // parent.
    rectT->setAnchors({0, 0}, {1, ratio});
    rectT->setOffsetMax({0, 0});
  }
}

void AdPanelTest::remapAfterClone(const platform::CloneMap& map) {
  rectT = map.map(rectT);
}
