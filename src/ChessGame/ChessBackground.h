#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

// The picture behind the game screen, chosen by the remote background index, shown by the image of the
// component's own object.
class ChessBackground : public platform::Clonable<ChessBackground> {
 public:
  int bgIndex = 0;
  std::vector<platform::render::SpritePtr> sprites;

  // Shows the picture of bgIndex; an index outside the pictures, or no image, changes nothing.
  void loadSprite();

 protected:
  void onStarted() override;
};
