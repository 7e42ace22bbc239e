#pragma once

#include "Menu/loader/LevelLoader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Screen.h"

namespace platform {
class Runtime;
}

namespace scenes {

// The first scene: the game's title under a large knight, the start-up's progress bar two thirds down,
// the start-up driver with its region and analytics wiring, the service and sound lifecycles, and the
// consent manager while the player has not accepted yet.
struct LoadingScene {
  kit::Screen screen;
  platform::ui::RectTransform* progressFill = nullptr;
  LevelLoader* loader = nullptr;

  static LoadingScene build(platform::Scene& scene);
  // Shows a share of the bar, 0 to 1, filling from the reading side of the language.
  void showProgress(float share) const;
};

inline constexpr const char* kLoadingSceneName = "Loading";
void registerLoadingScene(platform::Runtime& runtime);

}  // namespace scenes
