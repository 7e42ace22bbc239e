#pragma once

#include <functional>

#include "platform/scene/Component.h"

class AnimatedRatio;

namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

// The on/off switch: the thumb slides from the off column to the on column of its track (two equal
// columns) in 0.05 s while the on thumb fades in over the off one. The requested state toggleState_
// may be set by other code; it is applied, animated and notified, at the next frame. Unlike the
// platform's Toggle it has no group, no transition tint and no change event of its own.
class CheckBoxButton : public platform::Clonable<CheckBoxButton> {
 public:
  static constexpr float kSlideSecs = 0.05f;

  platform::ui::Image* thumbEnable = nullptr;
  platform::ui::Image* thumbDisable = nullptr;
  // The thumb, a child of the track, placed over the off (0) or on (1) column.
  platform::ui::RectTransform* thumb = nullptr;
  bool toggleState_ = false;
  // Assigned by the user; a copy made from a template gets none.
  std::function<void()> onToggleStateChange;

  CheckBoxButton() = default;
  CheckBoxButton(const CheckBoxButton& other);

  void setToggleState(bool state, bool notify, bool animate);
  // The switch's click.
  void toggleState() { setToggleState(!_toggleState, true, true); }
  bool getToggleState() const { return _toggleState; }
  // The thumb ratio; before the switch starts, 1 or 0 from the applied state.
  float getRatio() const;
  // Draws the switch at a ratio, 0 off to 1 on.
  void setContentState(float ratio);

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onStarted() override;
  void onUpdate() override;

 private:
  bool _toggleState = false;
  AnimatedRatio* _rState = nullptr;
};
