#pragma once

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// Marks the rich texts of the scene that hold right-to-left script, after every language load: in Arabic
// or Hebrew a rich text holding Arabic or Hebrew letters is laid out right to left, every other one left
// to right; a rich text that a LanguageUpdater in the tree renders keeps the direction that label
// gives it. The last one created is the live one. Main thread only.
class LanguageRTL : public platform::Component {
 public:
  static inline LanguageRTL* instance = nullptr;

  // Re-flags the rich texts below the object (not the object itself), or below the root of this
  // component's own tree when none is given. Empty texts keep their flag.
  void updateAllRTLTexts(platform::GameObject* object = nullptr);

 protected:
  void onCreated() override;
  void onDestroyed() override;
};
