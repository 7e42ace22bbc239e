#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>
#include <utility>

#include "../TempFolder.h"
#include "platform/app/Application.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/store/PreferenceStore.h"

namespace platform {
namespace {

// Stores a value in its first frame, then quits.
class QuitAtOnce : public Component {
 protected:
  void onUpdate() override {
    PreferenceStore::shared().setString("ran", "yes");
    Runtime::current().quit();
  }
};

TEST(Application, RunsTheFirstSceneWithItsDataInTheChosenFolder) {
  testing::TempFolder data;
  const std::string folder = data.path().string();
  const char* argv[] = {"game", "--data-dir", folder.c_str()};
  ScopedLogCapture quiet;
  {
    Application app(3, argv);
    app.runtime().registerScene("Start",
                                [](Scene& scene) { scene.createRoot("Quitter").addComponent<QuitAtOnce>(); });
    EXPECT_EQ(app.run("Missing"), 1);
    EXPECT_EQ(app.run("Start"), 0);
  }
  setLogFile({});
  EXPECT_EQ(PreferenceStore(data.path() / "preferences.sqlite").getString("ran"), "yes");
  const auto log = readWholeFile(data.path() / "chessgame.log");
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("Starting version 1.2.00"), std::string::npos);
}

// Loads the scene "Later" in the background in its first frame, then quits once that scene is in.
class LoadLater : public Component {
 protected:
  void onUpdate() override {
    if (!load_) load_ = Runtime::current().loadSceneAsync("Later");
  }

 private:
  std::shared_ptr<SceneLoad> load_;
};

// The program builds every scene on the main thread, where its builders may draw sprites and measure texts.
TEST(Application, BuildsBackgroundLoadsOnTheMainThreadWhenAsked) {
  testing::TempFolder data;
  const std::string folder = data.path().string();
  const char* argv[] = {"game", "--data-dir", folder.c_str()};
  ScopedLogCapture quiet;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id builtOn;
  {
    Runtime::Options options;
    options.buildScenesInBackground = false;
    Application app(3, argv, std::move(options));
    app.runtime().registerScene("Start",
                                [](Scene& scene) { scene.createRoot("Loader").addComponent<LoadLater>(); });
    app.runtime().registerScene("Later", [&](Scene& scene) {
      builtOn = std::this_thread::get_id();
      scene.createRoot("Quitter").addComponent<QuitAtOnce>();
    });
    EXPECT_EQ(app.run("Start"), 0);
  }
  setLogFile({});
  EXPECT_EQ(builtOn, mainThread);
}

// Stores a value each frame and counts the frames; never quits by itself.
class CountFrames : public Component {
 protected:
  void onUpdate() override { PreferenceStore::shared().setInt("frames", ++frames_); }

 private:
  int frames_ = 0;
};

TEST(Application, SigtermQuitsAndSavesTheLastFrame) {
  testing::TempFolder data;
  const std::string folder = data.path().string();
  const char* argv[] = {"game", "--data-dir", folder.c_str()};
  ScopedLogCapture quiet;
  {
    Application app(3, argv);
    app.runtime().registerScene(
        "Start", [](Scene& scene) { scene.createRoot("Counter").addComponent<CountFrames>(); });
    // The signal arrives during the second frame.
    app.runtime().addFrameHook(Runtime::Phase::Draw, [&] {
      if (app.runtime().time().frameCount() == 2) std::raise(SIGTERM);
    });
    EXPECT_EQ(app.run("Start"), 0);
  }
  setLogFile({});
  EXPECT_EQ(PreferenceStore(data.path() / "preferences.sqlite").getInt("frames"), 3)
      << "the frame after the signal ends the run, and is saved";
}

// While nothing happens the loop waits up to its idle limit; the signal ends that wait at once.
TEST(Application, SigtermWhileIdleQuitsWithoutWaitingForTheIdleLimit) {
  using Clock = std::chrono::steady_clock;
  testing::TempFolder data;
  const std::string folder = data.path().string();
  const char* argv[] = {"game", "--data-dir", folder.c_str()};
  ScopedLogCapture quiet;
  Clock::time_point raised;
  Clock::time_point nextFrame;
  {
    Application app(3, argv);
    app.runtime().registerScene("Start", [](Scene& scene) { scene.createRoot("Still"); });
    // After the frame's events were read, so only the frame after the idle wait can take the request.
    app.runtime().addFrameHook(Runtime::Phase::Draw, [&] {
      if (app.runtime().time().frameCount() != 2) return;
      raised = Clock::now();
      std::raise(SIGTERM);
    });
    app.runtime().addFrameHook(Runtime::Phase::Events, [&] {
      if (app.runtime().time().frameCount() == 3) nextFrame = Clock::now();
    });
    EXPECT_EQ(app.run("Start"), 0);
    EXPECT_GE(app.runtime().idleWaits(), 1u) << "the frame of the signal was still";
  }
  setLogFile({});
  const std::chrono::duration<double> late = nextFrame - raised;
  EXPECT_LT(late.count(), Runtime::kIdleLimitSeconds / 2);
}

// A main thread stuck in a frame never takes the request: the program still ends, after its grace time.
TEST(ApplicationDeathTest, SigtermEndsTheProgramWhileItsMainThreadIsStuck) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::TempFolder data;
  const std::string folder = data.path().string();
  const char* argv[] = {"game", "--data-dir", folder.c_str()};
  EXPECT_EXIT(
      {
        ScopedLogCapture quiet;
        Application app(3, argv);
        app.runtime().registerScene("Start", [](Scene&) {});
        app.runtime().addFrameHook(Runtime::Phase::Draw, [] {
          std::raise(SIGTERM);
          for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        });
        app.run("Start");
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
}

}  // namespace
}  // namespace platform
