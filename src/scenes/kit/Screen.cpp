#include "scenes/kit/Screen.h"

#include "platform/ui/Image.h"

namespace scenes::kit {

platform::ui::RectTransform& screenRoot(platform::GameObject& canvasRoot, const std::string& name) {
  platform::ui::RectTransform& rect = platform::ui::addWidget(canvasRoot, name);
  rect.stretchToParent();
  // A shown screen takes the touches that no widget of it takes, so that nothing behind it reacts and a
  // script reaches the screen by its name.
  auto& catcher = rect.gameObject().addComponent<platform::ui::Image>();
  catcher.color = {0, 0, 0, 0};
  return rect;
}

}  // namespace scenes::kit
