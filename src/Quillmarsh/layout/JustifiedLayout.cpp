/*
 * Polls the parent's bounds each frame and stores their width and height when either differs from
 * the stored pair.
 */
#include "Quillmarsh/layout/JustifiedLayout.h"

#include "Quillmarsh/layout/Bounds.h"
#include "platform/scene/GameObject.h"

namespace {
Bounds parentBounds(const platform::GameObject& object) {
  // Without a parent, a default Bounds supplies both sizes.
  return object.parent() ? Bounds::getRelativeBounds(*object.parent()) : Bounds{};
}
}  // namespace

void JustifiedLayout::resized() {
  const Bounds parent = parentBounds(gameObject());
  wParent = parent.getWidth();
  hParent = parent.getHeight();
}

void JustifiedLayout::onUpdate() {
  const Bounds parent = parentBounds(gameObject());
  if (parent.getWidth() != wParent || parent.getHeight() != hParent) resized();
}
