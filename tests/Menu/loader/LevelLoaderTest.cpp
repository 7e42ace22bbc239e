/*
 * Runs the start-up driver frame by frame, from the loading scene to the main menu, and checks the
 * order of its events, its progress bar and its ten-second watchdog. The fixture builds an
 * inactive loader, a test fits its jobs and hooks, and start() then activates it. Jobs and events
 * write to one journal, so the order of things is read from positions in that list. Frames move
 * the runtime's clock and the wall clock together. The last tests check remote configuration, the
 * streak report and the scene enabler without starting the driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Menu/loader/DataWarmUp.h"
#include "Menu/loader/LevelLoader.h"
#include "Menu/loader/SceneEnabler.h"
#include "QmPlayerPrefs.h"
#include "QmSceneManager.h"
#include "QmSingleton.h"
#include "Ravelstone/Ravelstone.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "support/PlayerDataFixture.h"
#include "support/SteppedRuntime.h"

namespace {

using Journal = std::vector<std::string>;

// Adds nothing to the canvas base class; the tests just need a concrete screen whose IsDisplayed()
// they can ask.
class MenuScreen : public platform::Clonable<MenuScreen, Chess::UI::Abstractions::SceneCanvasUI> {};

// The loading scene with its driver, a game scene whose screen manager shows a main menu, the bridge
// without a manager, and a wall clock that moves with the frames.
class LevelLoaderTest : public testsupport::PlayerDataTest {
 protected:
  // The game scene is registered as a builder function, so its objects, and with them the mainMenu
  // pointer, do not exist until that scene is loaded.
  void SetUp() override {
    testsupport::PlayerDataTest::SetUp();
    Ravelstone::setServicesFactory([](platform::Runtime&) { return platform::publisher::Services{}; });
    LevelLoader::setEvents(
        {[this] { journal.push_back("loading_start"); }, [this] { journal.push_back("loading_end"); },
         [this] { journal.push_back("loading_timeout"); },
         [this](int streak) { journal.push_back("streak_inprogress " + std::to_string(streak)); }});
    app.runtime.registerScene(LevelLoader::kGameScene, [this](platform::Scene& scene) {
      platform::GameObject& root = scene.createRoot("GameScene");
      // The enabler is added first: while shouldEnableScenes is false it makes the root inactive
      // at once, as SceneEnablerTest below shows, so the menu and the manager join an inactive
      // object.
      root.addComponent<SceneEnabler>();
      MenuScreen& menu = root.addChild("scene_MainMenu").addComponent<MenuScreen>();
      menu.OnValidate();
      mainMenu = &menu;
      root.addComponent<QmSceneManager>().mainMenuGO = &menu;
    });
    platform::GameObject& object = app.scene.createRoot("LevelLoader");
    // Made inactive before the loader is added, so that the driver does not start until start()
    // and a test can still replace its jobs and hooks.
    object.setActive(false);
    loader = &object.addComponent<LevelLoader>();
    loader->setProgress = [this](float value) { bar.push_back(value); };
  }
  // The services factory, the events and shouldEnableScenes are static and outlive the test. The
  // event handlers capture this fixture, so leaving them set would let a later test call into a
  // destroyed object.
  void TearDown() override {
    Ravelstone::Shutdown();
    Ravelstone::setServicesFactory(nullptr);
    LevelLoader::setEvents({});
    SceneEnabler::shouldEnableScenes = true;
    testsupport::PlayerDataTest::TearDown();
  }

  // Starts the driver in the first frame.
  void start() {
    loader->gameObject().setActive(true);
    frame();
  }
  // The wall clock moves before the frame runs, so code in the frame sees both clocks at the new
  // time. Adding 0.5 rounds to the nearest millisecond: 0.05 s becomes 50 ms.
  void frame(double seconds = 0.05) {
    wall.advance(static_cast<int64_t>(seconds * 1000 + 0.5));
    app.frame(seconds);
  }
  // Frames until the game scene shows its main menu, at most `seconds` of them.
  void runUntilMainMenu(double seconds) {
    // Gives up silently when the time is used up, so a caller has to check mainMenuShown() itself.
    // A limit of 2 seconds is about 40 frames.
    for (double t = 0; t < seconds && !mainMenuShown(); t += 0.05) frame();
  }
  bool mainMenuShown() const { return mainMenu != nullptr && mainMenu->IsDisplayed(); }
  // A job of two frames that notes each.
  LevelLoader::Job twoFrames(const std::string& name) {
    // The captured name lives in the lambda object and not in the coroutine, so the stored job has
    // to stay alive until its second frame has run.
    return [this, name]() -> platform::Routine {
      journal.push_back(name + " 1");
      co_await platform::nextFrame();
      journal.push_back(name + " 2");
    };
  }

  // Declared before the runtime, so it is destroyed after it and the runtime's objects have the
  // fake time for as long as they live.
  platform::ScopedFakeClock wall{platform::unixMillisNow()};
  SteppedRuntime app;
  // Neither pointer owns its object; the scenes do. The loader goes away with the loading scene,
  // so a test must not touch it once the main menu is shown.
  LevelLoader* loader = nullptr;
  MenuScreen* mainMenu = nullptr;
  Journal journal;
  std::vector<float> bar;
};

TEST_F(LevelLoaderTest, TheStartUpRunsInOrderAndTheBarJumpsToOneWithinFiveSeconds) {
  loader->warmUpJob = twoFrames("warm-up");
  const int startsBefore = QmPlayerPrefs::getAppSessionCount();
  start();
  EXPECT_EQ(QmPlayerPrefs::getAppSessionCount(), startsBefore + 1);
  EXPECT_FALSE(SceneEnabler::shouldEnableScenes);
  runUntilMainMenu(2);
  ASSERT_TRUE(mainMenuShown());
  EXPECT_TRUE(SceneEnabler::shouldEnableScenes);
  EXPECT_EQ(journal, (Journal{"loading_start", "warm-up 1", "warm-up 2", "loading_end"}));
  ASSERT_FALSE(bar.empty());
  EXPECT_EQ(bar.back(), 1.0f);
  // Equal neighbours are allowed here, so the bar may pause, but it must never step back on its
  // way to exactly 1.
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  // The driver went with the loading scene: its watchdog never reports.
  for (int i = 0; i < 250; ++i) frame();
  // The 250 extra frames last 12.5 seconds, longer than the ten seconds after which the watchdog
  // would report.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "loading_timeout"), 0);
}

TEST_F(LevelLoaderTest, ASlowStartUpFreezesTheBarJustUnderTheShareAndIsReportedOnceAfterTenSeconds) {
  loader->warmUpJob = twoFrames("warm-up");
  loader->regionJob = [this]() -> platform::Routine {
    // Twelve seconds lie past both limits: the five seconds in which the bar moves and the ten
    // seconds of the watchdog.
    co_await platform::waitRealSeconds(12);
    journal.push_back("region done");
  };
  start();
  for (int i = 0; i < 120; ++i) frame();  // six seconds
  ASSERT_FALSE(bar.empty());
  const float frozen = bar.back();
  // After six seconds the bar must stand between 98% and 100% of the share, both ends excluded.
  EXPECT_LT(frozen, LevelLoader::kProgressShare);
  EXPECT_GT(frozen, LevelLoader::kProgressShare * 0.98f);
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "loading_timeout"), 0);
  // Six seconds have passed, so up to ten more reach 16 and cover the twelve-second job.
  runUntilMainMenu(10);
  ASSERT_TRUE(mainMenuShown());
  EXPECT_EQ(bar.back(), frozen);  // the end of loading no longer moves it
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "loading_timeout"), 1);
  const auto timeout = std::find(journal.begin(), journal.end(), "loading_timeout");
  // Both iterators point into the same journal, so the smaller one is the earlier event: the
  // report came while the job was still waiting.
  EXPECT_LT(timeout, std::find(journal.begin(), journal.end(), "region done"));
}

TEST_F(LevelLoaderTest, AJobThatThrowsInItsSecondFrameStillLetsTheMainMenuIn) {
  loader->warmUpJob = []() -> platform::Routine {
    // Waiting a frame first makes the exception come out of a resumed coroutine. A try block
    // around the mere call of the job would not catch it.
    co_await platform::nextFrame();
    throw std::runtime_error("the opening book is damaged");
  };
  loader->regionJob = twoFrames("region");
  // Has to exist before start(), or the error could be logged before the capture listens.
  const platform::ScopedLogCapture log;
  start();
  runUntilMainMenu(2);
  EXPECT_TRUE(mainMenuShown());
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "A start-up job failed: the opening book is damaged"));
  EXPECT_EQ(QmSceneManager::currentSceneIndex, QmSceneManager::scene_MainMenu);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "loading_end"), 1);
}

TEST_F(LevelLoaderTest, TheGameSceneWaitsForBothJobs) {
  loader->warmUpJob = twoFrames("warm-up");
  loader->regionJob = [this]() -> platform::Routine {
    co_await platform::waitRealSeconds(1);
    journal.push_back("region done");
  };
  int64_t marked = 0;
  loader->markSceneLoadStart = [&marked](int64_t millis) { marked = millis; };
  start();
  // Ten frames are half a second: the two-frame job is finished by then, while the region job
  // still waits for its full second.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(mainMenuShown());
  EXPECT_FALSE(SceneEnabler::shouldEnableScenes);
  runUntilMainMenu(2);
  EXPECT_TRUE(mainMenuShown());
  EXPECT_GT(marked, 0);
  const auto end = std::find(journal.begin(), journal.end(), "loading_end");
  // If the region job had left no entry, find would return the end of the journal, which is not
  // less than any position, and the check would fail.
  EXPECT_LT(std::find(journal.begin(), journal.end(), "region done"), end);
}

TEST_F(LevelLoaderTest, AConfigurationDeliveredAnyTimeReplacesTheStateObjectsMap) {
  LevelLoader::OnRemoteConfigInitiated(R"({"Coins_Start":"250"})");
  EXPECT_EQ(QmSingleton::GetConfigParam(ParameterKey::Coins_Start, "100"), "250");
  // The second configuration does not name Coins_Start, so the next read falls back to the default
  // passed in, 100. Had the maps been merged, it would still be 250.
  LevelLoader::OnRemoteConfigInitiated(R"({"DRAW_TURNS":"80"})");
  EXPECT_EQ(QmSingleton::GetConfigParam(ParameterKey::Coins_Start, "100"), "100");
}

TEST_F(LevelLoaderTest, OnlyADailyStreakOfTwoOrMoreIsReported) {
  for (const int streak : {0, 1, 2, 7}) {
    // Emptied for each streak, so an entry from the pass before cannot be taken for a new report.
    journal.clear();
    QmPlayerPrefs::setDailyStreak(streak);
    DataWarmUp::reportDailyStreak();
    EXPECT_EQ(journal, streak > 1 ? Journal{"streak_inprogress " + std::to_string(streak)} : Journal{})
        << streak;
  }
}

TEST(SceneEnablerTest, TheGameSceneStaysInactiveWhileTheStartUpForbidsIt) {
  SteppedRuntime app;
  for (const bool allowed : {false, true}) {
    SceneEnabler::shouldEnableScenes = allowed;
    platform::GameObject& root = app.scene.createRoot("GameScene");
    root.addComponent<SceneEnabler>();
    EXPECT_EQ(root.activeSelf(), allowed);
  }
  // The flag is static and this test has no fixture to restore it, and a false left behind would
  // keep the game scenes of other tests inactive.
  SceneEnabler::shouldEnableScenes = true;
}

}  // namespace
