#pragma once

#include <cstdint>

#include "Quillmarsh/utils/animation/AnimatedValue.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class Image;
}

// The dark overlay that fades in over the board while the computer thinks and out again; a hidden
// overlay's object is inactive.
class LoadingDarkPanel : public platform::Clonable<LoadingDarkPanel> {
 public:
  platform::ui::Image* image = nullptr;  // its colour's alpha is the overlay's opacity
  int32_t fadeTimeMillis = 300;
  float opacityMin = 0;
  float opacityMax = 0.2f;
  AnimatedValue fade;
  bool shouldShow = false;

  // Each change fades from the opposite end over fadeTimeMillis, whatever the opacity shown.
  void setShow(bool show);

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onStarted() override;
  void onUpdate() override;
};
