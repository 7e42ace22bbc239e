#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class SceneLoad;
}

// The start-up driver of the loading scene: it loads the game scene in the background with its
// activation held back, starts the publisher bridge, runs region detection and the data warm-up side by
// side, and lets the game scene in once both have ended. A watchdog reports a start-up that takes more
// than ten seconds; the progress bar fills over the first five. All of it runs as routines of the
// driver on the main thread, and ends with the loading scene.
class LevelLoader : public platform::Clonable<LevelLoader> {
 public:
  static constexpr const char* kGameScene = "ChessGameScene";
  // The watchdog reports a start-up once more than this has passed.
  static constexpr int64_t kTimeoutMillis = 9999;
  // The bar fills to kProgressShare over this long, then stops moving until the end of loading.
  static constexpr int64_t kProgressMillis = 5000;
  static constexpr float kProgressShare = 0.9f;

  // The analytics events of the start-up; until the catalogue wires them they go nowhere.
  struct Events {
    std::function<void()> loadingStart = [] {};
    std::function<void()> loadingEnd = [] {};
    std::function<void()> loadingTimeout = [] {};
    std::function<void(int streak)> streakInProgress = [](int) {};
  };
  static void setEvents(Events events);
  static const Events& events();

  // A job turned into a task: completed once its routine has ended, by returning or by throwing.
  class Task {
   public:
    bool isCompleted() const { return *done_; }

   private:
    friend class LevelLoader;
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
  };
  using Job = std::function<platform::Routine()>;

  // Handed over by the scene builder. The bar takes values from 0 to 1. A job left empty counts as
  // ended at once; the warm-up is the data warm-up unless replaced.
  std::function<void(float)> setProgress = [](float) {};
  Job regionJob;
  Job warmUpJob;
  // Given the time the game scene was let in, for the scene-load timing overlay.
  std::function<void(int64_t unixMillis)> markSceneLoadStart = [](int64_t) {};
  std::string sceneName = kGameScene;

  bool progress100Percent = false;

  // The bridge's configuration listener: the parsed map replaces the state object's. It reads nothing
  // of the driver, so it stays valid once the loading scene is gone.
  static void OnRemoteConfigInitiated(const std::string& json);

  // Runs the routine to its end on this driver; a routine that throws is logged and completes the task
  // all the same, so a failed job never holds the start-up.
  Task AsTask(platform::Routine routine);

  LevelLoader();

 protected:
  void onStarted() override;

 private:
  platform::Routine LoadScenesAsync();
  platform::Routine loadRavelstone();
  platform::Routine CheckTimeout();
  platform::Routine MakeSliderProgress();
  platform::Routine run(const Job& job);

  std::shared_ptr<platform::SceneLoad> load_;
};
