#pragma once

#include <vector>

#include "UI/Abstractions/Activatable.h"

namespace platform {
class GameObject;
}

// Shows the publisher's medium-rectangle advert while its screen is shown, unless one of the listed
// objects is active. The shown state is shared: the first of these components whose screen hides
// hides the advert for all. Neither Activate nor Deactivate changes the component's active flag.
class ShowBigBanner : public platform::Clonable<ShowBigBanner, Chess::UI::Abstractions::Activatable> {
 public:
  static inline bool showMREC = false;
  std::vector<platform::GameObject*> doNotShowMRECIfObjectsVisible;

  void Activate() override;
  void Deactivate() override;
  void remapAfterClone(const platform::CloneMap& map) override;
};
