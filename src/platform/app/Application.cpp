#include "platform/app/Application.h"

#include <unistd.h>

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
// The runtime the handler wakes, so an idle loop takes the request at once: waking only writes to a
// descriptor, which is safe in a handler.
std::atomic<const Runtime*> runtimeToWake{nullptr};
static_assert(std::atomic<const Runtime*>::is_always_lock_free);

// Long enough for the frame that takes the request to finish and be saved.
constexpr unsigned kGraceSeconds = 5;

extern "C" void endNow(int) {
  _exit(128 + SIGTERM);
}

// The frame loop quits at its next frame; should it not come (the main thread is stuck), the program ends
// after the grace time, or at once on a second request.
extern "C" void askTermination(int signal) {
  if (terminationAsked.exchange(true)) _exit(128 + signal);
  alarm(kGraceSeconds);
  if (const Runtime* runtime = runtimeToWake.load()) runtime->wake();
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
  terminationAsked = false;
  runtimeToWake = runtime_.get();
  std::signal(SIGALRM, endNow);
  std::signal(SIGTERM, askTermination);
  std::signal(SIGINT, askTermination);
  runtime_->addFrameHook(Runtime::Phase::Events, [this] {
    if (!terminationAsked || runtime_->quitRequested()) return;
    alarm(0);  // the loop ends with this frame; a second request still ends the program at once
    runtime_->quit();
  });
}

Application::~Application() {
  runtimeToWake = nullptr;
}

int Application::run(const std::string& firstScene) {
  if (!runtime_->loadScene(firstScene)) return 1;
  runtime_->run();
  return 0;
}

}  // namespace platform
