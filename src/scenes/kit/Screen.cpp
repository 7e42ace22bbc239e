#include "scenes/kit/Screen.h"

namespace scenes::kit {

Screen screen(platform::GameObject& canvasRoot, const std::string& name) {
  platform::ui::RectTransform& rect = platform::ui::addWidget(canvasRoot, name);
  rect.stretchToParent();
  auto& component = rect.gameObject().addComponent<KitScreen>();
  component.OnValidate();
  return {&rect, &component};
}

}  // namespace scenes::kit
