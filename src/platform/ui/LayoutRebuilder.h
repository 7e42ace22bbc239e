#pragma once

#include "platform/ui/RectTransform.h"

namespace platform::ui::layout {

// Runs the four layout passes over a subtree at once: horizontal input (children first), horizontal
// placement (parents first, fitters before groups), vertical input, vertical placement. Only active
// objects and enabled components take part.
void rebuildImmediate(RectTransform& root);

// Asks for a layout pass at the end of this frame (any change of a rectangle does so by itself).
inline void markDirty() {
  RectTransform::noteChange();
}

}  // namespace platform::ui::layout
