/*
 * Exercises the scene manager's static commands against nine counting screens and checks what is
 * displayed, which scene indices are recorded, what the activity log gains and whether the device
 * is kept awake. Each command updates the current and last index, and back commands read them, so
 * the order of loads in a test decides where back leads. The settings overlay stands outside that
 * record. Puzzle or game is decided by the shared QmSingleton state, not by the scene index, and
 * newLog() returns only what was logged since it was last called, so tests call it once beforehand
 * to drop earlier markers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "Records/Puzzle.h"

namespace {

using Screens = std::vector<std::string>;
using M = QmSceneManager;

TEST_F(NavigationTest, StartingShowsTheMainMenuAndHidesEveryOtherScreenOnce) {
  start();
  EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
  for (const auto& [name, screen] : screens) {
    const bool main = name == "scene_MainMenu";
    EXPECT_EQ(screen->shows, main ? 1 : 0) << name;
    EXPECT_EQ(screen->hides, main ? 0 : 1) << name;
  }
  EXPECT_EQ(M::currentSceneIndex, M::scene_MainMenu);
  // -1 stands for no previous scene; hasLastScene() is false with it.
  EXPECT_EQ(M::lastSceneIndex, -1);
  EXPECT_FALSE(M::hasLastScene());
  EXPECT_EQ(newLog(), "@loadMainMenu");
  EXPECT_EQ(M::instance(), &manager);
}

// The table itself: every row names a screen the manager finds, its index's command shows that screen
// (the overlay over the one below), and back from it leads where the row says.
TEST_F(NavigationTest, EveryRowOfTheScreenTableIsReachedAndBackLeadsWhereItSays) {
  start();
  std::vector<std::string> roots;
  for (const M::ScreenRow& row : M::screenTable()) {
    SCOPED_TRACE(row.rootName);
    roots.push_back(row.rootName);
    // The row holds a pointer to a member of the manager; the member must be the very screen the
    // fixture created under that name.
    EXPECT_EQ(manager.*row.field, screens.at(row.rootName));
    // From the new-game menu, so that the previous screen is neither the main menu nor this one.
    M::loadMainMenu();
    M::loadGameMenu();
    // The puzzle board and the board screen share a load command, and the puzzle in the shared
    // state decides which of them shows. Each row therefore sets or clears it before loading.
    QmSingleton::Instance().game_puzzle =
        row.puzzleBoard ? std::make_shared<Chess::Puzzles::Puzzle>() : nullptr;
    // Drops the markers of the two menu loads above, so the next call sees this row's marker
    // alone.
    newLog();
    M::load(row.index);
    EXPECT_EQ(newLog(), row.marker);
    const Screens shown = displayed();
    EXPECT_NE(std::find(shown.begin(), shown.end(), row.rootName), shown.end());
    EXPECT_EQ(shown.size(), row.overlay ? 2u : 1u) << "an overlay shows over the screen below it";
    M::back();
    switch (row.back) {
      case M::Back::quit:
        EXPECT_TRUE(app.runtime.quitRequested());
        // Quitting is only a request to the runtime; the screen stays where it is.
        EXPECT_EQ(displayed(), Screens{row.rootName});
        break;
      case M::Back::mainMenu:
        EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
        break;
      case M::Back::previous:
        EXPECT_EQ(displayed(), Screens{"scene_GameMenu"});
        break;
      case M::Back::closesOverlay:
        EXPECT_EQ(displayed(), Screens{"scene_GameMenu"});
        EXPECT_EQ(M::currentSceneIndex, M::scene_GameMenu) << "an overlay is never recorded";
        break;
    }
  }
  QmSingleton::Instance().game_puzzle = nullptr;
  std::sort(roots.begin(), roots.end());
  Screens all(std::begin(kNames), std::end(kNames));
  std::sort(all.begin(), all.end());
  // Both lists are sorted, so the table's order does not matter, but a missing or doubled row
  // makes them differ.
  EXPECT_EQ(roots, all) << "one row a screen";
  // The index exists in the enumeration of scenes but has no row, and load() throws for it instead
  // of showing nothing.
  EXPECT_THROW(M::load(M::scene_Loading), std::out_of_range) << "the loading scene is no screen here";
}

TEST_F(NavigationTest, EachCommandFromTheMainMenuShowsOneScreenAndRecordsBothIndices) {
  const struct {
    void (*command)();
    const char* marker;
    int32_t index;
    const char* screen;
  } cases[] = {
      {&M::loadGameMenu, "@loadGameMenu", M::scene_GameMenu, "scene_GameMenu"},
      {&M::loadGameScene, "@loadGameScene", M::scene_GameScene, "scene_GameScene"},
      {&M::loadPuzzlesMenu, "@loadPuzzlesMenu", M::scene_PuzzlesMenu, "scene_PuzzlesMenu"},
      {&M::loadDailyPuzzles, "@loadDailyPuzzles", M::scene_DailyPuzzles, "scene_DailyPuzzles"},
      {&M::loadLeaderBoard, "@loadLeaderBoard", M::scene_LeaderBoard, "scene_LeaderBoard"},
      {&M::loadLessons, "@loadLessons", M::scene_Lessons, "scene_Lessons"},
  };
  start();
  for (const auto& c : cases) {
    M::loadMainMenu();
    // The overlay is opened first so that each command also has to take it away. It leaves the
    // recorded scene at the main menu, which is why that is the last index below.
    M::loadSettings();
    newLog();
    resetCounts();
    c.command();
    EXPECT_EQ(newLog(), c.marker);
    EXPECT_EQ(M::lastSceneIndex, M::scene_MainMenu) << c.marker;
    EXPECT_EQ(M::currentSceneIndex, c.index) << c.marker;
    EXPECT_EQ(displayed(), Screens{c.screen}) << c.marker;  // the settings overlay is hidden too
    for (const auto& [name, screen] : screens) {
      // One screen shown and eight hidden make nine calls, one each. A screen hidden twice, or
      // shown after a hide, would give 2.
      EXPECT_EQ(screen->shows + screen->hides, 1) << c.marker << ": every screen is called once, " << name;
    }
  }
}

TEST_F(NavigationTest, LoadingTheCurrentScreenAgainShowsItAgainAndKeepsThePreviousIndex) {
  start();
  M::loadGameMenu();
  M::loadGameMenu();
  // The second load must not copy the current index into the last one, or back would lead from the
  // menu to itself.
  EXPECT_EQ(M::lastSceneIndex, M::scene_MainMenu);
  EXPECT_EQ(M::currentSceneIndex, M::scene_GameMenu);
  EXPECT_EQ(screens["scene_GameMenu"]->shows, 2);
}

TEST_F(NavigationTest, TheSettingsOverlayShowsAboveTheBoardAndIsNeverRecorded) {
  start();
  M::loadGameMenu();
  M::loadGameScene();
  const std::vector<bool> sleepBefore = sleepChanges;
  const int boardHides = screens["scene_GameScene"]->hides;
  newLog();
  M::loadSettings();
  EXPECT_EQ(newLog(), "@loadSettings");
  // displayed() lists the screens in the order of kNames, not in the order they were shown, so the
  // board comes before the settings.
  EXPECT_EQ(displayed(), (Screens{"scene_GameScene", "scene_Settings"}));
  EXPECT_EQ(M::currentSceneIndex, M::scene_GameScene);
  EXPECT_EQ(M::lastSceneIndex, M::scene_GameMenu);
  EXPECT_FALSE(M::isCurrentSceneSettingsMenu());
  // The last scene is the new-game menu the board was opened from; the board is the current one.
  EXPECT_FALSE(M::isLastSceneGame());
  EXPECT_EQ(sleepChanges, sleepBefore);  // the keep-awake window is left alone
  // The board is not hidden under the overlay, so closing it needs no second show.
  EXPECT_EQ(screens["scene_GameScene"]->hides, boardHides);
}

// A puzzle, then a game.
void playPuzzleThenGame(NavigationTest& test, const char* puzzleScreen) {
  auto puzzle = std::make_shared<Chess::Puzzles::Puzzle>();
  // The subtitle passed here is dropped: the shared state ends up with an empty one, as checked
  // below.
  M::startPuzzle(2, 17, 1, puzzle, "Puzzle 18", "unused");
  EXPECT_EQ(test.displayed(), Screens{puzzleScreen});
  QmSingleton& state = QmSingleton::Instance();
  // Compares pointers: the hand-over keeps the same puzzle object, not a copy.
  EXPECT_EQ(state.game_puzzle, puzzle);
  EXPECT_EQ(state.game_puzzleIndex, 17);
  EXPECT_EQ(state.game_subtitle, "");
  M::startGame(1, 3, "LEVEL 3", "(Elo 900)");
  EXPECT_EQ(test.displayed(), Screens{"scene_GameScene"});  // the puzzle is cleared before the switch
  EXPECT_EQ(state.game_puzzle, nullptr);
}

TEST_F(NavigationTest, APuzzlePlaysOnThePuzzleBoardAndAGameOnTheBoardScreen) {
  start();
  playPuzzleThenGame(*this, "scene_GamePuzzles");
}

TEST_F(NavigationTest, WithoutAPuzzleBoardPuzzlesPlayOnTheBoardScreen) {
  // Leaves the manager without a puzzle board, so the same puzzle has to fall back to the board
  // screen.
  start(false);
  playPuzzleThenGame(*this, "scene_GameScene");
}

TEST_F(NavigationTest, StartMarkersComeDirectlyBeforeTheSwitchMarkerAndFillTheHandOver) {
  start();
  M::loadGameMenu();
  newLog();
  M::startGame(1, 3, "LEVEL 3", "(Elo 900)");
  // The log has no separator between markers, so one comparison fixes both texts and their order:
  // the start marker first, the switch marker directly behind it.
  EXPECT_EQ(newLog(),
            "@startGame?color=1&difficulty=3&gameTitle=LEVEL 3&gameSubTitle=(Elo 900)@loadGameScene");
  const QmSingleton& state = QmSingleton::Instance();
  EXPECT_EQ(state.game_color, 1);
  EXPECT_EQ(state.game_difficulty, 3);
  // A game started without a position hands over the defaults: empty start position, no move list,
  // the user as White, and -1 in the puzzle fields, so nothing of an earlier puzzle remains.
  EXPECT_EQ(state.game_state_initial_fen, "");
  EXPECT_FALSE(state.game_state_moves.has_value());
  EXPECT_TRUE(state.game_state_user_white);
  EXPECT_EQ(state.game_puzzleIndexButton, -1);
  EXPECT_EQ(state.game_puzzleLevel, -1);
  M::startPuzzle(-1, 40, -1, std::make_shared<Chess::Puzzles::Puzzle>(), "Daily", "");
  // A negative button and level are logged as they are, and the switch marker is the board's even
  // though a puzzle is played.
  EXPECT_EQ(newLog(), "@startPuzzle?iButton=-1&idxPuzzle=40&level=-1@loadGameScene");
}

TEST_F(NavigationTest, BackFromTheMainMenuQuitsAndLogsNothing) {
  start();
  newLog();
  M::loadPreviousScene();
  EXPECT_TRUE(app.runtime.quitRequested());
  EXPECT_EQ(newLog(), "");
}

TEST_F(NavigationTest, BackFromAMenuReachesTheMainMenu) {
  start();
  for (void (*command)() :
       {&M::loadPuzzlesMenu, &M::loadGameMenu, &M::loadDailyPuzzles, &M::loadLeaderBoard, &M::loadLessons}) {
    command();
    newLog();
    M::loadPreviousScene();
    // Going back logs its own marker only; no @loadMainMenu follows, although that screen is
    // shown.
    EXPECT_EQ(newLog(), "@loadPreviousScene");
    EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
    EXPECT_EQ(M::currentSceneIndex, M::scene_MainMenu);
  }
  EXPECT_FALSE(app.runtime.quitRequested());
}

// Back from the board returns to the screen the game was started from, then on to the main menu, and a
// last back quits.
TEST_F(NavigationTest, TheBackChainFromTheBoardReachesTheMainMenuAndThenQuits) {
  start();
  M::loadGameMenu();
  M::startGame(1, 3, "LEVEL 3", "(Elo 900)");
  M::loadPreviousScene();
  EXPECT_EQ(displayed(), Screens{"scene_GameMenu"});
  EXPECT_EQ(M::currentSceneIndex, M::scene_GameMenu);
  // The second back has to go on to the main menu and not return to the board that was just left.
  M::loadPreviousScene();
  EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
  EXPECT_FALSE(app.runtime.quitRequested());
  M::loadPreviousScene();
  EXPECT_TRUE(app.runtime.quitRequested());
}

TEST_F(NavigationTest, BackFromTheBoardWithNoPreviousScreenShowsTheNewGameMenu) {
  start();
  // The indices are static and public, so the test writes the state directly: on the board with
  // nothing before it. Back then falls to the new-game menu.
  M::currentSceneIndex = M::scene_GameScene;
  M::lastSceneIndex = -1;
  M::loadPreviousScene();
  EXPECT_EQ(displayed(), Screens{"scene_GameMenu"});
  // A game continued from the main menu goes back there.
  M::loadMainMenu();
  M::startGame(0, 5, "LEVEL 5", "(Elo 1200)", "8/8/8/8/8/8/8/K6k w - - 0 1", std::vector<tarnlock::Move>{},
               false);
  M::loadPreviousScene();
  EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
}

TEST_F(NavigationTest, EscapeIsTheBackCommandExceptOnTheMainMenu) {
  start();
  // Here Escape and back part ways: loadPreviousScene() would request to quit, while Escape does
  // nothing.
  M::onEscapeKey();
  EXPECT_FALSE(app.runtime.quitRequested());
  EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
  M::loadLessons();
  M::onEscapeKey();
  EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
  EXPECT_FALSE(app.runtime.quitRequested());
  // Over the main menu too, Escape takes the settings overlay away and stays on the screen below.
  M::loadSettings();
  EXPECT_EQ(displayed(), (Screens{"scene_MainMenu", "scene_Settings"}));
  M::onEscapeKey();
  EXPECT_EQ(displayed(), Screens{"scene_MainMenu"});
  M::loadLessons();
  M::loadSettings();
  M::onEscapeKey();
  EXPECT_EQ(displayed(), Screens{"scene_Lessons"});
}

TEST_F(NavigationTest, TheBoardKeepsTheDeviceAwakeUntilItIsLeft) {
  start();
  // Starting the manager has already set the sleep state once, so the list is emptied to hold only
  // the commands below.
  sleepChanges.clear();
  M::loadGameMenu();
  M::loadGameScene();
  EXPECT_TRUE(neverSleep);
  M::loadSettings();  // the overlay changes nothing
  EXPECT_TRUE(neverSleep);
  M::loadMainMenu();
  EXPECT_FALSE(neverSleep);  // at once
  // The menu sets false, the board true and the main menu false; the overlay in between adds no
  // entry.
  EXPECT_EQ(sleepChanges, (std::vector<bool>{false, true, false}));
}

TEST_F(NavigationTest, TheKeepAwakeWindowLastsThreeMinutesOfGameTimeFromTheTouchThatOpenedIt) {
  start();
  M::loadGameScene();
  // The window is 180 seconds. The touch falls in the frame up to 179.25, at 179.75 the device is
  // still awake, and at 180.25 it is not. Had the touch lengthened the window, it would have
  // lasted to about 359 seconds.
  advance(179);
  pointerDown = true;  // inside the window: not lengthened
  advance(0.25);
  pointerDown = false;
  advance(0.5);
  EXPECT_TRUE(neverSleep);
  advance(0.5);
  EXPECT_FALSE(neverSleep);  // lapsed with the board still shown
  EXPECT_EQ(displayed(), Screens{"scene_GameScene"});
  pointerDown = true;  // the first touch afterwards opens a new window
  advance(0.25);
  pointerDown = false;
  // Counted from the frame with the touch: awake after 179.5 seconds, lapsed once 180 are reached.
  advance(179.5);
  EXPECT_TRUE(neverSleep);
  advance(0.5);
  EXPECT_FALSE(neverSleep);
}

TEST_F(NavigationTest, TouchesKeepNothingAwakeAwayFromTheBoard) {
  start();
  M::loadPuzzlesMenu();
  // The press must not open a window here, since only the board asks for one.
  pointerDown = true;
  frame();
  EXPECT_FALSE(neverSleep);
}

TEST_F(NavigationTest, AGameSceneThatGoesLetsTheDeviceSleepAgain) {
  start();
  M::loadGameScene();
  // Without this the check after the destruction would hold even if nothing had been released.
  ASSERT_TRUE(neverSleep);
  // The root carries the manager and the screens, so the fixture's references to them are not to
  // be used from here on; the checks below look only at the faked setting and static state.
  app.runtime.destroyImmediate(root);
  EXPECT_FALSE(neverSleep);
  EXPECT_EQ(M::instance(), nullptr);
}

}  // namespace
