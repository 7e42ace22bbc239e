#pragma once

#include <algorithm>

#include "platform/ui/RectTransform.h"

// Stretches a widget over one of `cells` equal columns of its parent, at column `cell` counted from
// the left; fractions place it between two columns and values beyond the last column past the end.
inline void placeOverColumn(platform::ui::RectTransform& rect, float cell, int cells) {
  const float width = 1.0f / static_cast<float>(std::max(cells, 1));
  rect.setAnchors({cell * width, 0}, {cell * width + width, 1});
}
