#pragma once

#include <cstdint>

#include "platform/render/Sprite.h"

// Reading a sprite's pixels in the sprite tests.
namespace scenes::sprites::testing {

struct Argb {
  int a, r, g, b;
};

// The pixel at (x, y) of the sprite's region.
inline Argb pixelOf(const platform::render::Sprite& sprite, int x, int y) {
  const uint32_t p =
      sprite.bitmap->pixel(static_cast<int>(sprite.region.x) + x, static_cast<int>(sprite.region.y) + y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
          static_cast<int>(p & 0xFF)};
}

}  // namespace scenes::sprites::testing
