/*
 * Puts together the store names of the game's sprites: a prefix from the header, then an id, an
 * index or a table text. The overlay table serves both directions, enum value to text and text to
 * enum value, by linear scans. Nothing here keeps state, so equal arguments give equal names.
 */
#include "scenes/sprites/SpriteNames.h"

#include <array>
#include <utility>

namespace scenes::sprites::names {
namespace {

// The order of the rows is the order overlays() returns. The size must match the row count: a
// missing row would leave an entry of zero values, which is MoveDot with an empty text.
constexpr std::array<std::pair<Overlay, std::string_view>, 24> kOverlayNames{{
    {Overlay::MoveDot, "dot"},
    {Overlay::CastleDot, "castle-dot"},
    {Overlay::PreviewDot, "preview-dot"},
    {Overlay::CaptureRing, "capture-ring"},
    {Overlay::LastMove, "last-move"},
    {Overlay::Selected, "selected"},
    {Overlay::DragAllowed, "drag-allowed"},
    {Overlay::DragPreview, "drag-preview"},
    {Overlay::DragForbidden, "drag-forbidden"},
    {Overlay::DragCircle, "drag-circle"},
    {Overlay::DragCircleBlack, "drag-circle-black"},
    {Overlay::DragCircleGreen, "drag-circle-green"},
    {Overlay::Check, "check"},
    {Overlay::CheckMate, "checkmate"},
    {Overlay::Cross, "cross"},
    {Overlay::ArrowTail, "arrow-tail"},
    {Overlay::ArrowHead, "arrow-head"},
    {Overlay::Arrow, "arrow"},
    {Overlay::KnightArrow, "arrow-knight"},
    {Overlay::HandUp, "hand-up"},
    {Overlay::HandDown, "hand-down"},
    {Overlay::Star, "star"},
    {Overlay::ButtonHollow, "button-hollow"},
    {Overlay::ButtonFull, "button-full"},
}};

std::string join(std::string_view prefix, std::string_view rest) {
  std::string name(prefix);
  name += rest;
  return name;
}

}  // namespace

std::string piece(std::string_view themeId, char letter) {
  // Tested before the theme is used: piece("default", 's') is "overlay/star", while
  // piece("default", 'N') is "pieces/default/N".
  if (letter == 's') return overlay(Overlay::Star);
  return join(kPiecePrefix, themeId) + "/" + letter;
}

std::string fallbackPiece(char letter, bool relief) {
  return piece(relief ? "default3D" : "default", letter);
}

std::string board(std::string_view skinId) {
  return join(kBoardPrefix, skinId);
}

std::string boardSquare(std::string_view skinId, bool dark) {
  return board(skinId) + (dark ? "/dark" : "/light");
}

std::string boardThumb(std::string_view skinId) {
  return join(kBoardThumbPrefix, skinId);
}

std::string background(int index) {
  return join(kBackgroundPrefix, std::to_string(index));
}

std::string overlay(Overlay overlay) {
  for (const auto& [kind, name] : kOverlayNames)
    if (kind == overlay) return join(kOverlayPrefix, name);
  // Reached by a value that has no row in the table.
  return {};
}

std::vector<Overlay> overlays() {
  std::vector<Overlay> list;
  for (const auto& entry : kOverlayNames) list.push_back(entry.first);
  return list;
}

bool overlayNamed(std::string_view name, Overlay& overlay) {
  for (const auto& [kind, text] : kOverlayNames) {
    // The text is compared without its prefix: "dot" matches, "overlay/dot" does not. On false the
    // caller's variable keeps its value.
    if (text != name) continue;
    overlay = kind;
    return true;
  }
  return false;
}

}  // namespace scenes::sprites::names
