#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// An endless decoration stepped by a routine from enable to disable: every enable ends the routine
// under way and starts one that waits a frame, notes its start time on the runtime's unscaled
// clock, then applies a step and waits 1 / fps seconds of game time, until stopAnimation is found set
// after a wait. An fps of 0 or below steps once a frame.
class LoopingAnimation : public platform::Component {
 public:
  int fps = 24;
  bool stopAnimation = false;

 protected:
  LoopingAnimation() = default;
  LoopingAnimation(const LoopingAnimation& other)
      : Component(other), fps(other.fps), stopAnimation(other.stopAnimation) {}

  virtual void step() = 0;
  void onEnabled() override;
  void onDisabled() override { stopAllRoutines(); }
  // Milliseconds since the routine noted its start.
  double elapsedMillis() const;

 private:
  platform::Routine loop();
  double startMillis_ = 0;
};
