/*
 * Enables the rectangular mask on activation and disables it on deactivation, after the base has
 * handled the change. A null mask is skipped, so the component still follows its screen without
 * one.
 */
#include "UI/Animated/RectMaskActivatable.h"

#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectMask.h"

void RectMaskActivatable::Activate() {
  Activatable::Activate();
  if (_rectMask) _rectMask->setEnabled(true);
}

void RectMaskActivatable::Deactivate() {
  Activatable::Deactivate();
  if (_rectMask) _rectMask->setEnabled(false);
}

void RectMaskActivatable::remapAfterClone(const platform::CloneMap& map) {
  // A copy must switch the mask in its own object tree, not the template's.
  _rectMask = map.map(_rectMask);
}

// The mask is taken before registering: a shown screen activates the component at once.
void RectMaskActivatable::onCreated() {
  if (!_rectMask) {
    _rectMask = gameObject().getComponent<platform::ui::RectMask>();
    if (_rectMask) _rectMask->setEnabled(false);
  }
  Activatable::onCreated();
}
