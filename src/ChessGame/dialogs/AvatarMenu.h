#pragma once

#include "platform/scene/Component.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

// The avatar menu in a first form: the player's avatar and pseudonym, read again each time it opens.
class AvatarMenu : public platform::Component {
 public:
  platform::ui::Image* avatar = nullptr;
  platform::ui::Text* pseudo = nullptr;

 protected:
  void onEnabled() override;
};
