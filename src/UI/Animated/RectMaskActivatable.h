#pragma once

#include "UI/Abstractions/Activatable.h"

namespace platform::ui {
class RectMask;
}

// Clips with a rectangular mask only while its screen is shown. Without an assigned mask it takes the
// mask of its own object, which stays off until the screen first activates the component.
class RectMaskActivatable
    : public platform::Clonable<RectMaskActivatable, Chess::UI::Abstractions::Activatable> {
 public:
  platform::ui::RectMask* _rectMask = nullptr;

  void Activate() override;
  void Deactivate() override;
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;
};
