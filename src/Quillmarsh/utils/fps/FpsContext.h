#pragma once

#include <vector>

#include "Quillmarsh/utils/fps/IFpsContext.h"
#include "UI/Abstractions/Activatable.h"

namespace platform {
class Runtime;
}

// The frame-rate registry: animating components register requests, and the request registered last
// that is still registered sets the application's target frame rate (30 when there is none; an answer
// of 0 or below leaves the rate as it was). A request may stand in the list more than once; removing
// it takes out every entry. As a component it is a request of its own while enabled (with
// useEnableContext) and while its screen is shown. Main-thread use.
class FpsContext : public platform::Clonable<FpsContext, Chess::UI::Abstractions::Activatable>,
                   public IFpsContext {
 public:
  static constexpr int DEFAULT_FPS = 30;

  int fps = DEFAULT_FPS;
  bool useEnableContext = true;

  int GetFps() override { return fps; }
  void Activate() override;
  void Deactivate() override;
  void addFpsContext() { addFpsContext(this); }
  void removeFpsContext() { removeFpsContext(this); }

  static std::vector<IFpsContext*>& Instance();
  static void addFpsContext(IFpsContext* context);
  static void removeFpsContext(IFpsContext* context);
  static void updateMaxFpsContext();
  // Once per run, before the first scene loads: from the quitting event on, requests that leave during
  // shutdown change nothing.
  static void hookApplication(platform::Runtime& runtime);

 protected:
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  static inline bool _isQuitting = false;
};
