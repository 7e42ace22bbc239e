#pragma once

#include "UI/Abstractions/Activatable.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Text.h"

// The text widget of the frame-rate overlay; its screen activates it like any bound component.
class DbgShowCurrentFps : public platform::Clonable<DbgShowCurrentFps, Chess::UI::Abstractions::Activatable> {
 public:
  platform::ui::Text* text = nullptr;

  // Takes the text widget of its own object.
  void Reset() { text = gameObject().getComponent<platform::ui::Text>(); }
  void remapAfterClone(const platform::CloneMap& map) override { text = map.map(text); }
};
