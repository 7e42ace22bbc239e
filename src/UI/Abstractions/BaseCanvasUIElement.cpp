/*
 * Drives visibility through one canvas group: OnValidate finds or creates it, Show and Hide write
 * its values, and IsDisplayed reads the opacity back.
 */
#include "UI/Abstractions/BaseCanvasUIElement.h"

#include "platform/scene/Clone.h"

namespace Chess::UI::Abstractions {

void BaseCanvasUIElement::OnValidate() {
  if (_canvasGroup != nullptr) return;
  // A group already on the object keeps its values, so such an element may start visible.
  _canvasGroup = gameObject().getComponent<platform::ui::CanvasGroup>();
  if (_canvasGroup != nullptr) return;
  _canvasGroup = &gameObject().addComponent<platform::ui::CanvasGroup>();
  _canvasGroup->alpha = 0;
  _canvasGroup->blocksRaycasts = false;
}

void BaseCanvasUIElement::SetDisplay(bool isActive) {
  if (isActive) {
    Show();
  } else {
    Hide();
  }
}

void BaseCanvasUIElement::Show() {
  if (_canvasGroup == nullptr) return;
  _canvasGroup->alpha = 1;
  _canvasGroup->interactable = true;
  _canvasGroup->blocksRaycasts = true;
}

// Interactivity stays as it is: a group made non-interactive on purpose comes back that way.
void BaseCanvasUIElement::Hide() {
  if (_canvasGroup == nullptr) return;
  _canvasGroup->alpha = 0;
  _canvasGroup->blocksRaycasts = false;
}

void BaseCanvasUIElement::remapAfterClone(const platform::CloneMap& map) {
  // The copied pointer still names the template's group; the map exchanges it for the clone's.
  _canvasGroup = map.map(_canvasGroup);
}

}  // namespace Chess::UI::Abstractions
