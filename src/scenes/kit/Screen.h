#pragma once

#include <string>

#include "UI/Abstractions/Activatable.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace scenes::kit {

// A screen of the kit: shown and hidden through its own canvas group, activating the labels and other
// bound components below it.
class KitScreen : public platform::Clonable<KitScreen, Chess::UI::Abstractions::SceneCanvasUI> {};

// A screen's root and its screen component: KitScreen, or the screen's own SceneCanvasUI where the
// component is the screen's controller too (the board screen's).
template <typename Component>
struct ScreenOf {
  platform::ui::RectTransform* rect = nullptr;
  Component* screen = nullptr;
};
using Screen = ScreenOf<KitScreen>;

// The root of a hidden screen filling `canvasRoot`, the scene's one canvas (buildScreenCanvas); screens of
// a scene are siblings under it. A shown screen takes the touches its widgets leave.
platform::ui::RectTransform& screenRoot(platform::GameObject& canvasRoot, const std::string& name);

// A screen named `name` (its row's root name in the navigation) with its screen component.
template <typename Component = KitScreen>
ScreenOf<Component> screen(platform::GameObject& canvasRoot, const std::string& name) {
  platform::ui::RectTransform& rect = screenRoot(canvasRoot, name);
  auto& component = rect.gameObject().addComponent<Component>();
  component.OnValidate();
  return {&rect, &component};
}

// The one controller of a screen, on its root: it reads the models the screen shows each time the screen
// shows (refresh), so nothing on it is stale, and holds what its taps do. A subclass keeps the widgets it
// writes as pointers the screen's builder sets.
class ScreenController : public Chess::UI::Abstractions::Activatable {
 public:
  void Activate() override {
    Activatable::Activate();
    refresh();
  }

 protected:
  ScreenController() = default;
  ScreenController(const ScreenController& other) : Activatable(other) {}
  // Writes the screen's widgets from its models.
  virtual void refresh() = 0;
};

}  // namespace scenes::kit
