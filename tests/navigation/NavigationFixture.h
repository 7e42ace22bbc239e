#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/scene/GameObject.h"
#include "support/SteppedRuntime.h"

// A screen that counts how often it was shown and hidden.
class CountingScreen : public platform::Clonable<CountingScreen, Chess::UI::Abstractions::SceneCanvasUI> {
 public:
  void Show() override {
    SceneCanvasUI::Show();
    ++shows;
  }
  void Hide() override {
    SceneCanvasUI::Hide();
    ++hides;
  }
  int shows = 0;
  int hides = 0;
};

// The game scene's nine screens under one manager, the device's sleep setting faked, and a pointer the
// test presses; the manager starts with the first frame.
class NavigationTest : public ::testing::Test {
 public:
  static constexpr const char* kNames[] = {"scene_MainMenu",     "scene_GameMenu",    "scene_GameScene",
                                           "scene_GamePuzzles",  "scene_PuzzlesMenu", "scene_Settings",
                                           "scene_DailyPuzzles", "scene_LeaderBoard", "scene_Lessons"};

  void SetUp() override {
    QmSceneManager::setScreenSleep({[this] { return neverSleep; },
                                    [this](bool never) {
                                      neverSleep = never;
                                      sleepChanges.push_back(never);
                                    }});
    QmSceneManager::setPointerWentDown([this] { return pointerDown; });
    QmSingleton::Instance().game_puzzle = nullptr;
    root.setActive(false);
    for (const char* name : kNames) {
      CountingScreen& screen = root.addChild(name).addComponent<CountingScreen>();
      screen.OnValidate();
      screens[name] = &screen;
    }
  }
  void TearDown() override {
    QmSceneManager::setScreenSleep({});
    QmSceneManager::setPointerWentDown(nullptr);
    QmSingleton::Instance().game_puzzle = nullptr;
  }

  // Builds the manager, which finds the screens by their root names; without the puzzle board, puzzles
  // play on the board screen.
  void start(bool withPuzzleBoard = true) {
    manager.attachScreens(root);
    if (!withPuzzleBoard) manager.gamePuzzlesGO = nullptr;
    root.setActive(true);
    logMark = QmSingleton::Instance().log().size();
    frame();
  }
  void frame(double seconds = 0.02) { app.frame(seconds); }
  // Game time in frames of a quarter second (a longer frame would count as a stall).
  void advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) frame(0.25);
  }

  // The names of the screens on display.
  std::vector<std::string> displayed() const {
    std::vector<std::string> shown;
    for (const char* name : kNames) {
      if (screens.at(name)->IsDisplayed()) shown.push_back(name);
    }
    return shown;
  }
  // What the activity log gained since the last call.
  std::string newLog() {
    const std::string log = QmSingleton::Instance().log();
    const std::string added = log.substr(logMark);
    logMark = log.size();
    return added;
  }
  void resetCounts() {
    for (auto& [name, screen] : screens) screen->shows = screen->hides = 0;
  }

  SteppedRuntime app;
  platform::GameObject& root = app.scene.createRoot("Screens");
  QmSceneManager& manager = root.addComponent<QmSceneManager>();
  std::map<std::string, CountingScreen*> screens;
  bool neverSleep = false;
  std::vector<bool> sleepChanges;
  bool pointerDown = false;
  size_t logMark = 0;
};
