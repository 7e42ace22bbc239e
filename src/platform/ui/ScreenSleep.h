#pragma once

#include <functional>

namespace platform::ui {

// The screen-sleep setting: the system's own (the screen may dim and lock) or never-sleep while the
// program runs. On the window's video layer by default; tests give a backend of their own.
class ScreenSleep {
 public:
  struct Backend {
    std::function<bool()> neverSleeps;
    std::function<void(bool neverSleep)> set;
  };

  static bool neverSleeps();
  static void setNeverSleep();
  static void setSystemSetting();

  // An empty backend restores the video layer's.
  static void setBackend(Backend backend);
};

}  // namespace platform::ui
