/*
 * Shows and hides a popup through one animator that runs a ratio between 0 and 1, which applyFade
 * maps to the canvas group's opacity. Starting a fade first drops the previous animator and any
 * pending delay, so one transition at most is in charge. The delayed path waits in a routine and
 * then joins the ordinary showPopup. The start, step and end events are raised by fades, not by
 * plain switching.
 */
#include "UI/Animated/PopupFadeInActiveSetter.h"

#include <utility>

#include "Quillmarsh/utils/audio/AudioManager.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

// The animator, the delay and the listeners are left out: the animator's callbacks capture the
// object that created them, so a copy has to build its own.
PopupFadeInActiveSetter::PopupFadeInActiveSetter(const PopupFadeInActiveSetter& other)
    : Clonable(other),
      canvasGroup(other.canvasGroup),
      animationDurationMs(other.animationDurationMs),
      animationFps(other.animationFps),
      animateOnEnable(other.animateOnEnable),
      delayEnableAnimationSecs(other.delayEnableAnimationSecs),
      alphaMin(other.alphaMin),
      alphaMax(other.alphaMax) {}

void PopupFadeInActiveSetter::showPopup(bool animate) {
  endFades();
  gameObject().setActive(true);
  if (!canvasGroup || !animate) return;
  canvasGroup->blocksRaycasts = true;
  // Set before the first step so that the popup does not appear at the opacity left by an earlier
  // fade.
  canvasGroup->alpha = alphaMin;
  fade(0, 1, [this] { onAnimationEnd.raise(); });
}

void PopupFadeInActiveSetter::closePopup(bool playsoundClick, bool animate) {
  if (playsoundClick) AudioManager::playSound(*this, AudioManager::Sound::click);
  if (!canvasGroup || !animate) {
    endFades();
    gameObject().setActive(false);
    return;
  }
  fade(1, 0, [this] {
    // The object is deactivated before the event, so listeners already find getPopupVisibility()
    // false.
    gameObject().setActive(false);
    onAnimationEnd.raise();
  });
  // Input is let through from the start of the fade-out, so a closing popup takes no more clicks.
  canvasGroup->blocksRaycasts = false;
  canvasGroup->alpha = alphaMax;
}

void PopupFadeInActiveSetter::setPopupVisibility(bool visible, bool animate, bool playSoundClick) {
  if (visible) {
    showPopup(animate);
  } else {
    closePopup(playSoundClick, animate);
  }
}

bool PopupFadeInActiveSetter::getPopupVisibility() const {
  return gameObject().activeSelf();
}

void PopupFadeInActiveSetter::triggerShowPopupAnimation() {
  // With animateOnEnable, activating an inactive object can re-enter this method through
  // onEnabled; stopping the delay below leaves a single pending start.
  gameObject().setActive(true);
  if (!canvasGroup) return;
  canvasGroup->blocksRaycasts = true;
  canvasGroup->alpha = 0;
  endFades();
  stopAllRoutines();
  delay_.start(*this, [this](RoutineSlot::Token token) { return delayedShow(std::move(token)); });
}

void PopupFadeInActiveSetter::remapAfterClone(const platform::CloneMap& map) {
  canvasGroup = map.map(canvasGroup);
}

void PopupFadeInActiveSetter::onCreated() {
  if (!canvasGroup) canvasGroup = gameObject().getComponent<platform::ui::CanvasGroup>();
}

void PopupFadeInActiveSetter::onEnabled() {
  if (animateOnEnable) triggerShowPopupAnimation();
}

// Dropping the animator ends its run: an earlier fade neither steps nor ends any more, and a fade-in
// still waiting for its delay never starts.
void PopupFadeInActiveSetter::endFades() {
  showAnimation.reset();
  delay_.stop();
}

void PopupFadeInActiveSetter::fade(float from, float to, std::function<void()> onEnd) {
  endFades();
  showAnimation = std::make_unique<QmAnimatedValue>(
      *this, from, [this] { applyFade(); }, static_cast<float>(animationDurationMs),
      static_cast<float>(animationFps));
  showAnimation->onAnimateStart = [this] { onAnimationStart.raise(); };
  showAnimation->onAnimateEnd = std::move(onEnd);
  showAnimation->setValue(to, true, true);
}

void PopupFadeInActiveSetter::applyFade() {
  const float v = showAnimation->getCurrentValue();
  // With bounds 0.2 and 1, a ratio of 0.5 gives an opacity of 0.6. Listeners receive the ratio,
  // not the opacity.
  if (canvasGroup) canvasGroup->alpha = alphaMin + v * (alphaMax - alphaMin);
  onAnimate.raise(v);
}

platform::Routine PopupFadeInActiveSetter::delayedShow(RoutineSlot::Token token) {
  co_await platform::waitSeconds(delayEnableAnimationSecs);
  // A token that is no longer current means the delay was stopped or restarted during the wait.
  if (!RoutineSlot::current(token)) co_return;
  // Released first because showPopup calls endFades, which would otherwise stop the slot that
  // still holds this running routine.
  delay_.release();
  showPopup(true);
}
