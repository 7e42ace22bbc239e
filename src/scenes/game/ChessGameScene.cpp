#include "scenes/game/ChessGameScene.h"

#include "ChessGame/screen/ChessGameObject.h"
#include "Menu/loader/LevelLoader.h"
#include "Menu/loader/SceneEnabler.h"
#include "Quillmarsh/language/widgets/LanguageRTL.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "Quillmarsh/utils/audio/SoundTemplate.h"
#include "platform/scene/Runtime.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using kit::sprites::Icon;

namespace {

void back() {
  QmSceneManager::loadPreviousScene();
}

// The settings come over the current screen; their own back button takes them away again.
void closeSettings() {
  if (QmSceneManager* manager = QmSceneManager::instance())
    manager->selectGOIndexAdditif(QmSceneManager::scene_Settings, false);
}

}  // namespace

ChessGameScene ChessGameScene::build(Scene& scene) {
  sprites::registerSpriteMakers();
  ChessGameScene s;
  GameObject& canvas = buildScreenCanvas(scene, "GameCanvas");
  canvas.addComponent<SceneEnabler>();
  canvas.addComponent<LanguageRTL>();
  // The loading scene's manager leaves with it; every screen finds this one through its canvas, and it
  // serves with the sounds the first manager made.
  canvas.addComponent<AudioManager>().audiosTemplate = &addSoundTemplate(canvas);
  for (GameObject* root : scene.rootObjects())
    if (root->name() == "EventSystem") root->addComponent<SceneEnabler>();

  s.mainMenu = MainMenu::build(canvas);
  s.gameMenu = GameSetupScreen::build(canvas, &back);
  s.board = buildGameScreen(canvas, board::buildPiecePool(canvas));
  s.puzzlesMenu =
      plainScreen(canvas, "scene_PuzzlesMenu", "menu_puzzles", kit::sprites::icon(Icon::puzzlePiece), &back);
  s.dailyPuzzles = plainScreen(canvas, "scene_DailyPuzzles", "menu_daily_puzzles",
                               kit::sprites::icon(Icon::calendar), &back);
  s.leaderBoard =
      plainScreen(canvas, "scene_LeaderBoard", "menu_league", kit::sprites::icon(Icon::trophy), &back);
  s.lessons = plainScreen(canvas, "scene_Lessons", "menu_lessons", kit::sprites::icon(Icon::book), &back);
  // Last, so that it draws over the others; opaque, so that the screen below does not show through.
  s.settings =
      plainScreen(canvas, "scene_Settings", "menu_settings", kit::sprites::icon(Icon::gear), &closeSettings);
  kit::Panel backdrop = kit::panel(s.settings.screen.rect->gameObject(), theme::kBackgroundBottom, 0);
  backdrop.rect->gameObject().setName("Backdrop");
  backdrop.rect->stretchToParent();
  backdrop.rect->gameObject().setSiblingIndex(0);
  backdrop.image->raycastTarget = true;

  GameObject& managerObject = scene.createRoot("SceneManager");
  QmSceneManager& manager = managerObject.addComponent<QmSceneManager>();
  manager.mainMenuGO = s.mainMenu.screen.screen;
  manager.gameMenuGO = s.gameMenu.screen.screen;
  manager.gameGO = s.board.controller;
  manager.puzzlesMenuMenuGO = s.puzzlesMenu.screen.screen;
  manager.settingsMenuGO = s.settings.screen.screen;
  manager.dailyPuzzlesMenuGO = s.dailyPuzzles.screen.screen;
  manager.leaderBoardMenuGO = s.leaderBoard.screen.screen;
  manager.lessonsMenuGO = s.lessons.screen.screen;
  s.manager = &manager;
  return s;
}

void registerChessGameScene(Runtime& runtime) {
  runtime.registerScene(LevelLoader::kGameScene, [](Scene& scene) { ChessGameScene::build(scene); });
}

}  // namespace scenes
