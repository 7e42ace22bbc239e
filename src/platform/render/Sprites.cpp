#include "platform/render/Sprites.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/FontSet.h"
#include "platform/render/TextLayout.h"

namespace platform::render {
namespace {

uint32_t argb(ui::Color c, float coverage) {
  auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return (ch(c.a * coverage) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

void setPixel(Bitmap& bitmap, int x, int y, uint32_t value) {
  auto* row =
      static_cast<uint8_t*>(bitmap.surface()->pixels) + static_cast<ptrdiff_t>(y) * bitmap.surface()->pitch;
  SDL_memcpy(row + static_cast<ptrdiff_t>(x) * 4, &value, 4);
}

// Signed distance from a pixel centre to a rounded rectangle (negative inside).
float roundedDistance(float px, float py, float w, float h, float r) {
  const float qx = std::fabs(px - w / 2) - (w / 2 - r);
  const float qy = std::fabs(py - h / 2) - (h / 2 - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

struct IconCode {
  const char* name;
  char32_t code;
};
// Code points of the icon font.
constexpr IconCode kIcons[] = {
    {"gear", 0xF013},      {"arrow-left", 0xF060},  {"coins", 0xF51E},         {"coin", 0xF111},
    {"lightbulb", 0xF0EB}, {"rotate-left", 0xF0E2}, {"trophy", 0xF091},        {"gift", 0xF06B},
    {"lock", 0xF023},      {"star", 0xF005},        {"fire", 0xF06D},          {"chart", 0xF080},
    {"globe", 0xF0AC},     {"cart", 0xF07A},        {"book", 0xF02D},          {"puzzle-piece", 0xF12E},
    {"calendar", 0xF073},  {"crown", 0xF521},       {"play", 0xF04B},          {"close", 0xF00D},
    {"check", 0xF00C},     {"refresh", 0xF021},     {"step-backward", 0xF048}, {"step-forward", 0xF051},
    {"pause", 0xF04C},     {"info", 0xF129},
};

std::shared_ptr<Bitmap> tightCrop(const std::shared_ptr<Bitmap>& bitmap) {
  if (!bitmap) return nullptr;
  int lx = bitmap->width(), ly = bitmap->height(), hx = -1, hy = -1;
  for (int y = 0; y < bitmap->height(); ++y) {
    for (int x = 0; x < bitmap->width(); ++x) {
      if ((bitmap->pixel(x, y) >> 24) == 0) continue;
      lx = std::min(lx, x);
      ly = std::min(ly, y);
      hx = std::max(hx, x);
      hy = std::max(hy, y);
    }
  }
  if (hx < lx) return bitmap;
  auto cropped = Bitmap::create(hx - lx + 1, hy - ly + 1);
  SDL_Rect source{lx, ly, hx - lx + 1, hy - ly + 1};
  SDL_SetSurfaceBlendMode(bitmap->surface(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(bitmap->surface(), &source, cropped->surface(), nullptr);
  SDL_SetSurfaceBlendMode(bitmap->surface(), SDL_BLENDMODE_BLEND);
  return cropped;
}

}  // namespace

namespace drawn {

std::shared_ptr<Bitmap> roundedRect(int width, int height, float radius, ui::Color fill) {
  auto bitmap = Bitmap::create(width, height);
  if (!bitmap) return nullptr;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = roundedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, w, h, r);
      setPixel(*bitmap, x, y, argb(fill, std::clamp(0.5f - d, 0.0f, 1.0f)));
    }
  }
  return bitmap;
}

std::shared_ptr<Bitmap> circle(int diameter, ui::Color fill, float ring, ui::Color ringColour) {
  auto bitmap = Bitmap::create(diameter, diameter);
  if (!bitmap) return nullptr;
  const float radius = static_cast<float>(diameter) / 2;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
      const float d = std::sqrt(dx * dx + dy * dy) - radius;
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      const bool inRing = ring > 0 && d > -ring;
      setPixel(*bitmap, x, y, argb(inRing ? ringColour : fill, coverage));
    }
  }
  return bitmap;
}

std::shared_ptr<Bitmap> verticalGradient(int width, int height, ui::Color top, ui::Color bottom) {
  auto bitmap = Bitmap::create(width, height);
  if (!bitmap) return nullptr;
  for (int y = 0; y < height; ++y) {
    const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0;
    const ui::Color c{ui::lerp(top.r, bottom.r, t), ui::lerp(top.g, bottom.g, t),
                      ui::lerp(top.b, bottom.b, t), ui::lerp(top.a, bottom.a, t)};
    const uint32_t value = argb(c, 1);
    for (int x = 0; x < width; ++x) setPixel(*bitmap, x, y, value);
  }
  return bitmap;
}

}  // namespace drawn

std::shared_ptr<Bitmap> composeSliced(const Sprite& sprite, int width, int height, float borderScale,
                                      ui::Color tint) {
  if (!sprite.bitmap || width <= 0 || height <= 0) return nullptr;
  using Key = std::tuple<uint64_t, float, float, int, int, float, uint32_t>;
  static std::map<Key, std::shared_ptr<Bitmap>> cache;
  const Key key{sprite.bitmap->id(), sprite.region.x, sprite.region.y, width, height,
                borderScale,         argb(tint, 1)};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto out = Bitmap::create(width, height);
  if (!out) return nullptr;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Borders shrink together when the picture is smaller than both borders.
  const float fit =
      std::min({1.0f, w / std::max(0.001f, (sprite.borderLeft + sprite.borderRight) * borderScale),
                h / std::max(0.001f, (sprite.borderTop + sprite.borderBottom) * borderScale)});
  const float l = sprite.borderLeft * borderScale * fit, r = sprite.borderRight * borderScale * fit;
  const float t = sprite.borderTop * borderScale * fit, b = sprite.borderBottom * borderScale * fit;
  const Region& g = sprite.region;
  const float sx[4] = {g.x, g.x + sprite.borderLeft, g.x + g.width - sprite.borderRight, g.x + g.width};
  const float sy[4] = {g.y, g.y + sprite.borderTop, g.y + g.height - sprite.borderBottom, g.y + g.height};
  const int dx[4] = {0, static_cast<int>(std::lround(l)), static_cast<int>(std::lround(w - r)), width};
  const int dy[4] = {0, static_cast<int>(std::lround(t)), static_cast<int>(std::lround(h - b)), height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      SDL_Rect source{static_cast<int>(sx[column]), static_cast<int>(sy[row]),
                      static_cast<int>(sx[column + 1] - sx[column]), static_cast<int>(sy[row + 1] - sy[row])};
      SDL_Rect target{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
      if (source.w <= 0 || source.h <= 0 || target.w <= 0 || target.h <= 0) continue;
      SDL_SoftStretchLinear(sprite.bitmap->surface(), &source, out->surface(), &target);
    }
  }
  const uint32_t packed = argb(tint, 1);
  out = out->tinted(static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 8),
                    static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 24));
  if (cache.size() > 256) cache.clear();
  cache[key] = out;
  return out;
}

SpriteStore& SpriteStore::shared() {
  static SpriteStore* store = new SpriteStore();  // lives to the end of the process, like its fonts
  return *store;
}

SpriteStore::SpriteStore() {
  registerMaker("icon/", [this](const std::string& rest) { return icon(rest); });
  registerMaker("emoji/", emoji);
  registerMaker("panel/", [](const std::string& rest) {
    const int radius = std::clamp(std::atoi(rest.c_str()), 1, 256);
    auto sprite = Sprite::of(
        "", drawn::roundedRect(radius * 2 + 2, radius * 2 + 2, static_cast<float>(radius), {1, 1, 1, 1}));
    if (sprite)
      sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom =
          static_cast<float>(radius);
    return sprite;
  });
  registerMaker("circle/", [](const std::string& rest) {
    return Sprite::of("", drawn::circle(std::clamp(std::atoi(rest.c_str()), 1, 2048), {1, 1, 1, 1}));
  });
}

void SpriteStore::releaseUnused() {
  std::erase_if(sprites_, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

SpritePtr SpriteStore::get(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  std::shared_ptr<Sprite> made = make(name);
  if (made)
    made->name = name;
  else
    logWarning("No sprite is named " + name);
  sprites_[name] = made;
  return made;
}

std::shared_ptr<Sprite> SpriteStore::make(const std::string& name) {
  const std::pair<const std::string, Maker>* chosen = nullptr;
  for (const auto& entry : makers_) {
    if (name.starts_with(entry.first) && (!chosen || entry.first.size() > chosen->first.size()))
      chosen = &entry;
  }
  if (chosen) return chosen->second(name.substr(chosen->first.size()));
  return png(name);
}

TTF_Font* SpriteStore::glyphFont(const std::string& family, int pixelSize) {
  const std::string key = family + "@" + std::to_string(pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (!TTF_WasInit()) TTF_Init();
  if (auto path = FontSet::findFamily(family, false)) font = TTF_OpenFont(path->c_str(), pixelSize);
  fonts_[key] = font;
  return font;
}

std::shared_ptr<Bitmap> SpriteStore::glyph(const std::string& family, char32_t code, ui::Color fill,
                                           int outline, ui::Color outlineColour) {
  const auto glyphCode = static_cast<Uint32>(code);
  TTF_Font* font = glyphFont(family, kGlyphPixels);
  if (!font || !TTF_GlyphIsProvided32(font, glyphCode)) return nullptr;
  auto toSdl = [](ui::Color c) {
    return SDL_Color{static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                     static_cast<Uint8>(c.b * 255), 255};
  };
  SDL_Surface* front = TTF_RenderGlyph32_Blended(font, glyphCode, toSdl(fill));
  if (outline <= 0) return tightCrop(Bitmap::adopt(front));
  TTF_SetFontOutline(font, outline);
  SDL_Surface* back = TTF_RenderGlyph32_Blended(font, glyphCode, toSdl(outlineColour));
  TTF_SetFontOutline(font, 0);
  if (!back || !front) {
    if (back) SDL_FreeSurface(back);
    if (front) SDL_FreeSurface(front);
    return nullptr;
  }
  // The outlined glyph is larger by the outline on every side.
  SDL_Rect place{outline, outline, front->w, front->h};
  SDL_BlitSurface(front, nullptr, back, &place);
  SDL_FreeSurface(front);
  return tightCrop(Bitmap::adopt(back));
}

std::shared_ptr<Sprite> SpriteStore::icon(const std::string& name) {
  for (const IconCode& entry : kIcons) {
    if (name != entry.name) continue;
    if (auto bitmap = glyph("FontAwesome", entry.code, {1, 1, 1, 1})) return Sprite::of("", bitmap);
    // Older editions of the icon font lack a few glyphs; a star stands in.
    if (entry.code == 0xF005) return nullptr;
    return icon("star");
  }
  return nullptr;
}

std::shared_ptr<Sprite> SpriteStore::emoji(const std::string& text) {
  TextSpan span;
  span.text = text;
  TextOptions options;
  options.pixelSize = kGlyphPixels;
  const TextLayout layout = TextLayout::build({span}, options);
  if (layout.pieces.empty() || layout.missingGlyphs > 0) return nullptr;
  const TextLayout::Piece& piece = layout.pieces.front();
  if (!piece.run.colour || !piece.run.bitmap) return nullptr;
  return Sprite::of("", tightCrop(piece.run.bitmap));
}

std::shared_ptr<Sprite> SpriteStore::png(const std::string& name) {
  auto bytes = Resources::loadBytes(name);
  if (!bytes && name.find(".png") == std::string::npos) bytes = Resources::loadBytes(name + ".png");
  if (!bytes) return nullptr;
  std::string why;
  std::shared_ptr<Bitmap> bitmap = Bitmap::fromPng(*bytes, &why);
  if (!bitmap) {
    logWarning("The picture " + name + " cannot be read: " + why);
    return nullptr;
  }
  return Sprite::of(name, std::move(bitmap));
}

}  // namespace platform::render
