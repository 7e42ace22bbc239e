#pragma once

#include <array>
#include <functional>

#include "platform/ui/Selectable.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Screen.h"

namespace scenes {

class GameSetupChoice;

// The game set-up in a first form: the player picks a colour and one of the 18 levels and plays, or
// starts the next puzzle of one of the five bands. The choice is stored as it changes and read again each
// time the screen shows; the game or puzzle goes to the board screen through the screen manager.
struct GameSetupScreen {
  kit::Screen screen;
  kit::IconButton back;
  GameSetupChoice* choice = nullptr;
  // White, random, black.
  std::array<platform::ui::Button*, 3> colours{};
  platform::ui::Button* previousLevel = nullptr;
  platform::ui::Button* nextLevel = nullptr;
  kit::Label levelName;
  platform::ui::Button* play = nullptr;
  std::array<platform::ui::Button*, 5> puzzleBands{};

  static GameSetupScreen build(platform::GameObject& canvasRoot, std::function<void()> onBack);
};

}  // namespace scenes
