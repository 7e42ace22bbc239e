#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Records/Puzzle.h"
#include "chessapi/Move.h"
#include "platform/scene/Component.h"

namespace Chess::UI::Abstractions {
class SceneCanvasUI;
}

// Shows one screen of the game scene at a time, the settings screen as an overlay above it, remembers
// the current and the previous screen by index, and keeps the device awake a while on the board
// screen. Every command first appends its marker to the activity log. The screens are the rows of one
// table (screenTable); a new screen is a row there and its builder in the scene. Main thread only.
class QmSceneManager : public platform::Clonable<QmSceneManager> {
 public:
  using Screen = Chess::UI::Abstractions::SceneCanvasUI;

  static constexpr int32_t scene_Loading = 0;
  static constexpr int32_t scene_MainMenu = 1;
  static constexpr int32_t scene_GameMenu = 2;
  static constexpr int32_t scene_GameScene = 3;
  static constexpr int32_t scene_PuzzlesMenu = 4;
  static constexpr int32_t scene_Settings = 5;
  static constexpr int32_t scene_DailyPuzzles = 6;
  static constexpr int32_t scene_LeaderBoard = 7;
  static constexpr int32_t scene_Lessons = 8;

  // How long the board screen keeps the device awake after the touch that opened the window.
  static constexpr double kKeepAwakeSeconds = 180;

  // The device's screen-sleep setting, served by the platform: whether it is set to never sleep, and
  // setting it to never sleep (true) or back to the system's choice (false). Until wired, the device is
  // never kept awake.
  struct ScreenSleep {
    std::function<bool()> isNeverSleep = [] { return false; };
    std::function<void(bool neverSleep)> setNeverSleep = [](bool) {};
  };
  static void setScreenSleep(ScreenSleep sleep);
  // Whether the primary pointer went down in this frame; until wired, never.
  static void setPointerWentDown(std::function<bool()> wentDown);

  static inline int32_t currentSceneIndex = -1;
  static inline int32_t lastSceneIndex = -1;
  static QmSceneManager* instance() { return _instance; }

  // The screens, one field a row of the table, filled by attachScreens (tests may set them); the puzzle
  // board may stay unassigned, and then puzzles play on the board screen.
  Screen* mainMenuGO = nullptr;
  Screen* gameMenuGO = nullptr;
  Screen* gameGO = nullptr;
  Screen* gamePuzzlesGO = nullptr;
  Screen* puzzlesMenuMenuGO = nullptr;
  Screen* settingsMenuGO = nullptr;
  Screen* dailyPuzzlesMenuGO = nullptr;
  Screen* leaderBoardMenuGO = nullptr;
  Screen* lessonsMenuGO = nullptr;

  // Where the back command leads from a screen: out of the program, to the main menu, to the screen
  // recorded as previous (the new-game menu when none is), or, for an overlay, away from the screen below.
  enum class Back { quit, mainMenu, previous, closesOverlay };
  // One screen of the game scene: its index, the name of its root object (a child of the scene's canvas
  // carrying its SceneCanvasUI), the marker its command logs, where back leads from it, whether it shows
  // over the current screen, and the field that holds it. The board screen and the puzzle board share an
  // index: the puzzle board, when there is one, plays the puzzles handed over.
  struct ScreenRow {
    int32_t index;
    const char* rootName;
    const char* marker;
    Back back;
    bool overlay;
    bool puzzleBoard;
    Screen* QmSceneManager::*field;
  };
  // Every screen in the order the display step calls them.
  static const std::vector<ScreenRow>& screenTable();
  // The first row of idx (the board screen's for scene_GameScene), or nullptr.
  static const ScreenRow* rowOf(int32_t idx);

  // Fills each row's field with the screen whose root the row names among the children of canvasRoot;
  // a screen not built leaves its field unassigned.
  void attachScreens(platform::GameObject& canvasRoot);

  // The navigation commands: each logs its row's marker and shows its screen (an overlay over the current
  // one). An index no row has is a broken precondition (std::out_of_range).
  static void load(int32_t idx);
  static void loadMainMenu();
  static void loadGameMenu();
  static void loadGameScene();
  static void loadPuzzlesMenu();
  static void loadSettings();
  static void loadDailyPuzzles();
  static void loadLeaderBoard();
  static void loadLessons();
  static void startGame(int32_t color, int32_t difficulty, const std::string& gameTitle,
                        const std::string& gameSubTitle, const std::string& gameInitialFen,
                        std::optional<std::vector<tarnlock::Move>> moves, bool isUserWhite);
  static void startGame(int32_t color, int32_t difficulty, const std::string& gameTitle,
                        const std::string& gameSubTitle);
  static void startPuzzle(int32_t iButton, int32_t idxPuzzle, int32_t level,
                          std::shared_ptr<Chess::Puzzles::Puzzle> puzzle, const std::string& title,
                          const std::string& subtitle);
  static void loadScene(int32_t idx, bool additive);
  // The back command: quits from the main menu; otherwise shows the screen it returns to and records it
  // as current, so that a second back goes on from there.
  static void loadPreviousScene();
  // The Escape key: closes the settings overlay when it is open, else the back command, except on the
  // main menu, where it does nothing.
  static void onEscapeKey();
  // A screen's own back button: takes a shown overlay away, else the back command.
  static void back();
  static void unloadCurrentScene();
  static void unloadLastScene();

  static bool hasLastScene() { return lastSceneIndex >= 0; }
  static bool isCurrentSceneSettingsMenu() { return currentSceneIndex == scene_Settings; }
  static bool isLastSceneGame() { return lastSceneIndex == scene_GameScene; }

  // The display step: shows the screen of idx and hides every other, the settings overlay included.
  void selectGOIndex(int32_t idx);
  // The overlay step: shows or hides only the screen of idx.
  void selectGOIndexAdditif(int32_t idx, bool select);
  void onEnterGame();
  void onExitGame();

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void onStarted() override;
  void onUpdate() override;
  void onDestroyed() override;

 private:
  struct Entry {
    Screen* screen;
    bool shown;
  };
  // Every screen in the order the display step calls them, each with whether idx shows it.
  std::vector<Entry> screensFor(int32_t idx) const;
  // The overlay on display, or nullptr.
  const ScreenRow* shownOverlay() const;
  platform::Routine keepAwake();
  void setKeptAwake(bool awake);
  static void show(int32_t idx);

  platform::RoutineHandle keepAwakeRoutine_;
  bool keptAwake_ = false;  // this manager set the device to never sleep and has not set it back
  static inline QmSceneManager* _instance = nullptr;
};
