#pragma once

#include "platform/scene/Component.h"

namespace platform::ui {

// Clips the drawing of everything below its object to its rectangle (the axis-aligned box around it
// when turned), and limits pointer hits there. Disabled, it clips nothing.
class RectMask : public Clonable<RectMask> {};

// Marks a canvas whose graphics the pointer can hit; disabled, the canvas lets the pointer through.
class GraphicRaycaster : public Clonable<GraphicRaycaster> {};

}  // namespace platform::ui
