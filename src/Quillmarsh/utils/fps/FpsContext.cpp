#include "Quillmarsh/utils/fps/FpsContext.h"

#include "Quillmarsh/utils/UtilsSnapshot.h"
#include "platform/scene/Runtime.h"

std::vector<IFpsContext*>& FpsContext::Instance() {
  // A function-local static is created once, under the initialisation lock the language guarantees.
  static std::vector<IFpsContext*> fpsContexts;
  return fpsContexts;
}

void FpsContext::addFpsContext(IFpsContext* context) {
  Instance().push_back(context);
  updateMaxFpsContext();
}

void FpsContext::removeFpsContext(IFpsContext* context) {
  std::vector<IFpsContext*>& list = Instance();
  for (size_t i = list.size(); i > 0; --i) {
    if (i - 1 >= list.size() || list[i - 1] != context) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i - 1));
    updateMaxFpsContext();
  }
}

// The last entry decides, whether it asks for more or less than the others. The walk goes over a
// snapshot: a request may register or leave from its GetFps, and that change reapplies the rate with
// the newer list itself, so this walk's answer is then stale.
void FpsContext::updateMaxFpsContext() {
  if (_isQuitting) return;
  const std::vector<IFpsContext*> asked = Instance();
  int fps = DEFAULT_FPS;
  Utils::forEachStillListed(Instance(), [&fps](IFpsContext& context) { fps = context.GetFps(); });
  if (Instance() != asked) return;
  platform::Runtime* runtime = platform::Runtime::currentOrNull();
  if (fps > 0 && runtime != nullptr) runtime->time().setTargetFrameRate(fps);
}

void FpsContext::hookApplication(platform::Runtime& runtime) {
  runtime.beforeFirstSceneLoad().subscribe([&runtime] {
    _isQuitting = false;
    runtime.onQuit().subscribe([] { _isQuitting = true; });
  });
}

void FpsContext::Activate() {
  Activatable::Activate();
  addFpsContext();
}

void FpsContext::Deactivate() {
  Activatable::Deactivate();
  removeFpsContext();
}

void FpsContext::onEnabled() {
  if (useEnableContext) addFpsContext();
}

void FpsContext::onDisabled() {
  if (useEnableContext) removeFpsContext();
}

// A request still listed when its component goes (activated without a later hide, say) must not
// stay behind in the run-long list.
void FpsContext::onDestroyed() {
  Activatable::onDestroyed();
  removeFpsContext();
}
