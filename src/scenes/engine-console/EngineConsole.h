#pragma once

#include <string>
#include <vector>

#include "Debug/QmDebugUci.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Selectable.h"

namespace scenes {

// The engine test console as a developer screen: the two status labels, the FEN field, the buttons of
// the console's operations, the best move and the scrolling log, under a canvas scaled from the
// reference size. No other screen leads here; the program opens it when started with --engine-console.
struct EngineConsole {
  struct Action {
    std::string label;
    platform::ui::Button* button = nullptr;
  };
  QmDebugUci* console = nullptr;
  std::vector<Action> actions;  // in screen order

  // The button that shows this label; nullptr when there is none.
  platform::ui::Button* button(const std::string& label) const;

  // Builds the screen into a scene.
  static EngineConsole build(platform::Scene& scene);
};

inline constexpr const char* kEngineConsoleSceneName = "EngineConsole";
void registerEngineConsoleScene(class platform::Runtime& runtime);

}  // namespace scenes
