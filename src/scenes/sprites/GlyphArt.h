#pragma once

#include <memory>

#include "platform/render/Bitmap.h"
#include "scenes/sprites/Canvas.h"

// Pictures drawn from the coverage of a font glyph (its alpha), each look drawn once when its sprite is
// first made.
namespace scenes::sprites {

// Every look leaves this margin (pixels) around the glyph: room for an outline of up to 5 pixels and the
// relief's shadow. So sets of any look, fitted into a cell the same way, show pieces of one size.
inline constexpr int kGlyphMargin = 14;

struct FlatStyle {
  Color fill;
  Color outline;
  float outlineWidth;
};
// One colour inside an outline: the glyph's holes show the outline colour.
std::shared_ptr<platform::render::Bitmap> flatGlyph(const Mask& glyph, const FlatStyle& style);

struct ReliefStyle {
  Color top, bottom;  // the fill's gradient, lit from above
  Color outline;
  float outlineWidth;
};
// Lit from above: a soft drop shadow, a top-light gradient and a bevelled edge.
std::shared_ptr<platform::render::Bitmap> reliefGlyph(const Mask& glyph, const ReliefStyle& style);

struct GemStyle {
  Color deep, body, light;  // facet shades from the darkest to the brightest
  Color outline;
  float outlineWidth;
};
// Cut like a gem: flat facets that follow the outline, each lit by its slope, a few glints, a shadow.
std::shared_ptr<platform::render::Bitmap> gemGlyph(const Mask& glyph, const GemStyle& style);

struct TwoToneStyle {
  Color left, right;  // the lit and the shaded half
  Color outline;
  float outlineWidth;
};
// A modern flat look: two tones split down the middle, a thin outline, no shading.
std::shared_ptr<platform::render::Bitmap> twoToneGlyph(const Mask& glyph, const TwoToneStyle& style);

}  // namespace scenes::sprites
