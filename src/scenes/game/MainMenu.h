#pragma once

#include "platform/ui/Selectable.h"
#include "scenes/dialogs/GamePanelViews.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Screen.h"

namespace scenes {

class MainMenuController;

// The home screen: the header with the game's title and the settings button, a large Play card with the
// player's level and a board preview, the new-game button, and a two-column grid of cards for the daily
// puzzles, the puzzles, the lessons and the league. Each entry runs its navigation command; Play offers to
// continue the saved unfinished game when there is one, and otherwise opens the game set-up.
struct MainMenu {
  kit::Screen screen;
  MainMenuController* controller = nullptr;
  kit::IconButton settings;
  platform::ui::Button* play = nullptr;
  kit::Label playLevel;  // the stored level, written each time the menu shows
  kit::TextButton newGame;
  platform::ui::Button* dailyPuzzles = nullptr;
  platform::ui::Button* puzzles = nullptr;
  platform::ui::Button* lessons = nullptr;
  platform::ui::Button* league = nullptr;
  ContinueGameView continueGame;

  static MainMenu build(platform::GameObject& canvasRoot);
};

}  // namespace scenes
