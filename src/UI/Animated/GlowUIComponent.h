#pragma once

#include "UI/Abstractions/Activatable.h"

namespace platform::ui {
class AnimationPlayer;
}

// Plays a looping glow only while its screen is shown: activation enables the animation player,
// deactivation disables it, and a glow created under a hidden screen starts disabled.
class GlowUIComponent : public platform::Clonable<GlowUIComponent, Chess::UI::Abstractions::Activatable> {
 public:
  platform::ui::AnimationPlayer* _animator = nullptr;

  void Activate() override;
  void Deactivate() override;
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
};
