#include "platform/ui/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {
// Share of the usable area a new window may take: the title bar and a margin stay free.
constexpr double kUsableShare = 0.9;
}  // namespace

WindowSize fitWindowToDisplay(WindowSize preferred, WindowSize usable) {
  if (usable.width <= 0 || usable.height <= 0 || preferred.width <= 0 || preferred.height <= 0)
    return preferred;
  const double scale = std::min(
      {1.0, kUsableShare * usable.width / preferred.width, kUsableShare * usable.height / preferred.height});
  return {std::max(kMinimumWindowSize.width, static_cast<int>(std::floor(preferred.width * scale))),
          std::max(kMinimumWindowSize.height, static_cast<int>(std::floor(preferred.height * scale)))};
}

}  // namespace platform::ui
