/*
 * Switches off an object's direct children on one of two life-cycle events, chosen by a flag.
 */
#include "UI/Abstractions/HideAllChildrenOnEnable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"

void HideAllChildrenOnEnable::onEnabled() {
  if (!hideOnDisableInstead) apply();
}

void HideAllChildrenOnEnable::onDisabled() {
  if (hideOnDisableInstead) apply();
}

void HideAllChildrenOnEnable::apply() {
  for (platform::GameObject* child : gameObject().children()) {
    const auto* element = child->getComponent<platform::ui::LayoutElement>();
    // A child without a layout element is switched off too.
    if (element != nullptr && element->ignoreLayout) continue;
    child->setActive(false);
  }
}
