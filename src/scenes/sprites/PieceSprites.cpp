/*
 * Makes chess pieces from font glyphs and serves them by name. piece() only joins the name and
 * asks the shared store, which calls makePiece, so registerPieceMaker has to run before the first
 * request.
 */
#include "scenes/sprites/PieceSprites.h"

#include <cctype>

#include "platform/render/Sprites.h"
#include "scenes/theme/Theme.h"

namespace scenes::sprites {
namespace {

using platform::render::Sprite;

// rest: "<font family>/<letter>".
std::shared_ptr<Sprite> makePiece(const std::string& rest) {
  const size_t slash = rest.rfind('/');
  // Exactly one character must follow the last slash: in "DejaVu Sans/n" the slash is at 11 and
  // the size is 13.
  if (slash == std::string::npos || slash + 2 != rest.size()) return nullptr;
  const char letter = rest.back();
  // The order is that of the Unicode chess symbols from U+265A on, so it must not change: 'n' has
  // index 4 and gives U+265E, the knight.
  static const std::string letters = "KQRBNP";
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const size_t index = letters.find(upper);
  if (index == std::string::npos) return nullptr;
  // The solid glyphs serve both colours; the fill and outline tell them apart.
  const char32_t code = 0x265A + static_cast<char32_t>(index);
  const bool white = upper == letter;
  return Sprite::of("",
                    platform::render::SpriteStore::shared().glyph(
                        rest.substr(0, slash), code, white ? theme::kWhitePieceFill : theme::kBlackPieceFill,
                        white ? 5 : 3, white ? theme::kWhitePieceOutline : theme::kBlackPieceOutline));
}

}  // namespace

const std::vector<std::string>& pieceFamilies() {
  static const std::vector<std::string> families{"DejaVu Sans", "FreeSerif", "Noto Sans Symbols2", "Symbola"};
  return families;
}

void registerPieceMaker() {
  platform::render::SpriteStore::shared().registerMaker("piece/", makePiece);
}

platform::render::SpritePtr piece(const std::string& family, char letter) {
  return platform::render::SpriteStore::shared().get("piece/" + family + "/" + letter);
}

}  // namespace scenes::sprites
