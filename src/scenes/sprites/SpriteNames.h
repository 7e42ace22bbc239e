#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of the game's own sprites in the shared sprite store. Game code takes names from these
// functions and never builds them in place; the makers read the same prefixes.
namespace scenes::sprites::names {

inline constexpr std::string_view kPiecePrefix = "pieces/";
inline constexpr std::string_view kBoardPrefix = "board/";
inline constexpr std::string_view kBoardThumbPrefix = "board-thumb/";
inline constexpr std::string_view kBackgroundPrefix = "background/";
inline constexpr std::string_view kOverlayPrefix = "overlay/";
// A region's flag picture is named by its flag name, as the flag lists write it ("flag-brazil").
inline constexpr std::string_view kFlagPrefix = "flag-";

// The pictures drawn over the board, its cells and its pieces.
enum class Overlay {
  MoveDot,        // legal destination: a dark dot of 30 % of the cell
  CastleDot,      // the king's castling destination: the dot in a ring
  PreviewDot,     // a destination shown outside the user's turn: a hollow dot
  CaptureRing,    // a destination holding a piece to take: a ring along the cell's edge
  LastMove,       // the last move's squares, after the user's and after the opponent's move
  Selected,       // the selected piece's square
  DragAllowed,    // drag feedback: a square the dragged piece may go to
  DragPreview,    // drag feedback outside the user's turn
  DragForbidden,  // drag feedback: a square it may not go to
  DragCircle,     // the circle under the finger, drawn 2.1 cells wide: the default variant
  DragCircleBlack,
  DragCircleGreen,
  Check,         // the radial red glow under a king in check
  CheckMate,     // the stronger glow under a mated king
  Cross,         // the cross mark on a piece
  ArrowTail,     // a hint arrow's shaft, pointing up, stretchable in height (sliced)
  ArrowHead,     // a hint arrow's head, pointing up
  Arrow,         // a whole straight arrow, pointing up
  KnightArrow,   // a knight's arrow: two up, then one to the right
  HandUp,        // the hint hand above the square
  HandDown,      // the hint hand touching the square
  Star,          // the lessons' target marker, shown in place of a piece
  ButtonHollow,  // a piece button's face when not selected (sliced)
  ButtonFull,    // a piece button's face when selected (sliced)
};

// "pieces/<theme id>/<FEN letter>"; the star letter "s" gives the star, the same in every theme.
std::string piece(std::string_view themeId, char letter);
// The board's own pictures of a piece, used when no theme gives one: the flat or the relief default set.
std::string fallbackPiece(char letter, bool relief);
// "board/<skin id>": the whole board, rank 8 at the top; "board/<skin id>/light" and ".../dark": one
// light and one dark square of it; "board-thumb/<skin id>": the small picture of the shop.
std::string board(std::string_view skinId);
std::string boardSquare(std::string_view skinId, bool dark);
std::string boardThumb(std::string_view skinId);
// "background/<index>": the screen background of a background index.
std::string background(int index);
// "overlay/<name>".
std::string overlay(Overlay overlay);
// Every overlay, in the order declared.
std::vector<Overlay> overlays();
// The overlay a name after the overlay prefix names; false when none.
bool overlayNamed(std::string_view name, Overlay& overlay);

}  // namespace scenes::sprites::names
