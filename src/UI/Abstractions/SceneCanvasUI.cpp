#include "UI/Abstractions/SceneCanvasUI.h"

#include <algorithm>

#include "Quillmarsh/utils/UtilsSnapshot.h"
#include "UI/Abstractions/Activatable.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"

namespace Chess::UI::Abstractions {

void SceneCanvasUI::Show() {
  BaseCanvasUIElement::Show();
  Utils::forEachStillListed(_activatables, [](IActivatable& activatable) { activatable.Activate(); });
  SetRaycaster(true);
}

// The raycaster stays enabled: another screen under the same parent may still need it.
void SceneCanvasUI::Hide() {
  BaseCanvasUIElement::Hide();
  Utils::forEachStillListed(_activatables, [](IActivatable& activatable) { activatable.Deactivate(); });
}

void SceneCanvasUI::AddActivatable(IActivatable* activatable) {
  if (activatable == nullptr) return;
  if (std::find(_activatables.begin(), _activatables.end(), activatable) != _activatables.end()) return;
  _activatables.push_back(activatable);
}

void SceneCanvasUI::RemoveActivatable(IActivatable* activatable) {
  std::erase(_activatables, activatable);
}

// Looked up on the parent each time rather than kept: a kept pointer would outlive a destroyed
// raycaster, and the lookup is one object's component list.
void SceneCanvasUI::SetRaycaster(bool enable) {
  platform::GameObject* parent = gameObject().parent();
  if (parent == nullptr) return;
  if (auto* raycaster = parent->getComponent<platform::ui::GraphicRaycaster>()) raycaster->setEnabled(enable);
}

// Components that outlive their screen (a scene torn down parent first) must not reach back into it.
void SceneCanvasUI::onDestroyed() {
  for (IActivatable* activatable : _activatables) {
    if (auto* bound = dynamic_cast<Activatable*>(activatable); bound != nullptr && bound->_handler == this) {
      bound->_handler = nullptr;
    }
  }
  _activatables.clear();
}

}  // namespace Chess::UI::Abstractions
