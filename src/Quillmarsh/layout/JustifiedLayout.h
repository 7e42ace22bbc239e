#pragma once

#include "platform/scene/Component.h"

// Records its parent's size at every frame in which it changed. It places nothing.
class JustifiedLayout : public platform::Clonable<JustifiedLayout> {
 public:
  float wParent = 0, hParent = 0;

  void resized();

 protected:
  void onUpdate() override;
};
