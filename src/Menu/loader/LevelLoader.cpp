/*
 * Runs the start-up as three concurrent routines: one loads the game scene and runs the jobs, one
 * watches the time and one moves the bar. The loading routine sets progress100Percent and the bar
 * reads it, while the watchdog keeps its own clock. Jobs are wrapped into tasks whose shared flags
 * the loading routine polls once a frame until both are set.
 */
#include "Menu/loader/LevelLoader.h"

#include <exception>
#include <string>
#include <utility>

#include "Menu/loader/DataWarmUp.h"
#include "Menu/loader/SceneEnabler.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/config/RemoteControlParser.h"
#include "Quillmarsh/utils/UtilsTime.h"
#include "Ravelstone/Ravelstone.h"
#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoad.h"

namespace {

// Created on first use and shared by all drivers, so the events can be set before a driver exists.
LevelLoader::Events& configuredEvents() {
  static LevelLoader::Events events;
  return events;
}

// The coroutine holds the routine and the flag by value, so both live as long as it does, even
// when the Task has been dropped. The flag is set after either catch too, which lets a waiting
// loop end after a failure.
platform::Routine runToEnd(platform::Routine routine, std::shared_ptr<bool> done) {
  try {
    co_await std::move(routine);
  } catch (const std::exception& error) {
    platform::logError(std::string("A start-up job failed: ") + error.what());
  } catch (...) {
    platform::logError("A start-up job failed");
  }
  *done = true;
}

platform::Routine nothing() {
  co_return;
}

}  // namespace

LevelLoader::LevelLoader() : warmUpJob([] { return DataWarmUp::loadChess(); }) {}

void LevelLoader::setEvents(Events events) {
  configuredEvents() = std::move(events);
}

const LevelLoader::Events& LevelLoader::events() {
  return configuredEvents();
}

void LevelLoader::OnRemoteConfigInitiated(const std::string& json) {
  QmSingleton::Instance().setRemoteConfigs(RemoteControlParser::ParseDefautValues(json));
}

LevelLoader::Task LevelLoader::AsTask(platform::Routine routine) {
  Task task;
  startRoutine(runToEnd(std::move(routine), task.done_));
  return task;
}

// The desktop window already follows one pointer at a time, so there is no multi-touch to switch off.
void LevelLoader::onStarted() {
  QmPlayerPrefs::addAppSessionCount();
  startRoutine(LoadScenesAsync());
  startRoutine(CheckTimeout());
  startRoutine(MakeSliderProgress());
}

platform::Routine LevelLoader::run(const Job& job) {
  return job ? job() : nothing();
}

platform::Routine LevelLoader::LoadScenesAsync() {
  // Cleared before the load begins, so that root objects enabled in the meantime stay inactive; it
  // is set again before the scene is activated.
  SceneEnabler::shouldEnableScenes = false;
  load_ = platform::Runtime::current().loadSceneAsync(sceneName);
  if (load_) {
    load_->setAllowActivation(false);
  } else {
    platform::logError("The start-up has no scene named " + sceneName);
  }
  co_await loadRavelstone();
  const Task region = AsTask(run(regionJob));
  const Task warmUp = AsTask(run(warmUpJob));
  while (!region.isCompleted() || !warmUp.isCompleted()) co_await platform::nextFrame();
  SceneEnabler::shouldEnableScenes = true;
  events().loadingEnd();
  // The one-frame wait after this lets a bar that is still moving show 1 before the game scene
  // takes over.
  progress100Percent = true;
  co_await platform::nextFrame();
  if (load_) load_->setAllowActivation(true);
  markSceneLoadStart(Utils::getCurrentTimeMillis());
}

platform::Routine LevelLoader::loadRavelstone() {
  Ravelstone::addOnAdRevenue([](const std::string&, int32_t) {});
  Ravelstone::Initialize(&LevelLoader::OnRemoteConfigInitiated);
  events().loadingStart();
  co_await platform::nextFrame();
}

platform::Routine LevelLoader::CheckTimeout() {
  const int64_t start = Utils::getCurrentTimeMillis();
  for (;;) {
    co_await platform::waitRealSeconds(1);
    // Checked about once a second, so the report comes at the first check past the limit, not at
    // that exact moment.
    if (Utils::getCurrentTimeMillis() - start > kTimeoutMillis) {
      events().loadingTimeout();
      co_return;
    }
  }
}

// Past its five seconds the bar keeps its last value, just under the share, and no longer follows the
// end of loading.
platform::Routine LevelLoader::MakeSliderProgress() {
  co_await platform::nextFrame();
  const int64_t start = Utils::getCurrentTimeMillis();
  for (;;) {
    if (progress100Percent) {
      setProgress(1);
      co_return;
    }
    co_await platform::nextFrame();
    const int64_t elapsed = Utils::getCurrentTimeMillis() - start;
    if (elapsed >= kProgressMillis) co_return;
    // At 2500 ms this gives 0.5 * 0.9 = 0.45.
    setProgress(static_cast<float>(elapsed) / kProgressMillis * kProgressShare);
  }
}
