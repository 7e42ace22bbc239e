/*
 * Maps the screen height to the header's share of the height and writes it into two StretchLayout
 * objects before resizing both. The own height used for that share is kept in sharedHeight_, which
 * the frame update compares with the current one.
 */
#include "Quillmarsh/layout/ResponsiveGameHeaderLayout.h"

#include <algorithm>
#include <stdexcept>

#include "Quillmarsh/layout/Bounds.h"
#include "Quillmarsh/layout/StretchLayout.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void ResponsiveGameHeaderLayout::resized() {
  if (!gameObject().parent() || !headerLayout || !boardLayout) return;
  // Equal limits are refused too, since their difference is the divisor below.
  if (screenHeightMin >= screenHeightMax) throw std::invalid_argument("Invalid dimensions limits");
  const float h =
      forceOffset ? screenHeightMin : std::clamp(Bounds::getScreenHeight(), screenHeightMin, screenHeightMax);
  // With the default settings a screen height of 768 is halfway, so d is 0.15 * 0.5 = 0.075 and
  // the header's share 0.23 - 0.075 = 0.155.
  const float d = offsetMax * (1 - (h - screenHeightMin) / (screenHeightMax - screenHeightMin));
  // Moved up whole, the header's top would leave the screen with its buttons: it keeps the part that
  // stays on screen instead, and at least its minimum height.
  const auto* rect = gameObject().getComponent<platform::ui::RectTransform>();
  const float height = rect ? rect->size().y : 0;
  sharedHeight_ = height;
  // A minimum of 60 in a height of 400 gives a share of 0.15. A height of zero gives no minimum,
  // which also avoids dividing by it.
  const float minShare = height > 0 ? std::min(1.f, headerMinHeight / height) : 0;
  const float headerShare = std::max(initialHeaderRHeight - d, minShare);
  headerLayout->rTop = 0;
  // At a share of 0.155, rBot is 0.845 and the board's rTop 0.205 with the default gap.
  headerLayout->rBot = 1 - headerShare;
  headerLayout->yRatioOffset = 0;
  boardLayout->rTop = headerShare + spaceBetween;
  headerLayout->resized();
  boardLayout->resized();
}

void ResponsiveGameHeaderLayout::onUpdate() {
  const auto* rect = gameObject().getComponent<platform::ui::RectTransform>();
  if (rect && rect->size().y != sharedHeight_) resized();
}

void ResponsiveGameHeaderLayout::remapAfterClone(const platform::CloneMap& map) {
  headerLayout = map.map(headerLayout);
  boardLayout = map.map(boardLayout);
}
