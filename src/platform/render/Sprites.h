#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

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

// Sprites by name, made on first request and kept. A maker registered for a prefix makes every name that
// starts with it (the longest registered prefix wins) from the rest of the name; the store's own are
//   "icon/<name>"                   a glyph of the icon font (gear, arrow-left, coins, lightbulb, ...)
//   "emoji/<text>"                  colour emoji of the emoji font (flags are regional-indicator pairs)
//   "panel/<radius>"                a white rounded rectangle sliced at its corners, for tinted panels
//   "circle/<diameter>"             a white disc
//   anything else                   the PNG resource of that name (".png" added when missing)
// Unknown names give nullptr (and a warning once).
class SpriteStore {
 public:
  // Makes the sprite of the rest of a name after the maker's prefix, or nullptr when the rest names none;
  // the store gives the sprite its whole name.
  using Maker = std::function<std::shared_ptr<Sprite>(const std::string& rest)>;

  static SpriteStore& shared();
  static constexpr int kGlyphPixels = 128;

  SpritePtr get(const std::string& name);
  void add(const std::string& name, SpritePtr sprite) { sprites_[name] = std::move(sprite); }
  // True when a sprite of the name was made or loaded and is kept.
  bool holds(const std::string& name) const {
    const auto found = sprites_.find(name);
    return found != sprites_.end() && found->second != nullptr;
  }
  // A later maker for the same prefix replaces the earlier one; sprites already made stay.
  void registerMaker(const std::string& prefix, Maker maker) { makers_[prefix] = std::move(maker); }
  // Drops every sprite (tests); textures go with them. The makers stay.
  void clear() { sprites_.clear(); }
  // Lets go of the sprites nothing but the store holds (pictures of screens gone, a skin no longer
  // shown); asked again, they are made or loaded again. Names that give no sprite stay known.
  void releaseUnused();

  // A glyph of a font family at kGlyphPixels, filled with one colour and, when outline is above zero,
  // ringed that many pixels wide in another; cropped to its ink. nullptr when the font lacks the glyph.
  std::shared_ptr<Bitmap> glyph(const std::string& family, char32_t code, ui::Color fill, int outline = 0,
                                ui::Color outlineColour = {});

 private:
  SpriteStore();
  std::shared_ptr<Sprite> make(const std::string& name);
  std::shared_ptr<Sprite> icon(const std::string& name);
  static std::shared_ptr<Sprite> emoji(const std::string& text);
  std::shared_ptr<Sprite> png(const std::string& name);
  TTF_Font* glyphFont(const std::string& family, int pixelSize);

  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, Maker> makers_;
  std::map<std::string, TTF_Font*> fonts_;
};

// A sprite of the shared store known by its name and asked for on first use: the pictures of a screen
// built but never shown are never made or loaded.
class NamedSprite {
 public:
  NamedSprite() = default;
  NamedSprite(std::string name) : name_(std::move(name)) {}  // NOLINT: a name reads as its sprite
  const SpritePtr& get() const {
    if (!sprite_ && !name_.empty()) sprite_ = SpriteStore::shared().get(name_);
    return sprite_;
  }

 private:
  std::string name_;
  mutable SpritePtr sprite_;
};

}  // namespace platform::render
