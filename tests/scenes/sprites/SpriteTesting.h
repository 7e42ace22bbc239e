#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/render/Sprites.h"
#include "scenes/sprites/SpriteMakers.h"

// What the sprite tests share: the store with the game's makers, and reading a sprite's pixels.
namespace scenes::sprites::sprite_test {

class SpriteMakersTest : public ::testing::Test {
 protected:
  SpriteMakersTest() { registerSpriteMakers(); }
  static platform::render::SpritePtr get(const std::string& name) {
    return platform::render::SpriteStore::shared().get(name);
  }
};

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

}  // namespace scenes::sprites::sprite_test
