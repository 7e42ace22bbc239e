#pragma once

#include "platform/scene/Clone.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class Text;
}

// Shows the target and the measured frame rate, the frame time smoothed a tenth of the way each frame.
class FpsTest : public platform::Clonable<FpsTest> {
 public:
  platform::ui::Text* text = nullptr;
  float deltaTime = 0;  // seconds

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onUpdate() override;
};
