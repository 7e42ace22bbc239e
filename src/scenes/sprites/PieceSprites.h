#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

// The chess piece sets. A set is named by a fixed text id, which is also its shop item id and the
// stored selection, so the ids never change.
namespace scenes::sprites {

enum class PieceLook {
  Flat,     // light fill in a dark outline, dark fill in a light one
  Relief,   // lit from above: shadow, gradient, bevel
  Gem,      // cut stones: faceted, glinting
  TwoTone,  // modern flat: two tones split down the middle
};

// Every piece picture has room for the relief's shadow around its ink (kGlyphMargin): drawn this much
// larger than a plain glyph, a piece of any set shows at the size a plain glyph would.
inline constexpr float kPieceSpriteScale = 1.2f;

struct PieceTheme {
  std::string id;
  std::string family;  // the font whose solid chess glyphs the set is drawn from
  PieceLook look;
  float scaleFactor = kPieceSpriteScale;  // the theme's scale factor of the piece widgets
  // Flat sets show in the piece widget's flat image, the others in its relief image.
  bool is2D() const { return look == PieceLook::Flat || look == PieceLook::TwoTone; }
};

inline constexpr std::string_view kDefaultPieces = "default";
inline constexpr std::string_view kDefaultReliefPieces = "default3D";
inline constexpr std::string_view kDiamondPieces = "pieces_theme_diamond";
inline constexpr std::string_view kFlatPieces = "pieces_theme_flat";

// The font families that give the piece sets: those with the solid chess glyphs.
const std::vector<std::string>& pieceFamilies();
// The id of a font's own flat set: "pieces_font_" and the family in lower case, spaces as "_".
std::string fontPieceThemeId(std::string_view family);
// Every set: the two defaults, diamond, flat, then one per font family.
const std::vector<PieceTheme>& pieceThemes();
// nullptr for an id no set has.
const PieceTheme* findPieceTheme(std::string_view id);

// Makes the rest of "pieces/<theme id>/<FEN letter>"; nullptr for an unknown theme or letter, or when
// the theme's font lacks the glyph.
std::shared_ptr<platform::render::Sprite> makePiece(const std::string& rest);

}  // namespace scenes::sprites
