#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chessapi/Piece.h"
#include "platform/core/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

// The scene's registry of piece themes: every set the sprite makers draw, by its fixed id, with the
// built-in flat and relief sets as fallbacks. Sprites are drawn on first use and kept.
class ChessPiecesTheme : public platform::Clonable<ChessPiecesTheme> {
 public:
  static constexpr std::string_view theme_diamond = "pieces_theme_diamond";
  static constexpr std::string_view theme_flat = "pieces_theme_flat";

  struct ThemePair {
    tarnlock::Piece::Type pieceType = tarnlock::Piece::EMPTY;
    std::string spriteName;
    // Drawn on first use.
    mutable platform::render::SpritePtr pieceSprite;
    const platform::render::SpritePtr& sprite() const;
  };
  struct Theme {
    std::string id;
    float scaleFactor = 1;
    bool is2D = true;
    platform::ui::Vec2 offset{0.5f, 0.5f};
    std::vector<ThemePair> pieces;
  };

  std::vector<ThemePair> default2D;
  std::vector<ThemePair> default3D;
  std::vector<Theme> themes;
  std::string currentTheme;

  // Filled with every set of the sprite makers.
  ChessPiecesTheme();

  // True for an id no theme lists.
  bool is2DTheme(std::string_view themeId) const;
  // pieces2D: 0 follows the stored style, 1 flat, 2 relief.
  platform::render::SpritePtr findPiece(tarnlock::Piece::Type type, float& scale, platform::ui::Vec2& offset,
                                        std::string themeId, int pieces2D) const;
  static platform::render::SpritePtr findPiece(const std::vector<ThemePair>& pairs,
                                               tarnlock::Piece::Type type);

 protected:
  void onCreated() override;

 private:
  const Theme* findTheme(std::string_view id) const;
};
