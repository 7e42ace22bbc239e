/*
 * Builds the desktop's manager and analytics pair and ties the manager to the runtime's frames.
 * createDesktopServices reads the two environment settings, fills the options and passes them to a
 * manager that starts in its constructor and then ticks from a frame hook. Its messages go back
 * through postMessage to the receiver name captured at creation. Manager and analytics are given
 * the same journal path.
 */
#include "platform/publisher/DesktopServices.h"

#include <cstdlib>
#include <string_view>

#include "platform/publisher/DesktopAnalytics.h"
#include "platform/publisher/DesktopManager.h"
#include "platform/publisher/Messages.h"
#include "platform/scene/Runtime.h"

namespace platform::publisher {
namespace {

// The stand-in with its frame hook, removed with it while its runtime still runs.
class FrameDrivenManager : public DesktopManager {
 public:
  FrameDrivenManager(Runtime& runtime, Options options)
      : DesktopManager(std::move(options)), runtime_(&runtime) {
    // Started before the hook exists, so no tick can come before the start; both read the same
    // unscaled clock.
    start(runtime.time().unscaledTime());
    hook_ = runtime.addFrameHook(Runtime::Phase::Events, [this] { tick(runtime_->time().unscaledTime()); });
  }
  ~FrameDrivenManager() override {
    // The stored pointer is only compared until it proves to be the current runtime; with that
    // runtime gone, the hook is left alone.
    if (Runtime::currentOrNull() == runtime_) runtime_->removeFrameHook(hook_);
  }
  // A copy would share the hook id and remove the same hook a second time.
  FrameDrivenManager(const FrameDrivenManager&) = delete;
  FrameDrivenManager& operator=(const FrameDrivenManager&) = delete;

 private:
  Runtime* runtime_;
  Runtime::HookId hook_ = 0;
};

}  // namespace

bool standInEnabled() {
  const char* setting = std::getenv("CHESS_PUBLISHER_STANDIN");
  return setting == nullptr || std::string_view(setting) != "off";
}

bool placeholderAdvertsEnabled() {
  const char* setting = std::getenv("CHESS_ADVERT_PLACEHOLDER");
  return setting != nullptr && std::string_view(setting) == "on";
}

Services createDesktopServices(Runtime& runtime, const std::filesystem::path& dataFolder,
                               std::string receiverName, std::function<int32_t()> densityDpi) {
  if (!standInEnabled()) return {};
  DesktopManager::Options options;
  // An empty function must not replace the default reader, which answers 160.
  if (densityDpi) options.densityDpi = std::move(densityDpi);
  options.placeholderAdverts = placeholderAdvertsEnabled();
  options.remoteConfigFile = dataFolder / "remote-config.json";
  options.journalFile = dataFolder / "analytics-journal.jsonl";
  // The runtime is held by reference and so must outlive the manager; the name is copied.
  options.send = [&runtime, receiverName](std::string method, std::string text) {
    postMessage(runtime, receiverName, std::move(method), std::move(text));
  };
  Services services;
  services.manager = std::make_unique<FrameDrivenManager>(runtime, std::move(options));
  services.analytics = std::make_unique<DesktopAnalytics>(dataFolder / "analytics-journal.jsonl");
  return services;
}

}  // namespace platform::publisher
