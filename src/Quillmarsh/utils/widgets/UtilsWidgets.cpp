/*
 * Small helpers that scroll content, switch input off and on, and measure or hit-test a widget.
 * They look up the RectTransform at each call and fall back to doing nothing, zeros or false when
 * it is missing. Only the event system switch keeps state between calls.
 */
#include "Quillmarsh/utils/widgets/UtilsWidgets.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace Utils {

void MoveViewportTo(platform::GameObject* viewportContent, platform::GameObject* centreAroundGO) {
  if (viewportContent == nullptr || centreAroundGO == nullptr) return;
  auto* content = viewportContent->getComponent<platform::ui::RectTransform>();
  auto* child = centreAroundGO->getComponent<platform::ui::RectTransform>();
  if (content == nullptr || child == nullptr) return;
  // A child at local y -250 puts the content at y 250.
  content->setLocalPosition({content->localPosition().x, -child->localPosition().y});
}

// A switched-off event system is no longer current, so the one switched off is remembered to switch it
// back on; it is used only while it is still an object of a live scene.
void setCameraAndEventSystemEnable(platform::GameObject* /*gameObject*/, bool enable) {
  static platform::GameObject* switchedOff = nullptr;
  if (platform::ui::EventSystem* current = platform::ui::EventSystem::current()) {
    if (!enable) {
      switchedOff = &current->gameObject();
      switchedOff->setActive(false);
    }
    // While an event system is current, enabling changes nothing, and the remembered object stays
    // remembered.
    return;
  }
  platform::ui::UiSystem* ui = platform::ui::UiSystem::current();
  // The remembered object may have been destroyed, so its pointer is only compared with the live
  // objects before it is used.
  if (enable && switchedOff != nullptr && ui != nullptr && ui->liveObjects().contains(switchedOff)) {
    switchedOff->setActive(true);
  }
  if (enable) switchedOff = nullptr;
}

// The position is relative to the parent, so it cannot be compared directly with the pointer
// position that IsMouseOver tests in world space.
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
