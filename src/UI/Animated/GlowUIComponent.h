#pragma once

#include "UI/Animated/ScreenBoundSwitch.h"
#include "platform/ui/AnimationPlayer.h"

// Plays a looping glow only while its screen is shown.
class GlowUIComponent : public ScreenBoundSwitch<GlowUIComponent, platform::ui::AnimationPlayer> {
 public:
  platform::ui::AnimationPlayer* _animator = nullptr;

 protected:
  platform::ui::AnimationPlayer*& target() override { return _animator; }
};
