#pragma once

#include <string>

#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace scenes::kit {

// A screen of the kit: shown and hidden through its own canvas group, activating the labels and other
// bound components below it.
class KitScreen : public platform::Clonable<KitScreen, Chess::UI::Abstractions::SceneCanvasUI> {};

struct Screen {
  platform::ui::RectTransform* rect = nullptr;
  KitScreen* screen = nullptr;
};

// A hidden screen filling `canvasRoot`, the scene's one canvas (buildScreenCanvas); screens of a scene are
// siblings under it. A shown screen takes the touches its widgets leave.
Screen screen(platform::GameObject& canvasRoot, const std::string& name);

}  // namespace scenes::kit
