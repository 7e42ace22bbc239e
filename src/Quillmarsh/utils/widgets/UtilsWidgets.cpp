#include "Quillmarsh/utils/widgets/UtilsWidgets.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Utils {

void MoveViewportTo(platform::GameObject* viewportContent, platform::GameObject* centreAroundGO) {
  if (viewportContent == nullptr || centreAroundGO == nullptr) return;
  auto* content = viewportContent->getComponent<platform::ui::RectTransform>();
  auto* child = centreAroundGO->getComponent<platform::ui::RectTransform>();
  if (content == nullptr || child == nullptr) return;
  content->setLocalPosition({content->localPosition().x, -child->localPosition().y});
}

// The event system stays current while switched off, so the same one is switched back on.
void setCameraAndEventSystemEnable(platform::GameObject* /*gameObject*/, bool enable) {
  if (platform::ui::EventSystem* current = platform::ui::EventSystem::current())
    current->gameObject().setActive(enable);
}

platform::ui::Rect findBounds(platform::GameObject* g) {
  auto* rect = g != nullptr ? g->getComponent<platform::ui::RectTransform>() : nullptr;
  if (rect == nullptr) return {};
  const platform::ui::Vec2 position = rect->localPosition();
  const platform::ui::Vec2 size = rect->size();
  return {position.x, position.y, size.x, size.y};
}

bool IsMouseOver(platform::GameObject* g) {
  auto* rect = g != nullptr ? g->getComponent<platform::ui::RectTransform>() : nullptr;
  const platform::ui::EventSystem* events = platform::ui::EventSystem::current();
  return rect != nullptr && events != nullptr && rect->containsWorldPoint(events->pointer().position);
}

}  // namespace Utils
