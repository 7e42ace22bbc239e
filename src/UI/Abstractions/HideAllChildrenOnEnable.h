#pragma once

#include "platform/scene/Component.h"

// Deactivates the direct children of its object when it is disabled (or, with hideOnDisableInstead
// false, when it is enabled); a child whose layout element ignores layout keeps its state.
class HideAllChildrenOnEnable : public platform::Clonable<HideAllChildrenOnEnable> {
 public:
  bool hideOnDisableInstead = true;

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  void apply();
};
