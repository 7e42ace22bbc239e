#include "Quillmarsh/utils/input/EventSystemManager.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

void EventSystemManager::onCreated() {
  const bool first = all_.empty();
  if (auto* eventSystem = gameObject().getComponent<platform::ui::EventSystem>())
    eventSystem->setEnabled(first);
  if (gameObject().activeSelf() != first) gameObject().setActive(first);
}

void EventSystemManager::onEnabled() {
  all_.push_back(this);
}

void EventSystemManager::onDisabled() {
  std::erase(all_, this);
}

// Disabling already took it out; this covers a component destroyed while its object was inactive.
void EventSystemManager::onDestroyed() {
  std::erase(all_, this);
}
