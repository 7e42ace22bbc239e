#include "UI/Abstractions/Activatable.h"

#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/scene/GameObject.h"

namespace Chess::UI::Abstractions {

void Activatable::onCreated() {
  FindHandler();
}

void Activatable::onDestroyed() {
  if (_handler != nullptr) _handler->RemoveActivatable(this);
  _handler = nullptr;
}

void Activatable::FindHandler() {
  SceneCanvasUI* found = gameObject().getComponentInParent<SceneCanvasUI>();
  // A component moved under another screen must not stay in the old one's list.
  if (_handler != nullptr && _handler != found) _handler->RemoveActivatable(this);
  _handler = found;
  if (_handler == nullptr) return;
  _handler->AddActivatable(this);
  if (_handler->IsDisplayed()) Activate();
}

}  // namespace Chess::UI::Abstractions
