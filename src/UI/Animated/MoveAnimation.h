#pragma once

#include <functional>
#include <optional>

#include "Quillmarsh/utils/animation/AnimatedValue.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

// Flies a reward icon in one second: it swells where it is for the first half, then flies from the
// start widget to the end widget while it shrinks, and turns transparent on arrival, when
// onAnimationEnd is called once. Stepped at each fixed step; the icon is its own object's widget.
class MoveAnimation : public platform::Clonable<MoveAnimation> {
 public:
  static constexpr int32_t kFlightMillis = 1000;

  platform::ui::RectTransform* start = nullptr;
  platform::ui::RectTransform* end = nullptr;
  platform::ui::Image* image = nullptr;
  std::optional<AnimatedValue> rProgress;
  bool trigger = false;
  // Assigned by the user before each flight; a copy made from a template gets none.
  std::function<void()> onAnimationEnd;

  MoveAnimation() = default;
  MoveAnimation(const MoveAnimation& other);

  // Starts a flight, replacing one under way.
  void startAnimation();
  bool isAnimating() const { return rProgress && rProgress->isAnimationRunning(); }
  // The cubic ease-out from start (value 0) to end (value 1).
  static float Ease(float start, float end, float value);

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onFixedUpdate() override;
};
