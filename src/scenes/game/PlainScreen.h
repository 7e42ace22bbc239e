#pragma once

#include <functional>
#include <string>

#include "platform/render/Sprite.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Screen.h"

namespace scenes {

// A screen that shows only its header (a back button and its title) and its emblem, until the screen's
// own content is built. It shows no model, so it needs no controller.
struct PlainScreen {
  kit::Screen screen;
  kit::IconButton back;
  kit::Label title;
};

// `name` is the screen's root object name; the emblem is drawn faintly in its middle; the back button runs
// `onBack`.
PlainScreen plainScreen(platform::GameObject& canvasRoot, const std::string& name,
                        const std::string& titleKey, platform::render::SpritePtr emblem,
                        std::function<void()> onBack);

}  // namespace scenes
