/*
 * Keeps a requested state, an applied state and an animated ratio in step. Clicks and requests
 * found by the frame update both go through setToggleState, which stores the state, hands it to
 * the ratio and redraws. While the ratio slides, its update callback redraws from the current
 * value.
 */
#include "UI/Animated/CheckBoxButton.h"

#include "Quillmarsh/utils/animation/AnimatedRatio.h"
#include "UI/Animated/CellPlacement.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Image.h"

CheckBoxButton::CheckBoxButton(const CheckBoxButton& other)
    : Clonable(other),
      thumbEnable(other.thumbEnable),
      thumbDisable(other.thumbDisable),
      thumb(other.thumb),
      toggleState_(other.toggleState_),
      _toggleState(other._toggleState),
      _rState(other._rState) {}

void CheckBoxButton::setToggleState(bool state, bool notify, bool animate) {
  // Both fields change before the callback runs, so the next frame update sees no difference and
  // does not notify a second time.
  toggleState_ = _toggleState = state;
  if (_rState) _rState->setBoolValue(state, animate, true);
  setContentState(getRatio());
  if (notify && onToggleStateChange) onToggleStateChange();
}

float CheckBoxButton::getRatio() const {
  if (_rState) return _rState->getCurrentValue();
  return _toggleState ? 1.0f : 0.0f;
}

void CheckBoxButton::setContentState(float ratio) {
  if (thumbEnable) thumbEnable->color = {1, 1, 1, ratio};
  if (thumbDisable) thumbDisable->color = {1, 1, 1, 1 - ratio};
  // A ratio of 0.5 puts the thumb at anchors 0.25 to 0.75, halfway between the two columns.
  if (thumb) placeOverColumn(*thumb, ratio, 2);
}

void CheckBoxButton::remapAfterClone(const platform::CloneMap& map) {
  thumbEnable = map.map(thumbEnable);
  thumbDisable = map.map(thumbDisable);
  thumb = map.map(thumb);
  _rState = map.map(_rState);
}

void CheckBoxButton::onStarted() {
  _rState = &AnimatedRatio::addRatio(gameObject(), "rState");
  _rState->onAnimationUpdate = [this] { setContentState(getRatio()); };
  _rState->animationDurationSecs = kSlideSecs;
  _rState->currentValue = 0;
  setToggleState(_toggleState, false, false);
}

void CheckBoxButton::onUpdate() {
  if (toggleState_ != _toggleState) setToggleState(toggleState_, true, true);
}
