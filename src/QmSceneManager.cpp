#include "QmSceneManager.h"

#include <utility>

#include "QmSingleton.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace {

QmSceneManager::ScreenSleep& screenSleep() {
  static QmSceneManager::ScreenSleep sleep;
  return sleep;
}

std::function<bool()>& pointerWentDown() {
  static std::function<bool()> wentDown = [] { return false; };
  return wentDown;
}

}  // namespace

void QmSceneManager::setScreenSleep(ScreenSleep sleep) {
  screenSleep() = std::move(sleep);
}

void QmSceneManager::setPointerWentDown(std::function<bool()> wentDown) {
  pointerWentDown() = wentDown ? std::move(wentDown) : [] { return false; };
}

void QmSceneManager::loadMainMenu() {
  QmSingleton::addLog("@loadMainMenu");
  loadScene(scene_MainMenu, false);
}

void QmSceneManager::loadGameMenu() {
  QmSingleton::addLog("@loadGameMenu");
  loadScene(scene_GameMenu, false);
}

void QmSceneManager::loadGameScene() {
  QmSingleton::addLog("@loadGameScene");
  loadScene(scene_GameScene, false);
}

void QmSceneManager::loadPuzzlesMenu() {
  QmSingleton::addLog("@loadPuzzlesMenu");
  loadScene(scene_PuzzlesMenu, false);
}

void QmSceneManager::loadSettings() {
  QmSingleton::addLog("@loadSettings");
  loadScene(scene_Settings, true);
}

void QmSceneManager::loadDailyPuzzles() {
  QmSingleton::addLog("@loadDailyPuzzles");
  loadScene(scene_DailyPuzzles, false);
}

void QmSceneManager::loadLeaderBoard() {
  QmSingleton::addLog("@loadLeaderBoard");
  loadScene(scene_LeaderBoard, false);
}

void QmSceneManager::loadLessons() {
  QmSingleton::addLog("@loadLessons");
  loadScene(scene_Lessons, false);
}

void QmSceneManager::startGame(int32_t color, int32_t difficulty, const std::string& gameTitle,
                               const std::string& gameSubTitle, const std::string& gameInitialFen,
                               std::optional<std::vector<tarnlock::Move>> moves, bool isUserWhite) {
  QmSingleton::addLog("@startGame?color=" + std::to_string(color) +
                      "&difficulty=" + std::to_string(difficulty) + "&gameTitle=" + gameTitle +
                      "&gameSubTitle=" + gameSubTitle);
  QmSingleton& state = QmSingleton::Instance();
  state.game_color = color;
  state.game_difficulty = difficulty;
  state.game_title = gameTitle;
  state.game_subtitle = gameSubTitle;
  state.game_state_initial_fen = gameInitialFen;
  state.game_state_moves = std::move(moves);
  state.game_state_user_white = isUserWhite;
  state.game_puzzleIndexButton = -1;
  state.game_puzzleLevel = -1;
  state.game_puzzle = nullptr;
  loadGameScene();
}

void QmSceneManager::startGame(int32_t color, int32_t difficulty, const std::string& gameTitle,
                               const std::string& gameSubTitle) {
  QmSingleton::Instance().game_puzzle = nullptr;
  startGame(color, difficulty, gameTitle, gameSubTitle, "", std::nullopt, true);
}

void QmSceneManager::startPuzzle(int32_t iButton, int32_t idxPuzzle, int32_t level,
                                 std::shared_ptr<Chess::Puzzles::Puzzle> puzzle, const std::string& title,
                                 const std::string& /*subtitle*/) {
  QmSingleton::addLog("@startPuzzle?iButton=" + std::to_string(iButton) +
                      "&idxPuzzle=" + std::to_string(idxPuzzle) + "&level=" + std::to_string(level));
  QmSingleton& state = QmSingleton::Instance();
  state.game_puzzleIndexButton = iButton;
  state.game_puzzleLevel = level;
  state.game_puzzle = std::move(puzzle);
  state.game_title = title;
  state.game_subtitle = "";
  state.game_puzzleIndex = idxPuzzle;
  loadGameScene();
}

void QmSceneManager::loadScene(int32_t idx, bool additive) {
  if (additive) {
    if (_instance != nullptr) _instance->selectGOIndexAdditif(idx, true);
    return;
  }
  if (idx != currentSceneIndex) lastSceneIndex = currentSceneIndex;
  currentSceneIndex = idx;
  show(idx);
}

void QmSceneManager::show(int32_t idx) {
  if (_instance != nullptr) _instance->selectGOIndex(idx);
}

// Recording the screen it returns to is what lets a second back go on: were the board screen still
// current, back from the screen it returned to would show that same screen again.
void QmSceneManager::loadPreviousScene() {
  if (currentSceneIndex == scene_MainMenu) {
    if (platform::Runtime* runtime = platform::Runtime::currentOrNull()) runtime->quit();
    return;
  }
  QmSingleton::addLog("@loadPreviousScene");
  switch (currentSceneIndex) {
    case scene_DailyPuzzles:
    case scene_GameMenu:
    case scene_PuzzlesMenu:
    case scene_LeaderBoard:
    case scene_Lessons:
      loadScene(scene_MainMenu, false);
      return;
    default:
      loadScene(lastSceneIndex >= 0 ? lastSceneIndex : scene_GameMenu, false);
  }
}

void QmSceneManager::onEscapeKey() {
  // An open settings overlay is what the player sees on top: Escape takes it away first.
  if (_instance != nullptr) {
    for (const Entry& entry : _instance->screensFor(scene_Settings)) {
      if (entry.shown && entry.screen != nullptr && entry.screen->IsDisplayed()) {
        _instance->selectGOIndexAdditif(scene_Settings, false);
        return;
      }
    }
  }
  if (currentSceneIndex != scene_MainMenu) loadPreviousScene();
}

void QmSceneManager::unloadCurrentScene() {
  if (_instance != nullptr) _instance->selectGOIndexAdditif(currentSceneIndex, false);
}

void QmSceneManager::unloadLastScene() {
  if (_instance != nullptr) _instance->selectGOIndexAdditif(lastSceneIndex, false);
}

std::vector<QmSceneManager::Entry> QmSceneManager::screensFor(int32_t idx) const {
  const bool puzzleBoard = gamePuzzlesGO != nullptr;
  const bool puzzle = QmSingleton::Instance().game_puzzle != nullptr;
  const bool game = idx == scene_GameScene;
  std::vector<Entry> entries{{mainMenuGO, idx == scene_MainMenu},
                             {gameMenuGO, idx == scene_GameMenu},
                             {gameGO, game && !(puzzle && puzzleBoard)}};
  if (puzzleBoard) entries.push_back({gamePuzzlesGO, game && puzzle});
  entries.insert(entries.end(), {{puzzlesMenuMenuGO, idx == scene_PuzzlesMenu},
                                 {dailyPuzzlesMenuGO, idx == scene_DailyPuzzles},
                                 {leaderBoardMenuGO, idx == scene_LeaderBoard},
                                 {lessonsMenuGO, idx == scene_Lessons},
                                 {settingsMenuGO, idx == scene_Settings}});
  return entries;
}

void QmSceneManager::selectGOIndex(int32_t idx) {
  for (const Entry& entry : screensFor(idx)) {
    if (entry.screen != nullptr) entry.screen->SetDisplay(entry.shown);
  }
  if (idx == scene_GameScene) {
    onEnterGame();
  } else {
    onExitGame();
  }
}

void QmSceneManager::selectGOIndexAdditif(int32_t idx, bool select) {
  for (const Entry& entry : screensFor(idx)) {
    if (entry.shown && entry.screen != nullptr) entry.screen->SetDisplay(select);
  }
}

void QmSceneManager::onEnterGame() {
  if (screenSleep().isNeverSleep()) return;
  stopRoutine(keepAwakeRoutine_);
  keepAwakeRoutine_ = startRoutine(keepAwake());
}

void QmSceneManager::onExitGame() {
  stopRoutine(keepAwakeRoutine_);
  setKeptAwake(false);
}

void QmSceneManager::setKeptAwake(bool awake) {
  keptAwake_ = awake;
  screenSleep().setNeverSleep(awake);
}

platform::Routine QmSceneManager::keepAwake() {
  setKeptAwake(true);
  co_await platform::waitSeconds(kKeepAwakeSeconds);
  setKeptAwake(false);
}

void QmSceneManager::remapAfterClone(const platform::CloneMap& map) {
  for (Screen** screen : {&mainMenuGO, &gameMenuGO, &gameGO, &gamePuzzlesGO, &puzzlesMenuMenuGO,
                          &settingsMenuGO, &dailyPuzzlesMenuGO, &leaderBoardMenuGO, &lessonsMenuGO}) {
    *screen = map.map(*screen);
  }
}

// A new game scene starts with no screen recorded.
void QmSceneManager::onCreated() {
  _instance = this;
  currentSceneIndex = -1;
  lastSceneIndex = -1;
}

void QmSceneManager::onStarted() {
  loadMainMenu();
}

void QmSceneManager::onUpdate() {
  if (currentSceneIndex == scene_GameScene && pointerWentDown()()) onEnterGame();
}

// The window's routine ends with the manager; the device must not stay awake for ever after it.
void QmSceneManager::onDestroyed() {
  if (keptAwake_) setKeptAwake(false);
  if (_instance == this) _instance = nullptr;
}
