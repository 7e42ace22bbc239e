/*
 * Drives the icon's scale, position and opacity from a single progress value that runs from 0 to
 * 1. A flight begins through startAnimation or by setting trigger, which the next fixed step
 * consumes. Each fixed step then draws the phase that the progress falls in, and the arrival phase
 * calls the callback.
 */
#include "UI/Animated/MoveAnimation.h"

#include <algorithm>

#include "platform/scene/Clone.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

MoveAnimation::MoveAnimation(const MoveAnimation& other)
    : Clonable(other), start(other.start), end(other.end), image(other.image), trigger(other.trigger) {}

void MoveAnimation::startAnimation() {
  rProgress.emplace();
  rProgress->animate(0, 1, kFlightMillis, 0);
}

float MoveAnimation::Ease(float from, float to, float value) {
  // Halfway, t is -0.5 and the eased share is 1 - 0.125 = 0.875, so most of the change comes
  // early.
  const float t = value - 1;
  return from + (to - from) * (t * t * t + 1);
}

void MoveAnimation::remapAfterClone(const platform::CloneMap& map) {
  start = map.map(start);
  end = map.map(end);
  image = map.map(image);
}

void MoveAnimation::onFixedUpdate() {
  if (trigger) {
    trigger = false;
    startAnimation();
  }
  if (!isAnimating()) return;
  // Reading the progress at the end stops the tween, so the arrival below comes once per flight.
  const float p = rProgress->getCurrentProgress();
  platform::ui::RectTransform& icon = platform::ui::rectOf(gameObject());
  const platform::ui::Color white{1, 1, 1, 1};
  if (p < 0.5f) {
    // Each half of the flight is stretched to its own 0 to 1 range: a progress of 0.25 eases at
    // 0.5 and gives a scale of 1.4375.
    const float s = Ease(1, 1.5f, 2 * p);
    icon.setLocalScale({s, s});
    if (start) icon.setWorldPosition(start->worldPosition());
    if (image) image->color = white;
  } else if (p < 1) {
    const float e = Ease(0, 1, 2 * p - 1);
    const float s = Ease(1.1f, 0.6f, 2 * p - 1);
    icon.setLocalScale({s, s});
    if (start && end) {
      const platform::ui::Vec2 from = start->worldPosition();
      icon.setWorldPosition(from + (end->worldPosition() - from) * std::clamp(e, 0.0f, 1.0f));
    }
    if (image) image->color = white.withAlpha(Ease(0, 1, e));
  } else {
    if (image) image->color = white.withAlpha(0);
    if (onAnimationEnd) onAnimationEnd();
  }
}
