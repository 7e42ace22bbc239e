#pragma once

#include <array>
#include <cstdint>

#include "UI/Abstractions/SceneCanvasUI.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
}
}  // namespace platform

// The rating popup: five stars and a submit button that shows once a star is chosen. Submitting stores
// that the player has rated, and five stars open the store's review prompt.
class RateUsPopup : public Chess::UI::Abstractions::SceneCanvasUI {
 public:
  std::array<platform::ui::Image*, 5> stars{};
  platform::GameObject* submit = nullptr;
  // The chosen star 0 to 4; -1 for none.
  int32_t iStar = -1;

  void onStarClick(int32_t i);
  void onSubmit();
  void onCrossButtonClick() { Hide(); }
  void updateStars();
};
