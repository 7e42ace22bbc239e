/*
 * Activates the applied child and deactivates its siblings; the frame update copies a changed
 * selection to applied_ and then calls resized().
 */
#include "Quillmarsh/layout/EnumLayout.h"

#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"

void EnumLayout::resized() {
  if (!measured()) return;
  // A null applied_ matches no child, so all of them are deactivated.
  for (platform::GameObject* child : gameObject().children()) child->setActive(child == applied_);
}

void EnumLayout::onUpdate() {
  if (selected == applied_) return;
  applied_ = selected;
  resized();
}

void EnumLayout::remapAfterClone(const platform::CloneMap& map) {
  selected = map.map(selected);
  // Cleared so that the clone's next update sees a non-null selection as a change and applies it
  // to its own children.
  applied_ = nullptr;
}
