#pragma once

#include "platform/scene/Component.h"

// On the game scene's root objects: keeps them, and the input event system, inactive while the start-up
// forbids the screens to show. The flag starts true, so that the game scene also comes up when it is
// started without the loading scene.
class SceneEnabler : public platform::Clonable<SceneEnabler> {
 public:
  static inline bool shouldEnableScenes = true;

 protected:
  void onEnabled() override;
};
