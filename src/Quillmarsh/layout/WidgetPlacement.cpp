#include "Quillmarsh/layout/WidgetPlacement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void placeCorner(platform::ui::RectTransform& rect, platform::ui::Vec2 p, platform::ui::Vec2 s) {
  if (rect.anchorMin() != rect.anchorMax()) {
    rect.setOffsetMin(p);
    rect.setOffsetMax(p + s);
    return;
  }
  rect.setLocalPosition(p);
  rect.setSizeDelta(s);
}

bool parentSizeDiffers(const platform::GameObject& object, float w, float h) {
  const platform::GameObject* parent = object.parent();
  const auto* rect = parent ? parent->getComponent<platform::ui::RectTransform>() : nullptr;
  if (!rect) return false;
  return rect->size().x != w || rect->size().y != h;
}
