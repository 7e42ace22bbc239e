#pragma once

#include <map>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

// Pictures drawn in code.
namespace drawn {
// A filled rectangle with round corners, edges smoothed.
std::shared_ptr<Bitmap> roundedRect(int width, int height, float radius, ui::Color fill);
// A disc, with an optional ring of another colour around it.
std::shared_ptr<Bitmap> circle(int diameter, ui::Color fill, float ring = 0, ui::Color ringColour = {});
std::shared_ptr<Bitmap> verticalGradient(int width, int height, ui::Color top, ui::Color bottom);
}  // namespace drawn

// A sliced sprite composed once at a pixel size (borders scaled by borderScale) and tinted, so that
// drawing it is one plain copy, the renderer's fastest path. Kept in a small cache of recent ones.
std::shared_ptr<Bitmap> composeSliced(const Sprite& sprite, int width, int height, float borderScale,
                                      ui::Color tint);

// Sprites by name, made on first request and kept:
//   "piece/<font family>/<letter>"  a chess piece (FEN letter) from the glyphs of that font, white
//                                   pieces filled light with a dark outline, black ones the reverse
//   "icon/<name>"                   a glyph of the icon font (gear, arrow-left, coins, lightbulb, ...)
//   "emoji/<text>"                  colour emoji of the emoji font (flags are regional-indicator pairs)
//   "panel/<radius>"                a white rounded rectangle sliced at its corners, for tinted panels
//   "circle/<diameter>"             a white disc
//   anything else                   the PNG resource of that name (".png" added when missing)
// Unknown names give nullptr (and a warning once).
class SpriteStore {
 public:
  static SpriteStore& shared();
  static constexpr int kGlyphPixels = 128;
  // The font families that give the piece sets.
  static const std::vector<std::string>& pieceFamilies();

  SpritePtr get(const std::string& name);
  void add(const std::string& name, SpritePtr sprite) { sprites_[name] = std::move(sprite); }
  // Drops every sprite (tests); textures go with them.
  void clear() { sprites_.clear(); }

 private:
  SpriteStore() = default;
  SpritePtr make(const std::string& name);
  SpritePtr piece(const std::string& family, char letter);
  SpritePtr icon(const std::string& name);
  SpritePtr emoji(const std::string& text);
  SpritePtr png(const std::string& name);
  TTF_Font* glyphFont(const std::string& family, int pixelSize);

  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, TTF_Font*> fonts_;
};

}  // namespace platform::render
