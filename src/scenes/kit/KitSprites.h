#pragma once

#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/render/Sprite.h"

// The kit's pictures by kind instead of by sprite name: panels, discs, icons of the icon font, the red
// dot and the soft shadow under buttons. Sizes are in canvas units.
namespace scenes::kit::sprites {

enum class Icon {
  gear,
  arrowLeft,
  coins,
  coin,
  lightbulb,
  rotateLeft,
  trophy,
  gift,
  lock,
  star,
  fire,
  chart,
  globe,
  cart,
  book,
  puzzlePiece,
  calendar,
  crown,
  play,
  close,
  check,
  refresh,
  stepBackward,
  stepForward,
  pause,
  info,
};

// A white rounded rectangle sliced at its corners, for tinting.
platform::render::SpritePtr panel(float radius);
// A white disc.
platform::render::SpritePtr circle(float diameter);
// A disc drawn in a colour, for widgets that set their own tint (a switch's thumb).
platform::render::SpritePtr circle(float diameter, platform::ui::Color colour);
// A white glyph of the icon font, for tinting.
platform::render::SpritePtr icon(Icon icon);
// A danger-coloured disc in a white ring, drawn at twice its size for sharp edges.
platform::render::SpritePtr redDot();
// A black rounded rectangle whose edge fades out over `blur`, sliced, for shadows under buttons.
platform::render::SpritePtr shadow(float radius, float blur);
// One piece (a FEN letter) of a piece set, by the set's id.
platform::render::SpritePtr piece(std::string_view themeId, char letter);

}  // namespace scenes::kit::sprites
