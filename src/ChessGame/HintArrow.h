#pragma once

#include "platform/scene/Component.h"

// A stand-alone arrow picture that turns itself to one of eight directions, or, as a knight's arrow
// (a picture going two squares up and one to the right), along one of the eight knight jumps.
class HintArrow : public platform::Clonable<HintArrow> {
 public:
  enum class DirectionType {
    top = 0,
    right = 1,
    left = 2,
    bottom = 3,
    top_right = 4,
    bottom_right = 5,
    bottom_left = 6,
    top_left = 7,
    right_top = 8,
    right_bottom = 9,
    left_bottom = 10,
    left_top = 11
  };

  bool isKnight = false;
  DirectionType direction = DirectionType::top;

  // Points along a square offset (x to the right, y downwards): at once, or on the next frame when async.
  // An offset that gives no direction of the arrow's kind keeps the direction.
  void updateDirection(int xOffset, int yOffset, bool async);
  void updateRotation();
  DirectionType appliedDirection() const { return _direction; }

 protected:
  void onUpdate() override;

 private:
  void apply();

  DirectionType _direction = DirectionType::top;
};
