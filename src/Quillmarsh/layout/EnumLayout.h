#pragma once

#include "Quillmarsh/layout/ALayout.h"

// Shows one child at a time: the selected object, taken over at the next frame after it changed.
class EnumLayout : public platform::Clonable<EnumLayout, ALayout> {
 public:
  platform::GameObject* selected = nullptr;

  void resized() override;
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onUpdate() override;

 private:
  platform::GameObject* applied_ = nullptr;
};
