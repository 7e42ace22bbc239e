#pragma once

#include "platform/core/Geometry.h"

namespace platform {
class GameObject;
}

// The widget helpers of Utils, apart from the tree searches so that programs without a window need
// none of the widget layer.
namespace Utils {

// Scrolls a viewport's content so that `child` shows at its top: the content keeps its x and takes
// minus the child's local y.
void MoveViewportTo(platform::GameObject* viewportContent, platform::GameObject* centreAroundGO);
// Switches the object of the current input event system off or back on, so that the visible screen
// stops or resumes taking input. The first argument is not used.
void setCameraAndEventSystemEnable(platform::GameObject* gameObject, bool enable);
// The local position x and y and the rectangle's width and height (0 and 0 without a rectangle).
platform::ui::Rect findBounds(platform::GameObject* g);
// Whether the pointer's current position lies in the object's rectangle; false without one.
bool IsMouseOver(platform::GameObject* g);

}  // namespace Utils
