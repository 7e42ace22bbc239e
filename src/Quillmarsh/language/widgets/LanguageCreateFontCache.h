#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform::ui {
class Text;
}

// Renders every text of the current language once on its rich text, so that the font has prepared its
// glyphs before the screens need them; a stored flag makes it a once-per-installation job.
class LanguageCreateFontCache : public platform::Clonable<LanguageCreateFontCache> {
 public:
  // The stored font-cache flag; until the start-up wires the player's, none is stored.
  struct StoredFlag {
    std::function<bool()> isSet = [] { return false; };
    std::function<void()> set = [] {};
  };
  static void setStoredFlag(StoredFlag flag);

  platform::ui::Text* text = nullptr;

  // The warm-up routine; the caller starts it on a component.
  platform::Routine createCache();

  void remapAfterClone(const platform::CloneMap& map) override;
};
