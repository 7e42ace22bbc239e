/*
 * Forwards the sleep setting to a replaceable pair of functions, by default SDL's screen saver
 * switch.
 */
#include "platform/ui/ScreenSleep.h"

#include <SDL2/SDL.h>

#include <utility>

namespace platform::ui {
namespace {

// Without a video layer SDL keeps no setting: the system's then holds.
ScreenSleep::Backend videoLayer() {
  // SDL reports whether the saver is enabled, so never-sleep is the inverse.
  return {[] { return SDL_IsScreenSaverEnabled() == SDL_FALSE; },
          [](bool neverSleep) { neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }};
}

ScreenSleep::Backend& backend() {
  static ScreenSleep::Backend current = videoLayer();
  return current;
}

}  // namespace

bool ScreenSleep::neverSleeps() {
  return backend().neverSleeps();
}

void ScreenSleep::setNeverSleep() {
  backend().set(true);
}

void ScreenSleep::setSystemSetting() {
  backend().set(false);
}

void ScreenSleep::setBackend(Backend replacement) {
  // Both functions must be present; calling an empty std::function would throw, so a half-filled
  // backend also selects the video layer.
  backend() = replacement.neverSleeps && replacement.set ? std::move(replacement) : videoLayer();
}

}  // namespace platform::ui
