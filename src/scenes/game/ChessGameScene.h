#pragma once

#include "QmSceneManager.h"
#include "platform/scene/Scene.h"
#include "scenes/game/GameScreen.h"
#include "scenes/game/GameSetupScreen.h"
#include "scenes/game/MainMenu.h"
#include "scenes/game/PlainScreen.h"

namespace platform {
class Runtime;
}

namespace scenes {

// The scene of every screen after start-up: one canvas and one event system, the main menu and the
// screens it leads to, each named after its index name, the screen manager that shows one at a time (the
// settings above the current one), and the right-to-left marking of the scene's rich texts.
struct ChessGameScene {
  MainMenu mainMenu;
  GameSetupScreen gameMenu;
  GameScreen board;
  PlainScreen puzzlesMenu;
  PlainScreen dailyPuzzles;
  PlainScreen leaderBoard;
  PlainScreen lessons;
  PlainScreen settings;
  QmSceneManager* manager = nullptr;

  static ChessGameScene build(platform::Scene& scene);
};

// Registered under LevelLoader::kGameScene. The program builds it on the main thread (the runtime's
// background building is off), since building draws sprites and measures texts.
void registerChessGameScene(platform::Runtime& runtime);

}  // namespace scenes
