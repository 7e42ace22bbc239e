#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

// The pictures over the board: move dots, highlights, drag feedback, marks, arrows, the hint hand, the
// lessons' star and the piece buttons' faces. Cell pictures are one cell of the board picture in size
// (kBoardSquarePixels) and are drawn stretched over their cell.
namespace scenes::sprites {

// The share of a cell a move dot's diameter takes.
inline constexpr float kMoveDotSize = 0.3f;
inline constexpr float kMoveDotOpacity = 0.28f;
inline constexpr float kLastMoveOpacity = 0.5f, kSelectedOpacity = 0.4f;
// Highlights of one colour: a small square stretched over the cell.
inline constexpr int kHighlightPixels = 16;
// The drag circle is drawn 2.1 cells wide.
inline constexpr int kDragCirclePixels = 256;

// Makes the rest of "overlay/<name>" (names::Overlay); nullptr for a name no overlay has.
std::shared_ptr<platform::render::Sprite> makeOverlay(const std::string& rest);

}  // namespace scenes::sprites
