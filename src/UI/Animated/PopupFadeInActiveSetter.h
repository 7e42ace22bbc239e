#pragma once

#include <cstdint>
#include <memory>

#include "Quillmarsh/utils/animation/QmAnimatedValue.h"
#include "Quillmarsh/utils/animation/RoutineSlot.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class CanvasGroup;
}

// Shows a popup by activating its object and fading its canvas group in, and hides it by fading out
// and then deactivating the object; without a canvas group it only switches. Each fade ends the one
// before it and any pending delayed fade-in, so the popup ends in the state asked for last. With
// animateOnEnable it fades itself in, after an optional delay in game time, whenever it is enabled.
class PopupFadeInActiveSetter : public platform::Clonable<PopupFadeInActiveSetter> {
 public:
  platform::ui::CanvasGroup* canvasGroup = nullptr;
  int32_t animationDurationMs = 120;
  // Steps per second of a fade; 0 or below steps once a frame.
  int32_t animationFps = 24;
  bool animateOnEnable = false;
  float delayEnableAnimationSecs = 0;
  float alphaMin = 0;
  float alphaMax = 1;
  std::unique_ptr<QmAnimatedValue> showAnimation;
  // A copy made from a template starts without listeners.
  platform::Event<> onAnimationStart;
  platform::Event<float> onAnimate;
  platform::Event<> onAnimationEnd;

  PopupFadeInActiveSetter() = default;
  PopupFadeInActiveSetter(const PopupFadeInActiveSetter& other);

  void showPopup(bool animate);
  void closePopup(bool playsoundClick, bool animate);
  void setPopupVisibility(bool visible, bool animate, bool playSoundClick);
  // For close buttons: with the click sound and a fade.
  void onClosePopup() { closePopup(true, true); }
  // The object's own active flag, whatever its parents are.
  bool getPopupVisibility() const;
  void triggerShowPopupAnimation();

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
  void onEnabled() override;

 private:
  void endFades();
  // Ends the fade and the delay under way and starts a fade from `from`; `onEnd` runs when it ends.
  void fade(float from, float to, std::function<void()> onEnd);
  void applyFade();
  platform::Routine delayedShow(RoutineSlot::Token token);

  RoutineSlot delay_;
};
