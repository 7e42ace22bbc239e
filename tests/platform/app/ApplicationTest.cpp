#include <gtest/gtest.h>

#include <csignal>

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

}  // namespace
}  // namespace platform
