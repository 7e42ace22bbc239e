#pragma once

#include "platform/scene/Component.h"

// On a child of a grid: its cell (fractions allowed) and span, or that the grid leaves it alone.
class QmGridLayoutPosition : public platform::Clonable<QmGridLayoutPosition> {
 public:
  float x = 0, y = 0;
  float w = 1, h = 1;
  bool ignoreInGridLayout = false;
};
