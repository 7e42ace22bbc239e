#pragma once

#include <cstdint>
#include <memory>

#include "Quillmarsh/utils/animation/QmAnimatedValue.h"
#include "Quillmarsh/utils/fps/IFpsContext.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class RectTransform;
}

// A row of equally wide tabs over which a selector slides to the chosen one. A choice raises
// onButtonClick with the tab's index at once; while the selector slides, the bar asks the frame-rate
// registry for its fps and withdraws the request when the slide ends or the bar is disabled.
class TabsPanel : public platform::Clonable<TabsPanel>, public IFpsContext {
 public:
  platform::ui::RectTransform* bgSelectorRect = nullptr;
  std::unique_ptr<QmAnimatedValue> bgSelectedAnimation;
  int32_t nTabs = 3;
  float animationDurationSecs = 0.15f;
  // The slide's step rate and the frame rate asked for; 0 or below steps once a frame and asks for none.
  int32_t fps = 120;
  // A copy made from a template starts without listeners.
  platform::Event<int32_t> onButtonClick;

  TabsPanel() = default;
  TabsPanel(const TabsPanel& other);

  void selectTabButton(int32_t index, bool animate, bool notify, bool playClickSound);
  // Each tab button calls it with its own index.
  void onTabButtonClick(int32_t index) { selectTabButton(index, true, true, true); }
  int GetFps() override { return fps; }

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onStarted() override;
  // Also before the bar is destroyed: the registry keeps no request of a bar that is gone.
  void onDisabled() override;

 private:
  void placeSelector();
};
