/*
 * Draws the board's overlay pictures in code, most of them from signed distance functions. Small
 * builders return a Shape, united joins them, and paint evaluates the result at each pixel centre
 * and turns the distance into coverage, which gives smooth edges. makeOverlay is the entry: it
 * resolves the name to an Overlay value and picks the builder and its colours. The star and the
 * hand start from font glyphs in the shared sprite store instead, and yield nullptr when no glyph
 * is found.
 */
#include "scenes/sprites/OverlaySprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/Sprites.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/Canvas.h"
#include "scenes/sprites/GlyphArt.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes::sprites {
namespace {

using names::Overlay;
using platform::render::Bitmap;
using platform::render::Sprite;
using platform::ui::Vec2;

constexpr int kCell = kBoardSquarePixels;
constexpr Color kDark{0, 0, 0, kMoveDotOpacity};
constexpr Color kWhite{1, 1, 1, 1};

// Signed distance of a pixel centre from a shape's edge, negative inside.
using Shape = std::function<float(Vec2)>;

Shape disc(Vec2 centre, float radius) {
  return [=](Vec2 p) { return (p - centre).length() - radius; };
}
// `radius` is the outer edge and the band grows inwards: radius 22 and width 5 cover the distances
// 17 to 22 from the centre.
Shape ring(Vec2 centre, float radius, float width) {
  return [=](Vec2 p) { return std::fabs((p - centre).length() - (radius - width / 2)) - width / 2; };
}
// A bar with round ends between two points.
Shape capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) {
    const Vec2 ab = b - a, ap = p - a;
    // The nearest point of the segment, as a share of the way from a to b; the clamp makes the
    // ends round. The points must differ, as their squared distance is the divisor.
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return (ap - ab * t).length() - radius;
  };
}
// A triangle given counter-clockwise or clockwise; distance from the nearest side (inside negative).
Shape triangle(Vec2 a, Vec2 b, Vec2 c) {
  return [=](Vec2 p) {
    float inside = -1e9f, outside = 1e9f;
    // The sign of the cross product tells the order of the corners, so that `d` below is negative
    // inside for either order.
    const float winding = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1.0f : -1.0f;
    for (auto [s, e] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
      const Vec2 edge = e - s;
      const float length = edge.length();
      // Outward distance from the side's line.
      const float d = -winding * (edge.x * (p.y - s.y) - edge.y * (p.x - s.x)) / length;
      inside = std::max(inside, d);
      // Beyond a corner the distance to a side's line is too small, so outside points use the
      // distance to the side itself, a capsule of radius 0. That also rounds a border at the
      // corners.
      outside = std::min(outside, capsule(s, e, 0)(p));
    }
    return inside <= 0 ? inside : outside;
  };
}
// The parts become one shape before painting, so a border runs around the whole and a translucent
// colour is not laid twice where they overlap.
Shape united(Shape a, Shape b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Shape roundedSquare(float size, float radius, float inset) {
  return [=](Vec2 p) {
    const float half = size / 2 - inset;
    // Symmetry folds the point into one quarter, measured from the centre of that corner's arc.
    // Both values positive means the corner region, where hypot gives the distance to the arc;
    // otherwise the nearer straight side decides.
    const float qx = std::fabs(p.x - size / 2) - (half - radius),
                qy = std::fabs(p.y - size / 2) - (half - radius);
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
  };
}

// Paints a shape in a colour; with a border, an outer band of that width in another colour first.
void paint(Canvas& canvas, const Shape& shape, Color colour, float border = 0, Color borderColour = {}) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // The border is the shape grown by `border` and lies under all of it, not just around it, so
      // it also shows through a translucent fill such as kArrow.
      if (border > 0) canvas.blend(x, y, borderColour, coverage(d - border));
      canvas.blend(x, y, colour, coverage(d));
    }
  }
}

std::shared_ptr<Sprite> drawn(const Canvas& canvas) {
  return Sprite::of("", canvas.toBitmap());
}

std::shared_ptr<Sprite> shape(int width, int height, const Shape& s, Color colour, float border = 0,
                              Color borderColour = {}) {
  Canvas canvas(width, height);
  paint(canvas, s, colour, border, borderColour);
  return drawn(canvas);
}

std::shared_ptr<Sprite> plain(Color colour) {
  Canvas canvas(kHighlightPixels, kHighlightPixels);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) canvas.blend(x, y, colour, 1);
  return drawn(canvas);
}

constexpr Vec2 kCentre{kCell / 2.0f, kCell / 2.0f};

// A tinted square with a bright frame: where a dragged piece would land.
std::shared_ptr<Sprite> dragFeedback(Color colour, Color fill) {
  Canvas canvas(kCell, kCell);
  paint(canvas, roundedSquare(kCell, 0, 0), fill);
  // The centre line runs 5 pixels inside the cell and the band reaches 5 to either side, so the
  // frame fills the outer 10 pixels without being cut off.
  const Shape frame = [](Vec2 p) { return std::fabs(roundedSquare(kCell, 4, 5)(p)) - 5; };
  paint(canvas, frame, colour.withAlpha(0.85f));
  return drawn(canvas);
}

// A red glow fading from the middle; the mate's is stronger and reaches the corners.
std::shared_ptr<Sprite> glow(Color colour, float peak, float reach) {
  Canvas canvas(kCell, kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      // `r` is 1 where the glow ends. With reach 1 that is the middle of a side; with 1.35, r is
      // about 0.74 there and some 17% of the peak is left.
      const float r = (Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - kCentre).length() /
                      (kCell / 2.0f * reach);
      const float a = std::pow(std::clamp(1 - r, 0.0f, 1.0f), 1.3f);
      canvas.blend(x, y, colour, peak * a);
    }
  }
  return drawn(canvas);
}

// Arrows are amber with full red, so that the red tint of a warning arrow keeps them bright; a faint
// dark edge keeps them readable on light squares.
constexpr Color kArrow{1, 0.67f, 0.2f, 0.88f};
constexpr Color kArrowEdge{0, 0, 0, 0.35f};
constexpr float kArrowEdgeWidth = 2;
constexpr float kShaftRadius = 12;

std::shared_ptr<Sprite> arrowTail() {
  // Round at the bottom (the start square), open at the top where the head sits; the middle stretches.
  constexpr int width = 32, height = 64;
  auto sprite =
      shape(width, height, capsule({16, 16}, {16, 80}, kShaftRadius), kArrow, kArrowEdgeWidth, kArrowEdge);
  if (sprite) {
    sprite->borderBottom = 30;
    sprite->borderTop = 2;
  }
  return sprite;
}

Shape headShape(Vec2 tip, Vec2 back, float halfWidth) {
  const Vec2 axis = tip - back;
  const float length = axis.length();
  // The axis turned a quarter and scaled to halfWidth, so the base is twice halfWidth wide. `tip`
  // and `back` must differ, because the length divides.
  const Vec2 normal{-axis.y / length * halfWidth, axis.x / length * halfWidth};
  return triangle(tip, back + normal, back - normal);
}

std::shared_ptr<Sprite> wholeArrow() {
  constexpr int width = 72, height = 192;
  // The shaft's upper end reaches y = 38, well inside the head, whose base is at y = 58; its round
  // cap is therefore hidden.
  const Shape s = united(capsule({36, 176}, {36, 50}, kShaftRadius), headShape({36, 4}, {36, 58}, 33));
  return shape(width, height, s, kArrow, kArrowEdgeWidth, kArrowEdge);
}

std::shared_ptr<Sprite> knightArrow() {
  // Cells of 64 pixels: from the bottom of the left column up two cells, then one cell to the right.
  constexpr int width = 136, height = 176;
  // Both shafts share the point (32, 40) and one radius, which makes the bend round. The second
  // runs 4 pixels past the head's base at x = 80, so no gap opens between them.
  const Shape s =
      united(united(capsule({32, 160}, {32, 40}, kShaftRadius), capsule({32, 40}, {84, 40}, kShaftRadius)),
             headShape({132, 40}, {80, 40}, 33));
  return shape(width, height, s, kArrow, kArrowEdgeWidth, kArrowEdge);
}

std::shared_ptr<Sprite> cross() {
  // The cross is centred on (64, 64) in fixed pixels, so unlike the dots it does not follow a
  // change of kCell.
  const Shape s = united(capsule({34, 34}, {94, 94}, 9), capsule({94, 34}, {34, 94}, 9));
  return shape(kCell, kCell, s, theme::kDanger, 4, kWhite);
}

std::shared_ptr<Sprite> star() {
  auto glyph = platform::render::SpriteStore::shared().glyph("DejaVu Sans", 0x2605, kWhite);
  if (!glyph) return nullptr;
  // Only the glyph's alpha is used; the colours come from the style. The mask needs no margin
  // here, since reliefGlyph adds its own.
  return Sprite::of("", reliefGlyph(Mask::alphaOf(*glyph, 0),
                                    {Color::rgb(0xFFE08A), theme::kGold, Color::rgb(0x7A4E00), 4}));
}

// The pointing hand of the colour emoji font (or a symbol glyph without it), above its shadow; touching
// the square it sits lower, with a ripple at the fingertip.
std::shared_ptr<Sprite> hand(bool down) {
  std::shared_ptr<Bitmap> picture;
  if (auto emoji = platform::render::SpriteStore::shared().get("emoji/\U0001F446")) picture = emoji->bitmap;
  if (!picture) picture = platform::render::SpriteStore::shared().glyph("DejaVu Sans", 0x261D, kWhite);
  if (!picture) return nullptr;
  constexpr int margin = 24;
  const int lift = down ? 4 : 12;
  Canvas canvas(picture->width() + 2 * margin, picture->height() + 2 * margin);
  const Mask body = Mask::alphaOf(*picture, margin);
  // The ripple is painted first, so that the shadow and the hand cover it.
  if (down) paint(canvas, ring({canvas.width() / 2.0f - 4, margin + 6.0f}, 22, 5), kWhite.withAlpha(0.8f));
  canvas.fill(body.blurred(4).shifted(lift / 2, lift), {0, 0, 0, 1}, 0.35f);
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = 0; x < picture->width(); ++x) {
      // The pixel is read as alpha, red, green, blue from the top byte down, and the alpha serves
      // as coverage: 0x80FF0000 is full red at about one half.
      const uint32_t p = picture->pixel(x, y);
      const Color c{float((p >> 16) & 0xFF) / 255, float((p >> 8) & 0xFF) / 255, float(p & 0xFF) / 255, 1};
      canvas.blend(x + margin, y + margin - (down ? 0 : 4), c, float(p >> 24) / 255);
    }
  }
  return drawn(canvas);
}

// A piece button's face: sliced at its round corners.
std::shared_ptr<Sprite> buttonFace(bool full) {
  constexpr int size = 96;
  constexpr float radius = theme::kButtonRadius * 1.5f;
  Canvas canvas(size, size);
  if (full) {
    paint(canvas, roundedSquare(size, radius, 0), theme::kSecondary, 4, theme::kText);
  } else {
    paint(canvas, roundedSquare(size, radius, 0), theme::kSurfaceRaised);
    paint(
        canvas, [&](Vec2 p) { return std::fabs(roundedSquare(size, radius, 2)(p)) - 2; }, theme::kTextMuted);
  }
  auto sprite = drawn(canvas);
  // Each border goes 4 pixels past the corner radius, which keeps the curves in the unstretched
  // corner slices.
  if (sprite)
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = radius + 4;
  return sprite;
}

}  // namespace

std::shared_ptr<Sprite> makeOverlay(const std::string& rest) {
  Overlay overlay;
  // `overlay` has no value until the name is found, so an unknown name must return before the
  // switch reads it.
  if (!names::overlayNamed(rest, overlay)) return nullptr;
  constexpr float dotRadius = kCell * kMoveDotSize / 2;
  switch (overlay) {
    case Overlay::MoveDot:
      return shape(kCell, kCell, disc(kCentre, dotRadius), kDark);
    case Overlay::CastleDot:
      // The outer ring's edge lies at 1.75 times the dot's radius, about 0.26 of a cell from the
      // centre, which leaves a gap around the dot.
      return shape(kCell, kCell, united(disc(kCentre, dotRadius), ring(kCentre, dotRadius * 1.75f, 6)),
                   kDark);
    case Overlay::PreviewDot:
      return shape(kCell, kCell, ring(kCentre, dotRadius, 6), kDark);
    case Overlay::CaptureRing:
      return shape(kCell, kCell, ring(kCentre, kCell / 2.0f, 11), kDark);
    case Overlay::LastMove:
      return plain(Color::rgb(0xF6F669).withAlpha(kLastMoveOpacity));
    case Overlay::Selected:
      return plain(theme::kSecondary.withAlpha(kSelectedOpacity));
    case Overlay::DragAllowed:
      return dragFeedback(kWhite, {0, 0, 0, 0.12f});
    case Overlay::DragPreview:
      return dragFeedback(theme::kSecondary, theme::kSecondary.withAlpha(0.22f));
    case Overlay::DragForbidden:
      return dragFeedback(theme::kDanger, theme::kDanger.withAlpha(0.22f));
    case Overlay::DragCircle:
    case Overlay::DragCircleBlack:
    case Overlay::DragCircleGreen: {
      const Color colour = overlay == Overlay::DragCircle        ? Color{0.5f, 0.5f, 0.5f, 0.3f}
                           : overlay == Overlay::DragCircleBlack ? Color{0, 0, 0, 0.3f}
                                                                 : theme::kPrimary.withAlpha(0.35f);
      constexpr float half = kDragCirclePixels / 2.0f;
      return shape(kDragCirclePixels, kDragCirclePixels, disc({half, half}, half), colour);
    }
    case Overlay::Check:
      return glow(Color::rgb(0xFF2A1F), 0.95f, 1.0f);
    case Overlay::CheckMate:
      return glow(Color::rgb(0xD0140A), 1.0f, 1.35f);
    case Overlay::Cross:
      return cross();
    case Overlay::ArrowTail:
      return arrowTail();
    case Overlay::ArrowHead:
      // The base spans x = 3 to 69 and lies at y = 54, so the 2-pixel edge just fits into 72 by
      // 56.
      return shape(72, 56, headShape({36, 3}, {36, 54}, 33), kArrow, kArrowEdgeWidth, kArrowEdge);
    case Overlay::Arrow:
      return wholeArrow();
    case Overlay::KnightArrow:
      return knightArrow();
    case Overlay::HandUp:
    case Overlay::HandDown:
      return hand(overlay == Overlay::HandDown);
    case Overlay::Star:
      return star();
    case Overlay::ButtonHollow:
    case Overlay::ButtonFull:
      return buttonFace(overlay == Overlay::ButtonFull);
  }
  // Every case returns, so this is reached only by a value that has no case.
  return nullptr;
}

}  // namespace scenes::sprites
