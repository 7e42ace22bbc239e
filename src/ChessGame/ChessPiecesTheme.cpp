/*
 * Lists sprite names for each theme at construction and leaves fetching the pictures to
 * ThemePair::sprite(). A lookup goes from theme id to theme to piece type, and ends in one of the
 * two default lists when the id is unknown or "default". findPiece() reads the stored selection
 * itself when it gets no id; it doesn't use currentTheme.
 */
#include "ChessGame/ChessPiecesTheme.h"

#include "QmPlayerPrefs.h"
#include "platform/render/Sprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"

namespace {

constexpr std::string_view kLetters = "KQRBNPkqrbnp";

std::vector<ChessPiecesTheme::ThemePair> pairsOf(const auto& nameOf) {
  std::vector<ChessPiecesTheme::ThemePair> pairs;
  for (char letter : kLetters) pairs.push_back({tarnlock::Piece::fromCharToType(letter), nameOf(letter), {}});
  // The star's name doesn't come from nameOf, so each list ends with the same star picture.
  pairs.push_back({tarnlock::Piece::STAR, scenes::sprites::names::piece("", 's'), {}});
  return pairs;
}

}  // namespace

const platform::render::SpritePtr& ChessPiecesTheme::ThemePair::sprite() const {
  // A null result isn't remembered as an answer: the store is asked again on the next call.
  if (!pieceSprite && !spriteName.empty())
    pieceSprite = platform::render::SpriteStore::shared().get(spriteName);
  return pieceSprite;
}

ChessPiecesTheme::ChessPiecesTheme() {
  namespace names = scenes::sprites::names;
  default2D = pairsOf([](char letter) { return names::fallbackPiece(letter, false); });
  default3D = pairsOf([](char letter) { return names::fallbackPiece(letter, true); });
  for (const scenes::sprites::PieceTheme& set : scenes::sprites::pieceThemes()) {
    themes.push_back({set.id, set.scaleFactor, set.is2D(), {0.5f, 0.5f}, pairsOf([&](char letter) {
                        return names::piece(set.id, letter);
                      })});
  }
}

void ChessPiecesTheme::onCreated() {
  currentTheme = QmPlayerPrefs::getSelectedPiecesItemId(QmPlayerPrefs::is2DPieces());
}

const ChessPiecesTheme::Theme* ChessPiecesTheme::findTheme(std::string_view id) const {
  for (const Theme& theme : themes) {
    if (theme.id == id) return &theme;
  }
  return nullptr;
}

bool ChessPiecesTheme::is2DTheme(std::string_view themeId) const {
  const Theme* theme = findTheme(themeId);
  return theme == nullptr || theme->is2D;
}

platform::render::SpritePtr ChessPiecesTheme::findPiece(const std::vector<ThemePair>& pairs,
                                                        tarnlock::Piece::Type type) {
  for (const ThemePair& pair : pairs) {
    if (pair.pieceType == type) return pair.sprite();
  }
  return nullptr;
}

platform::render::SpritePtr ChessPiecesTheme::findPiece(tarnlock::Piece::Type type, float& scale,
                                                        platform::ui::Vec2& offset, std::string themeId,
                                                        int pieces2D) const {
  // Set before any return, so the caller gets usable values for an unknown theme too.
  scale = 1;
  offset = {0.5f, 0.5f};
  if (themeId.empty()) themeId = QmPlayerPrefs::getSelectedPiecesItemId(QmPlayerPrefs::is2DPieces());
  // Only 0 is resolved here: with the relief style stored, "default" still gives 1 and another id
  // gives 2.
  if (pieces2D == 0) pieces2D = QmPlayerPrefs::is2DPieces() || themeId == "default" ? 1 : 2;
  const Theme* theme = findTheme(themeId);
  // Every picture has the same margin around its ink, so the listed scale also serves the default sets.
  if (theme != nullptr) {
    scale = theme->scaleFactor;
    offset = theme->offset;
    // A listed theme without this piece type gives null, not a default picture; "default" takes
    // only scale and offset from its entry.
    if (themeId != "default") return findPiece(theme->pieces, type);
  }
  return findPiece(pieces2D == 1 ? default2D : default3D, type);
}
