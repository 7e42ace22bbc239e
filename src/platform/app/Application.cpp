#include "platform/app/Application.h"

#include "platform/device/DeviceInfo.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Log.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

Application::Application(int argc, const char* const* argv) {
  DataFolder::configure(argc, argv);
  DataFolder::startLog();
  logInfo("Starting version " + DeviceInfo::applicationVersion() + " with data in " + DataFolder::path().string());
  runtime_ = std::make_unique<Runtime>();
  PreferenceStore::shared().commitWith(*runtime_);
}

int Application::run(const std::string& firstScene) {
  if (!runtime_->loadScene(firstScene)) return 1;
  runtime_->run();
  return 0;
}

}  // namespace platform
