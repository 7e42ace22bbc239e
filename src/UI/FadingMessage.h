#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Clone.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

// A message over the screen that the player reads and that leaves by itself: shown at full opacity for
// holdMillis, then faded out over fadeMillis, after which its object is inactive. A new message starts the
// time over. Its text is shaped and set right to left in Arabic and Hebrew.
class FadingMessage : public platform::Clonable<FadingMessage> {
 public:
  platform::ui::Text* text = nullptr;
  platform::ui::CanvasGroup* group = nullptr;  // its alpha is the message's opacity
  int32_t holdMillis = 5000;
  int32_t fadeMillis = 800;

  void show(const std::string& message);
  void hide();
  // The opacity at `nowMs` of the last message shown: 1 while held, falling to 0 over the fade.
  float opacityAt(std::int64_t nowMs) const;

  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onUpdate() override;

 private:
  std::int64_t _shownMs = 0;
};
