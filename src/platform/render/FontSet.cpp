/*
 * Resolves a fixed chain of font families to files through fontconfig, opens them with SDL_ttf and
 * turns runs of text into widths and white bitmaps. load() does its work once, on the first query,
 * and fills faces_; a face number is an index into that list of installed families, not into the
 * chain. faceFor() picks the face for a character, then measure() and render() take that number,
 * get the sized font from font() and set its style in prepare(). Fonts, character lookups, widths
 * and bitmaps each have a cache of their own.
 */
#include "platform/render/FontSet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cmath>

#include "platform/io/Log.h"

namespace platform::render {
namespace {

constexpr size_t kMaximumCachedRuns = 4096;

struct Wanted {
  const char* family;
  bool colour;
};

// The order in which characters are looked for.
constexpr Wanted kChain[] = {
    {"Noto Sans", false},          {"Noto Sans Arabic", false},
    {"Noto Sans Hebrew", false},   {"DejaVu Sans", false},
    {"Noto Sans Symbols2", false}, {"Noto Sans Symbols", false},
    {"FreeSerif", false},          {"Symbola", false},
    {"FontAwesome", false},        {"Noto Color Emoji", true},
};

bool isEmojiRange(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) || c == 0x2B50 || c == 0x2B55;
}
// Characters that belong to the character before them (joiners, variation selectors, skin tones, keycaps).
bool attaches(char32_t c) {
  return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
         (c >= 0xE0020 && c <= 0xE007F);
}

}  // namespace

FontSet& FontSet::shared() {
  static FontSet* set = new FontSet();  // lives to the end of the process, like the fonts it opened
  return *set;
}

std::optional<std::string> FontSet::findFamily(const std::string& family, bool bold) {
  if (!FcInit()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::optional<std::string> path;
  if (match) {
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int weight = 0;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // fontconfig answers with the nearest font when the family is missing, so the name is compared
    // to turn a substitute away. A bold request also needs a match that is truly bold; otherwise
    // the regular file would pass as the bold one and prepare() would not synthesise the weight.
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0 &&
        (!bold || weight >= FC_WEIGHT_BOLD)) {
      // The string belongs to the match, so it is copied before that pattern is destroyed.
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  return path;
}

void FontSet::load() {
  if (loaded_) return;
  // Set before any work, so a failed start is neither retried nor logged again on later calls.
  loaded_ = true;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    logError(std::string("Text drawing is off: ") + TTF_GetError());
    return;
  }
  for (const Wanted& wanted : kChain) {
    auto regular = findFamily(wanted.family, false);
    if (!regular) {
      logWarning(std::string("The font family ") + wanted.family + " is not installed");
      continue;
    }
    Face face{wanted.family, *regular, findFamily(wanted.family, true).value_or(""), wanted.colour};
    faces_.push_back(std::move(face));
  }
}

bool FontSet::available() {
  load();
  return !faces_.empty();
}

const std::vector<FontSet::Face>& FontSet::faces() {
  load();
  return faces_;
}

TTF_Font* FontSet::font(int face, int pixelSize, bool bold) {
  load();
  if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  const Face& f = faces_[static_cast<size_t>(face)];
  // Bold without a bold file shares the key, and so the font object, of the regular weight.
  const bool realBold = bold && !f.boldPath.empty();
  // Bitmap colour fonts come in one size; they are scaled when drawn.
  const int size = f.colourBitmaps ? 109 : std::max(1, pixelSize);
  const auto key = std::make_tuple(face, size, realBold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont((realBold ? f.boldPath : f.regularPath).c_str(), size);
  if (!opened) logWarning("Cannot open the font " + f.regularPath + ": " + TTF_GetError());
  // A null result is stored as well, so a font that cannot be opened is tried and logged once per
  // key.
  fonts_[key] = opened;
  return opened;
}

std::optional<int> FontSet::faceFor(char32_t character, int preferred) {
  load();
  auto provides = [&](int face) {
    TTF_Font* f = font(face, 16, false);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(character)) != 0;
  };
  // A joiner or variation selector stays with the preferred face even when that face lacks it,
  // since a change of face would split it from the character it modifies. This test precedes the
  // cache because cached answers ignore the preference.
  if (preferred >= 0 && (attaches(character) || provides(preferred))) return preferred;
  if (auto it = faceOfCharacter_.find(character); it != faceOfCharacter_.end()) return it->second;
  std::optional<int> found;
  const int count = static_cast<int>(faces_.size());
  // For 0x1F600 a colour face is asked first, even if a symbol face earlier in the chain has the
  // character; the second loop is the fallback when no colour face provides it.
  if (isEmojiRange(character)) {
    for (int face = 0; face < count && !found; ++face) {
      if (faces_[static_cast<size_t>(face)].colourBitmaps && provides(face)) found = face;
    }
  }
  for (int face = 0; face < count && !found; ++face) {
    if (provides(face)) found = face;
  }
  faceOfCharacter_[character] = found;
  return found;
}

float FontSet::lineHeight(int pixelSize) {
  TTF_Font* primary = font(0, pixelSize, false);
  return primary ? static_cast<float>(TTF_FontLineSkip(primary)) : static_cast<float>(pixelSize);
}

float FontSet::ascent(int pixelSize) {
  TTF_Font* primary = font(0, pixelSize, false);
  return primary ? static_cast<float>(TTF_FontAscent(primary)) : static_cast<float>(pixelSize);
}

float FontSet::colourScale(int face, int pixelSize) {
  TTF_Font* f = font(face, pixelSize, false);
  const int height = f ? TTF_FontHeight(f) : 0;
  // A colour font 110 pixels high on a line of 22 gives 22 / 110 = 0.2.
  return height > 0 ? lineHeight(pixelSize) / static_cast<float>(height) : 1.0f;
}

void FontSet::prepare(TTF_Font* font, const Face& face, const RunStyle& style) {
  int flags = TTF_STYLE_NORMAL;
  if (style.bold && face.boldPath.empty()) flags |= TTF_STYLE_BOLD;
  if (style.italic) flags |= TTF_STYLE_ITALIC;
  // One font object serves plain, italic and synthesised bold runs, so the style is checked for
  // each run. It is compared first because TTF_SetFontStyle() flushes the font's cached glyphs.
  if (TTF_GetFontStyle(font) != flags) TTF_SetFontStyle(font, flags);
  const bool rtl = style.direction == Direction::RightToLeft;
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  // "Zzzz" lets the shaper find the script from the text.
  TTF_SetFontScriptName(font, "Zzzz");
}

namespace {
std::string runKey(int face, const std::string& utf8, const FontSet::RunStyle& style) {
  // Face 0 at 16 pixels, bold, left to right, with the text Hi gives 0|16b-l|Hi. The text comes
  // last, so a bar inside it cannot make two different runs share a key.
  return std::to_string(face) + '|' + std::to_string(style.pixelSize) + (style.bold ? 'b' : '-') +
         (style.italic ? 'i' : '-') + (style.direction == FontSet::Direction::RightToLeft ? 'r' : 'l') + '|' +
         utf8;
}
}  // namespace

float FontSet::measure(int face, const std::string& utf8, const RunStyle& style) {
  if (utf8.empty()) return 0;
  const std::string key = runKey(face, utf8, style);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* f = font(face, style.pixelSize, style.bold);
  float width = 0;
  if (f) {
    prepare(f, faces_[static_cast<size_t>(face)], style);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) width = static_cast<float>(w);
    if (faces_[static_cast<size_t>(face)].colourBitmaps) width *= colourScale(face, style.pixelSize);
  }
  // Widths carry no order of use: past 16384 entries the cache is emptied whole and refills.
  if (widths_.size() > kMaximumCachedRuns * 4) widths_.clear();
  widths_[key] = width;
  return width;
}

FontSet::Run FontSet::render(int face, const std::string& utf8, const RunStyle& style) {
  const std::string key = runKey(face, utf8, style);
  if (auto it = runs_.find(key); it != runs_.end()) {
    // Moves the key to the recent end without copying it; splice keeps the stored iterator valid.
    order_.splice(order_.end(), order_, it->second.second);
    return it->second.first;
  }
  Run run;
  run.height = lineHeight(style.pixelSize);
  TTF_Font* f = font(face, style.pixelSize, style.bold);
  if (f && !utf8.empty()) {
    const Face& info = faces_[static_cast<size_t>(face)];
    prepare(f, info, style);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    run.bitmap = Bitmap::adopt(surface);
    run.width = run.bitmap ? static_cast<float>(run.bitmap->width()) : 0;
    int advance = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &advance, &h) == 0) run.width = static_cast<float>(advance);
    // With a primary ascent of 17 and 22 for this face the shift is 17 - 22 = -5, so the bitmap
    // goes up five pixels.
    if (!info.colourBitmaps)
      run.baselineShift = ascent(style.pixelSize) - static_cast<float>(TTF_FontAscent(f));
    if (info.colourBitmaps && run.bitmap) {
      run.colour = true;
      const float scale = colourScale(face, style.pixelSize);
      const int w =
          std::max(1, static_cast<int>(std::lround(static_cast<float>(run.bitmap->width()) * scale)));
      const int hh =
          std::max(1, static_cast<int>(std::lround(static_cast<float>(run.bitmap->height()) * scale)));
      auto small = Bitmap::create(w, hh);
      if (small) {
        SDL_SoftStretchLinear(run.bitmap->surface(), nullptr, small->surface(), nullptr);
        run.bitmap = small;
      }
      run.width *= scale;
    }
  }
  if (runs_.size() >= kMaximumCachedRuns) {
    // The map entry goes first: its key is read from the front of the list, which pop_front() then
    // destroys.
    runs_.erase(order_.front());
    order_.pop_front();
  }
  order_.push_back(key);
  runs_[key] = {run, std::prev(order_.end())};
  return run;
}

}  // namespace platform::render
