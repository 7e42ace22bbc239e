#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/render/Sprites.h"
#include "scenes/sprites/PieceSprites.h"

namespace scenes::sprites {
namespace {

using platform::render::SpritePtr;
using platform::render::SpriteStore;

struct Shades {
  int light = 0;
  int dark = 0;
};
// Opaque pixels near white and near black.
Shades shadesOf(const platform::render::Sprite& sprite) {
  Shades shades;
  for (int y = 0; y < sprite.bitmap->height(); ++y) {
    for (int x = 0; x < sprite.bitmap->width(); ++x) {
      const uint32_t p = sprite.bitmap->pixel(x, y);
      if ((p >> 24) < 250) continue;
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r > 220 && g > 220 && b > 220) ++shades.light;
      if (r < 60 && g < 60 && b < 60) ++shades.dark;
    }
  }
  return shades;
}

class PieceSpritesTest : public ::testing::Test {
 protected:
  PieceSpritesTest() { registerPieceMaker(); }
};

TEST_F(PieceSpritesTest, EveryLetterOfEverySetIsAPieceFilledInItsColour) {
  const std::string white = "KQRBNP", black = "kqrbnp";
  for (const std::string& family : pieceFamilies()) {
    SCOPED_TRACE(family);
    std::set<const platform::render::Sprite*> distinct;
    for (size_t i = 0; i < white.size(); ++i) {
      const std::string lightName = "piece/" + family + "/" + white[i];
      const std::string darkName = "piece/" + family + "/" + black[i];
      const SpritePtr light = SpriteStore::shared().get(lightName);
      const SpritePtr dark = SpriteStore::shared().get(darkName);
      ASSERT_TRUE(light && dark) << white[i];
      EXPECT_EQ(light->name, lightName);
      distinct.insert(light.get());
      distinct.insert(dark.get());
      // A light fill inside a dark outline, and the reverse with a thinner outline.
      const Shades l = shadesOf(*light), d = shadesOf(*dark);
      EXPECT_GT(l.dark, 50) << white[i];
      EXPECT_GT(d.light, 50) << black[i];
      EXPECT_GT(l.light, d.light) << white[i];
      EXPECT_GT(d.dark, l.dark) << black[i];
    }
    EXPECT_EQ(distinct.size(), 12u);
  }
}

TEST_F(PieceSpritesTest, NamesOfNoPieceGiveNoSprite) {
  for (const char* name : {"piece/DejaVu Sans/x", "piece/DejaVu Sans/qq", "piece/DejaVu Sans/",
                           "piece/DejaVu Sans", "piece/q", "piece/", "piece/No Such Font Family/q"}) {
    EXPECT_EQ(SpriteStore::shared().get(name), nullptr) << name;
  }
  EXPECT_NE(SpriteStore::shared().get("piece/DejaVu Sans/q"), nullptr);
}

}  // namespace
}  // namespace scenes::sprites
