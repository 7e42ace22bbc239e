/*
 * Copies a running fade into the image's alpha on each update and deactivates the object when a
 * fade out reads exactly zero.
 */
#include "UI/LoadingDarkPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void LoadingDarkPanel::setShow(bool show) {
  shouldShow = show;
  if (show) gameObject().setActive(true);
  fade = AnimatedValue();
  fade.animate(show ? opacityMin : opacityMax, show ? opacityMax : opacityMin, fadeTimeMillis, 0);
}

void LoadingDarkPanel::onStarted() {
  if (!image) image = gameObject().getComponent<platform::ui::Image>();
}

void LoadingDarkPanel::onUpdate() {
  if (!image || !fade.isAnimationRunning()) return;
  const float value = fade.getCurrentValue();
  image->color = image->color.withAlpha(value);
  // A fade in also starts at zero opacity by default, so shouldShow keeps it from switching the
  // object off.
  if (value == 0 && !shouldShow) gameObject().setActive(false);
}

void LoadingDarkPanel::remapAfterClone(const platform::CloneMap& map) {
  image = map.map(image);
}
