#include <gtest/gtest.h>

#include "platform/ui/WindowSize.h"

namespace platform::ui {
namespace {

TEST(WindowSize, TheFirstWindowFitsTheDisplayWithItsShapeKept) {
  struct Case {
    const char* display;
    WindowSize usable;
    WindowSize expected;
  };
  const WindowSize preferred{540, 960};
  const Case cases[] = {
      // Laptop screens less their panels: the tall window would run off their bottom edge.
      {"1366 x 768 laptop", {1366, 738}, {373, 664}},
      {"1600 x 900 laptop", {1600, 868}, {439, 781}},
      // Room enough: the preferred size as it is.
      {"1920 x 1080 monitor", {1920, 1040}, {526, 936}},
      {"2560 x 1440 monitor", {2560, 1400}, {540, 960}},
      // A narrow portrait display limits the width.
      {"portrait tablet", {500, 2000}, {450, 800}},
      // Never below the smallest window the screens are laid out for.
      {"tiny display", {400, 300}, kMinimumWindowSize},
      {"no usable area reported", {0, 0}, preferred},
  };
  for (const Case& c : cases) EXPECT_EQ(fitWindowToDisplay(preferred, c.usable), c.expected) << c.display;
}

}  // namespace
}  // namespace platform::ui
