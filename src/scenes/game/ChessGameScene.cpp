/*
 * Puts all the screens of the program under one canvas and hands that canvas to a screen manager.
 * The shared components go on the canvas first, then each screen is built, and the manager is
 * attached at the end, when there is something to find. The returned struct holds handles to the
 * screens, which themselves live in the scene, so the registration ignores it.
 */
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

ChessGameScene ChessGameScene::build(Scene& scene) {
  sprites::registerSpriteMakers();
  ChessGameScene s;
  GameObject& canvas = buildScreenCanvas(scene, "GameCanvas");
  canvas.addComponent<SceneEnabler>();
  canvas.addComponent<LanguageRTL>();
  // The loading scene's manager leaves with it; every screen finds this one through its canvas, and it
  // serves with the sounds the first manager made.
  canvas.addComponent<AudioManager>().audiosTemplate = &addSoundTemplate(canvas);
  // The event system is a root of its own beside the canvas, so the enabler on the canvas does not
  // cover it. Without a root of this name the loop does nothing.
  for (GameObject* root : scene.rootObjects())
    if (root->name() == "EventSystem") root->addComponent<SceneEnabler>();

  s.mainMenu = MainMenu::build(canvas);
  s.gameMenu = GameSetupScreen::build(canvas, &QmSceneManager::back);
  // The piece pool is an argument, so it exists before the board that draws on it.
  s.board = buildGameScreen(canvas, board::buildPiecePool(canvas));
  s.puzzlesMenu = plainScreen(canvas, "scene_PuzzlesMenu", "menu_puzzles",
                              kit::sprites::icon(Icon::puzzlePiece), &QmSceneManager::back);
  s.dailyPuzzles = plainScreen(canvas, "scene_DailyPuzzles", "menu_daily_puzzles",
                               kit::sprites::icon(Icon::calendar), &QmSceneManager::back);
  s.leaderBoard = plainScreen(canvas, "scene_LeaderBoard", "menu_league", kit::sprites::icon(Icon::trophy),
                              &QmSceneManager::back);
  s.lessons = plainScreen(canvas, "scene_Lessons", "menu_lessons", kit::sprites::icon(Icon::book),
                          &QmSceneManager::back);
  // Last, so that it draws over the others; opaque, so that the screen below does not show through.
  s.settings = plainScreen(canvas, "scene_Settings", "menu_settings", kit::sprites::icon(Icon::gear),
                           &QmSceneManager::back);
  kit::Panel backdrop = kit::panel(s.settings.screen.rect->gameObject(), theme::kBackgroundBottom, 0);
  backdrop.rect->gameObject().setName("Backdrop");
  backdrop.rect->stretchToParent();
  // The backdrop is added after the screen's own content, so it has to move to the first place to
  // draw behind it.
  backdrop.rect->gameObject().setSiblingIndex(0);
  // Catches taps that miss the settings' widgets, which would otherwise reach the screen below.
  backdrop.image->raycastTarget = true;

  GameObject& managerObject = scene.createRoot("SceneManager");
  QmSceneManager& manager = managerObject.addComponent<QmSceneManager>();
  // Must follow the last screen: one built after this call would not be on the canvas when the
  // manager looks.
  manager.attachScreens(canvas);
  s.manager = &manager;
  return s;
}

void registerChessGameScene(Runtime& runtime) {
  runtime.registerScene(LevelLoader::kGameScene, [](Scene& scene) { ChessGameScene::build(scene); });
}

}  // namespace scenes
