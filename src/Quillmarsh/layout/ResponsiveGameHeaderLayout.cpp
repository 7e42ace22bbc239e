#include "Quillmarsh/layout/ResponsiveGameHeaderLayout.h"

#include <algorithm>
#include <stdexcept>

#include "Quillmarsh/layout/Bounds.h"
#include "Quillmarsh/layout/StretchLayout.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"

void ResponsiveGameHeaderLayout::resized() {
  if (!gameObject().parent() || !headerLayout || !boardLayout) return;
  if (screenHeightMin >= screenHeightMax) throw std::invalid_argument("Invalid dimensions limits");
  const float h =
      forceOffset ? screenHeightMin : std::clamp(Bounds::getScreenHeight(), screenHeightMin, screenHeightMax);
  const float d = offsetMax * (1 - (h - screenHeightMin) / (screenHeightMax - screenHeightMin));
  headerLayout->rTop = 0;
  headerLayout->rBot = 1 - initialHeaderRHeight;
  headerLayout->yRatioOffset = d;
  boardLayout->rTop = 1 - (1 - initialHeaderRHeight) + spaceBetween - d;
  headerLayout->resized();
  boardLayout->resized();
}

void ResponsiveGameHeaderLayout::remapAfterClone(const platform::CloneMap& map) {
  headerLayout = map.map(headerLayout);
  boardLayout = map.map(boardLayout);
}
