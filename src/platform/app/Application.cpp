#include "platform/app/Application.h"

#include <atomic>
#include <csignal>
#include <utility>

#include "platform/device/DeviceInfo.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Log.h"
#include "platform/store/PreferenceStore.h"

namespace platform {
namespace {

// Set by the signal handler (nothing else is safe there) and read once a frame.
std::atomic<bool> terminationAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void askTermination(int) {
  terminationAsked = true;
}

}  // namespace

Application::Application(int argc, const char* const* argv, Runtime::Options options) {
  DataFolder::configure(argc, argv);
  DataFolder::startLog();
  logInfo("Starting version " + DeviceInfo::applicationVersion() + " with data in " +
          DataFolder::path().string());
  runtime_ = std::make_unique<Runtime>(std::move(options));
  PreferenceStore::shared().commitWith(*runtime_);
  // Ending the session or pressing Ctrl+C quits like the quit command, so the last frame is saved.
  std::signal(SIGTERM, askTermination);
  std::signal(SIGINT, askTermination);
  runtime_->addFrameHook(Runtime::Phase::Events, [this] {
    if (terminationAsked.exchange(false)) runtime_->quit();
  });
}

int Application::run(const std::string& firstScene) {
  if (!runtime_->loadScene(firstScene)) return 1;
  runtime_->run();
  return 0;
}

}  // namespace platform
