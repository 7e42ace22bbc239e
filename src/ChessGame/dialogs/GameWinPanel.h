#pragma once

#include "UI/Abstractions/SceneCanvasUI.h"

namespace platform::ui {
class Button;
}

// The panel of a won game with its ways on: the game screen subscribes to its buttons while it is shown
// and hides the panel by deactivating its object; showing it is the scene's.
class GameWinPanel : public Chess::UI::Abstractions::SceneCanvasUI {
 public:
  platform::ui::Button* _crossButton = nullptr;
  platform::ui::Button* _nextGameButton = nullptr;
  platform::ui::Button* _nextGreenButton = nullptr;
  platform::ui::Button* _nextPuzzleButton = nullptr;
  platform::ui::Button* _newGameButton = nullptr;
  platform::ui::Button* _nextLevelGameButton = nullptr;
  platform::ui::Button* CrossButton() const { return _crossButton; }
  platform::ui::Button* NextGameButton() const { return _nextGameButton; }
  platform::ui::Button* NextGreenButton() const { return _nextGreenButton; }
  platform::ui::Button* NextPuzzleButton() const { return _nextPuzzleButton; }
  platform::ui::Button* NewGameButton() const { return _newGameButton; }
  platform::ui::Button* NextLevelGameButton() const { return _nextLevelGameButton; }
};
