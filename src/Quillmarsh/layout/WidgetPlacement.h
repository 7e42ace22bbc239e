#pragma once

#include "platform/core/Geometry.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class RectTransform;
}

// Places a widget's lower-left corner at p with size s: by corner offsets when its anchors differ, by
// local position and size when they coincide.
void placeCorner(platform::ui::RectTransform& rect, platform::ui::Vec2 p, platform::ui::Vec2 s);

// True when the object has a parent whose widget size is not (w, h).
bool parentSizeDiffers(const platform::GameObject& object, float w, float h);
