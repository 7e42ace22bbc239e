#include "scenes/sprites/PieceSprites.h"

#include <cctype>

#include "platform/render/Sprites.h"
#include "scenes/sprites/GlyphArt.h"
#include "scenes/theme/Theme.h"

namespace scenes::sprites {
namespace {

using platform::render::Bitmap;
using platform::render::Sprite;

constexpr std::string_view kPieceLetters = "KQRBNP";
constexpr char32_t kSolidWhiteKing = 0x265A;  // the solid glyphs, king to pawn, serve both colours

std::shared_ptr<Bitmap> draw(const Mask& glyph, PieceLook look, bool white) {
  switch (look) {
    case PieceLook::Flat:
      return white ? flatGlyph(glyph, {theme::kWhitePieceFill, theme::kWhitePieceOutline, 5})
                   : flatGlyph(glyph, {theme::kBlackPieceFill, theme::kBlackPieceOutline, 3});
    case PieceLook::Relief:
      return white
                 ? reliefGlyph(glyph,
                               {Color::rgb(0xFFFFFF), Color::rgb(0xDAD3C5), theme::kWhitePieceOutline, 5})
                 : reliefGlyph(glyph, {Color::rgb(0x5C5852), Color::rgb(0x161513), Color::rgb(0xE6E2D8), 3});
    case PieceLook::Gem:
      return white ? gemGlyph(glyph, {Color::rgb(0x7FA3C8), Color::rgb(0xD6E8F8), Color::rgb(0xFFFFFF),
                                      Color::rgb(0x22364F), 4})
                   : gemGlyph(glyph, {Color::rgb(0x140E33), Color::rgb(0x3B2D8A), Color::rgb(0x9C8CF0),
                                      Color::rgb(0xD9D2FF), 3});
    case PieceLook::TwoTone:
      return white
                 ? twoToneGlyph(glyph, {Color::rgb(0xFFFFFF), Color::rgb(0xD9DEE7), Color::rgb(0x394050), 4})
                 : twoToneGlyph(glyph, {Color::rgb(0x5A6378), Color::rgb(0x424A5C), Color::rgb(0x12151B), 4});
  }
  return nullptr;
}

}  // namespace

const std::vector<std::string>& pieceFamilies() {
  static const std::vector<std::string> families{"DejaVu Sans", "FreeSerif", "Noto Sans Symbols2", "Symbola"};
  return families;
}

std::string fontPieceThemeId(std::string_view family) {
  std::string id = "pieces_font_";
  for (char c : family) id += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

const std::vector<PieceTheme>& pieceThemes() {
  static const std::vector<PieceTheme> themes = [] {
    // The house sets share the font whose glyphs read best at board size.
    const std::string house = "FreeSerif";
    std::vector<PieceTheme> list{{std::string(kDefaultPieces), house, PieceLook::Flat},
                                 {std::string(kDefaultReliefPieces), house, PieceLook::Relief},
                                 {std::string(kDiamondPieces), house, PieceLook::Gem},
                                 {std::string(kFlatPieces), house, PieceLook::TwoTone}};
    for (const std::string& family : pieceFamilies())
      list.push_back({fontPieceThemeId(family), family, PieceLook::Flat});
    return list;
  }();
  return themes;
}

const PieceTheme* findPieceTheme(std::string_view id) {
  for (const PieceTheme& theme : pieceThemes())
    if (theme.id == id) return &theme;
  return nullptr;
}

std::shared_ptr<Sprite> makePiece(const std::string& rest) {
  const size_t slash = rest.rfind('/');
  if (slash == std::string::npos || slash + 2 != rest.size()) return nullptr;
  const PieceTheme* theme = findPieceTheme(std::string_view(rest).substr(0, slash));
  const char letter = rest.back();
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const size_t index = kPieceLetters.find(upper);
  if (!theme || index == std::string::npos) return nullptr;
  auto glyph = platform::render::SpriteStore::shared().glyph(
      theme->family, kSolidWhiteKing + static_cast<char32_t>(index), {1, 1, 1, 1});
  if (!glyph) return nullptr;
  return Sprite::of("", draw(Mask::alphaOf(*glyph, 0), theme->look, upper == letter));
}

}  // namespace scenes::sprites
