/*
 * Switches the glow's animator on and off together with the activation state kept by the base.
 */
#include "UI/Animated/GlowUIComponent.h"

#include "platform/scene/Clone.h"
#include "platform/ui/AnimationPlayer.h"

void GlowUIComponent::Activate() {
  Activatable::Activate();
  if (_animator) _animator->setEnabled(true);
}

void GlowUIComponent::Deactivate() {
  Activatable::Deactivate();
  if (_animator) _animator->setEnabled(false);
}

void GlowUIComponent::remapAfterClone(const platform::CloneMap& map) {
  _animator = map.map(_animator);
}

void GlowUIComponent::onCreated() {
  Activatable::onCreated();
  // Registering in the base may already have activated the component, so the animator is switched
  // off only if it is still inactive.
  if (!IsActive() && _animator) _animator->setEnabled(false);
}
