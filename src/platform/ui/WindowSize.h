#pragma once

namespace platform::ui {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The smallest window the game is laid out for; the window cannot be made smaller.
inline constexpr WindowSize kMinimumWindowSize{360, 560};

// The size a window opens at: `preferred`, made smaller with its shape kept until it fits the part of
// the display that windows may use (less the panels) with room left for the frame the window manager
// draws; never below the minimum. A display that reports no usable area keeps `preferred`.
WindowSize fitWindowToDisplay(WindowSize preferred, WindowSize usable);

}  // namespace platform::ui
