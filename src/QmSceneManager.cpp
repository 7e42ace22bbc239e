/*
 * Switches between the game's screens, which sit under one canvas and are shown or hidden rather
 * than created anew. One table describes them; the load functions look up a row there, loadScene
 * records the current and last index, and the live manager then sets each screen's display. Games
 * and puzzles put their data in QmSingleton before loading the board, because that data also
 * decides which of two boards appears. Overlays open on top without being recorded, so going back
 * first closes them. The board screen also keeps the device awake for a limited time, renewed by
 * touch.
 */
#include "QmSceneManager.h"

#include <stdexcept>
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

// The default reports no press, so onUpdate can call the function without testing it.
std::function<bool()>& pointerWentDown() {
  static std::function<bool()> wentDown = [] { return false; };
  return wentDown;
}

}  // namespace

void QmSceneManager::setScreenSleep(ScreenSleep sleep) {
  screenSleep() = std::move(sleep);
}

void QmSceneManager::setPointerWentDown(std::function<bool()> wentDown) {
  // An empty std::function would throw when onUpdate calls it, so it is replaced by one that
  // reports no press.
  pointerWentDown() = wentDown ? std::move(wentDown) : [] { return false; };
}

// Two rows share scene_GameScene and differ in their root, field and puzzle board flag. rowOf
// finds the first of them, so marker, back and overlay must stay equal in both.
const std::vector<QmSceneManager::ScreenRow>& QmSceneManager::screenTable() {
  using B = Back;
  using M = QmSceneManager;
  // index, root name, marker, back, overlay, puzzle board, field
  static const std::vector<ScreenRow> rows{
      {scene_MainMenu, "scene_MainMenu", "@loadMainMenu", B::quit, false, false, &M::mainMenuGO},
      {scene_GameMenu, "scene_GameMenu", "@loadGameMenu", B::mainMenu, false, false, &M::gameMenuGO},
      {scene_GameScene, "scene_GameScene", "@loadGameScene", B::previous, false, false, &M::gameGO},
      {scene_GameScene, "scene_GamePuzzles", "@loadGameScene", B::previous, false, true, &M::gamePuzzlesGO},
      {scene_PuzzlesMenu, "scene_PuzzlesMenu", "@loadPuzzlesMenu", B::mainMenu, false, false,
       &M::puzzlesMenuMenuGO},
      {scene_DailyPuzzles, "scene_DailyPuzzles", "@loadDailyPuzzles", B::mainMenu, false, false,
       &M::dailyPuzzlesMenuGO},
      {scene_LeaderBoard, "scene_LeaderBoard", "@loadLeaderBoard", B::mainMenu, false, false,
       &M::leaderBoardMenuGO},
      {scene_Lessons, "scene_Lessons", "@loadLessons", B::mainMenu, false, false, &M::lessonsMenuGO},
      {scene_Settings, "scene_Settings", "@loadSettings", B::closesOverlay, true, false, &M::settingsMenuGO},
  };
  return rows;
}

// Gives null for an index without a row, such as the -1 that stands for no screen yet.
const QmSceneManager::ScreenRow* QmSceneManager::rowOf(int32_t idx) {
  for (const ScreenRow& row : screenTable())
    if (row.index == idx) return &row;
  return nullptr;
}

// Fills each row's field from the direct child that bears its root name; the first match wins. A
// root that is not found leaves its field unchanged, and screensFor skips screens that are null.
void QmSceneManager::attachScreens(platform::GameObject& canvasRoot) {
  for (const ScreenRow& row : screenTable()) {
    for (platform::GameObject* child : canvasRoot.children()) {
      if (child->name() != row.rootName) continue;
      this->*row.field = child->getComponent<Screen>();
      break;
    }
  }
}

// An unknown index throws before anything is logged or recorded, so a failed load leaves the
// current screen as it was.
void QmSceneManager::load(int32_t idx) {
  const ScreenRow* row = rowOf(idx);
  if (row == nullptr) throw std::out_of_range("no screen has the index " + std::to_string(idx));
  QmSingleton::addLog(row->marker);
  loadScene(idx, row->overlay);
}

void QmSceneManager::loadMainMenu() {
  load(scene_MainMenu);
}

void QmSceneManager::loadGameMenu() {
  load(scene_GameMenu);
}

void QmSceneManager::loadGameScene() {
  load(scene_GameScene);
}

void QmSceneManager::loadPuzzlesMenu() {
  load(scene_PuzzlesMenu);
}

// The settings row is an overlay, so this opens over the current screen, which stays recorded as
// current.
void QmSceneManager::loadSettings() {
  load(scene_Settings);
}

void QmSceneManager::loadDailyPuzzles() {
  load(scene_DailyPuzzles);
}

void QmSceneManager::loadLeaderBoard() {
  load(scene_LeaderBoard);
}

void QmSceneManager::loadLessons() {
  load(scene_Lessons);
}

// Clears everything that belongs to a puzzle, since a puzzle left from before would make
// screensFor choose the puzzle board.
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
  // Must come after the state is filled in, because loading the board reads it to choose the
  // screen.
  loadGameScene();
}

// Shorthand for a game with no list of moves and the user marked as white.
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
  // A non-null puzzle is what sends the load below to the puzzle board, if one is attached.
  state.game_puzzle = std::move(puzzle);
  state.game_title = title;
  state.game_subtitle = "";
  state.game_puzzleIndex = idxPuzzle;
  loadGameScene();
}

// An overlay returns before the indices change, so back still knows the screen beneath it.
void QmSceneManager::loadScene(int32_t idx, bool additive) {
  if (additive) {
    if (_instance != nullptr) _instance->selectGOIndexAdditif(idx, true);
    return;
  }
  // Loading the current screen again keeps the last index: from the game menu to the board and
  // then a new game on the board, back still leads to the game menu.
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
  const ScreenRow* row = rowOf(currentSceneIndex);
  // Before any screen is recorded there is no row, and the previous-screen path below then falls
  // back to the game menu.
  const Back leadsTo = row != nullptr ? row->back : Back::previous;
  if (leadsTo == Back::quit) {
    if (platform::Runtime* runtime = platform::Runtime::currentOrNull()) runtime->quit();
    return;
  }
  QmSingleton::addLog("@loadPreviousScene");
  if (leadsTo == Back::mainMenu) {
    loadScene(scene_MainMenu, false);
  } else {
    loadScene(lastSceneIndex >= 0 ? lastSceneIndex : scene_GameMenu, false);
  }
}

// An open overlay is what the player sees on top: Escape takes it away first.
void QmSceneManager::onEscapeKey() {
  const bool overlayShown = _instance != nullptr && _instance->shownOverlay() != nullptr;
  // With no overlay open on the main menu Escape does nothing, whereas back() would quit there.
  if (overlayShown || currentSceneIndex != scene_MainMenu) back();
}

// Closes at most one thing per call: if an overlay is shown, the screen beneath stays.
void QmSceneManager::back() {
  if (_instance != nullptr) {
    if (const ScreenRow* overlay = _instance->shownOverlay()) {
      _instance->selectGOIndexAdditif(overlay->index, false);
      return;
    }
  }
  loadPreviousScene();
}

// Hides the current screen but leaves the indices as they are.
void QmSceneManager::unloadCurrentScene() {
  if (_instance != nullptr) _instance->selectGOIndexAdditif(currentSceneIndex, false);
}

void QmSceneManager::unloadLastScene() {
  if (_instance != nullptr) _instance->selectGOIndexAdditif(lastSceneIndex, false);
}

// Pairs each attached screen with whether it should be visible for the given index, without
// changing any display.
std::vector<QmSceneManager::Entry> QmSceneManager::screensFor(int32_t idx) const {
  // Without a puzzle board, puzzles play on the board screen.
  const bool puzzleOnItsBoard = QmSingleton::Instance().game_puzzle != nullptr && gamePuzzlesGO != nullptr;
  std::vector<Entry> entries;
  for (const ScreenRow& row : screenTable()) {
    Screen* screen = this->*row.field;
    if (screen == nullptr) continue;
    // Chooses between the two board rows. With a puzzle and its board attached this is true, so
    // the puzzle row matches and the plain one does not; otherwise it is the reverse. On other
    // rows both flags are false and the index alone decides.
    const bool puzzleHere = row.index == scene_GameScene && puzzleOnItsBoard;
    entries.push_back({screen, row.index == idx && row.puzzleBoard == puzzleHere});
  }
  return entries;
}

const QmSceneManager::ScreenRow* QmSceneManager::shownOverlay() const {
  for (const ScreenRow& row : screenTable()) {
    const Screen* screen = this->*row.field;
    if (row.overlay && screen != nullptr && screen->IsDisplayed()) return &row;
  }
  return nullptr;
}

// Sets the display of all attached screens, hiding an open overlay too, and then starts or ends
// the keep-awake window.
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

// Touches only the screens that match the index, so the others keep their display and the
// keep-awake window is not affected.
void QmSceneManager::selectGOIndexAdditif(int32_t idx, bool select) {
  for (const Entry& entry : screensFor(idx)) {
    if (entry.shown && entry.screen != nullptr) entry.screen->SetDisplay(select);
  }
}

void QmSceneManager::onEnterGame() {
  // A press during a running window does not extend it; the first press after it has ended starts
  // a new one.
  if (screenSleep().isNeverSleep()) return;
  // A routine left running would release the device in the middle of the new window.
  stopRoutine(keepAwakeRoutine_);
  keepAwakeRoutine_ = startRoutine(keepAwake());
}

void QmSceneManager::onExitGame() {
  stopRoutine(keepAwakeRoutine_);
  // Stopping the routine means its own final release does not run, so the release is done here.
  setKeptAwake(false);
}

// The flag remembers whether this manager holds the device awake, which onDestroyed needs to know.
void QmSceneManager::setKeptAwake(bool awake) {
  keptAwake_ = awake;
  screenSleep().setNeverSleep(awake);
}

// Holds the device awake for kKeepAwakeSeconds and then lets it sleep again, even if the board is
// still shown.
platform::Routine QmSceneManager::keepAwake() {
  setKeptAwake(true);
  co_await platform::waitSeconds(kKeepAwakeSeconds);
  setKeptAwake(false);
}

// A cloned manager's fields still point at the original's screens, so each is replaced by what the
// clone map gives for it.
void QmSceneManager::remapAfterClone(const platform::CloneMap& map) {
  for (const ScreenRow& row : screenTable()) this->*row.field = map.map(this->*row.field);
}

// A new game scene starts with no screen recorded.
void QmSceneManager::onCreated() {
  _instance = this;
  currentSceneIndex = -1;
  lastSceneIndex = -1;
}

// Both indices are still -1 here, so after this load there is no previous screen.
void QmSceneManager::onStarted() {
  loadMainMenu();
}

void QmSceneManager::onUpdate() {
  // The index is tested first, so presses are asked for only while the board is current.
  if (currentSceneIndex == scene_GameScene && pointerWentDown()()) onEnterGame();
}

// The window's routine ends with the manager; the device must not stay awake for ever after it.
void QmSceneManager::onDestroyed() {
  if (keptAwake_) setKeptAwake(false);
  // If a newer manager has already taken over, its pointer must not be cleared.
  if (_instance == this) _instance = nullptr;
}
