#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace scenes {

// The root of a screen: a canvas scaled from the reference size, with a raycaster and the default
// background gradient filling it, and the event system beside it. Widgets go below the returned root.
platform::GameObject& buildScreenCanvas(platform::Scene& scene, const std::string& name);

}  // namespace scenes
