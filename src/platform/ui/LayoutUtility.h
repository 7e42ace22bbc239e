#pragma once

#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Reads what the layout sources of an object ask for (0 when none has an opinion). Preferred sizes are
// at least the minimum ones.
namespace layout {
float minSize(const RectTransform& rect, int axis);
float preferredSize(const RectTransform& rect, int axis);
float flexibleSize(const RectTransform& rect, int axis);
// True when a layout element of the object asks layout groups to leave it alone.
bool ignoresLayout(const GameObject& object);
}  // namespace layout

}  // namespace platform::ui
