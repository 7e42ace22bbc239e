/*
 * Turns a string into laid-out glyph runs, measures them, finds links in them and draws them.
 * Setters drop the cached parse and layouts; the next measurement, link lookup or draw rebuilds
 * what it needs, from parsed spans to a layout in screen pixels. Results are divided by pixelScale
 * to return to the widget's units. Drawing also keeps a tinted bitmap per run, matched to the
 * wrapped layout by its generation number.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutRebuilder.h"

namespace platform::ui {

void Text::changed() {
  parsedValid_ = false;
  wrapped_.valid = unwrapped_.valid = false;
  layout::markDirty();
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}

#define CHESS_TEXT_SETTER(Name, field, Type) \
  void Text::Name(Type value) {              \
    if (field == value) return;              \
    field = value;                           \
    changed();                               \
  }
CHESS_TEXT_SETTER(setFontSize, fontSize_, float)
CHESS_TEXT_SETTER(setAlignment, alignment_, Alignment)
CHESS_TEXT_SETTER(setWrap, wrap_, bool)
CHESS_TEXT_SETTER(setRichText, richText_, bool)
CHESS_TEXT_SETTER(setEscaped, escaped_, bool)
CHESS_TEXT_SETTER(setRightToLeft, rightToLeft_, bool)
CHESS_TEXT_SETTER(setBold, bold_, bool)
CHESS_TEXT_SETTER(setLineSpacing, lineSpacing_, float)
#undef CHESS_TEXT_SETTER

const ParsedText& Text::parsed() const {
  if (!parsedValid_) {
    // The font size goes into the parse, which is why setFontSize has to drop the parsed text as
    // well as the layouts.
    parsed_ = richText_ && !escaped_ ? parseRichText(text_, fontSize_) : plainText(text_);
    if (bold_) {
      for (auto& span : parsed_.spans) span.bold = true;
    }
    parsedValid_ = true;
  }
  return parsed_;
}

const std::vector<std::string>& Text::links() const {
  return parsed().links;
}

float Text::pixelScale() const {
  const Affine m = rectTransform().localToWorldMatrix();
  // The length of (a, b) ignores rotation: 0 and 2 give a scale of 2, as 2 and 0 do. A zero scale
  // becomes 1 because callers divide by the result.
  const float scale = std::sqrt(m.a * m.a + m.b * m.b);
  return scale > 0 ? scale : 1;
}

const render::TextLayout& Text::layoutFor(float wrapWidthUnits, Cached& cache) const {
  const float scale = pixelScale();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  const float wrapWidth = wrapWidthUnits > 0 ? wrapWidthUnits * scale : 0;
  // Scale and width can change without a setter being called, so they are compared here. Font size
  // 40 at scale 1.5 needs 60 pixels; a layout built for 40 is replaced.
  if (!cache.valid || cache.pixelSize != pixelSize || std::fabs(cache.wrapWidth - wrapWidth) > 0.01f) {
    render::TextOptions options;
    options.pixelSize = pixelSize;
    options.wrapWidth = wrapWidth;
    options.horizontalAlign = alignmentOnAxis(alignment_, 0);
    options.lineSpacing = lineSpacing_;
    options.rightToLeft = rightToLeft_;
    cache.layout = render::TextLayout::build(parsed().spans, options);
    cache.pixelSize = pixelSize;
    cache.wrapWidth = wrapWidth;
    cache.valid = true;
    // The counter is shared by every Text and its first number is 1, so the initial 0 of
    // tintedGeneration_ matches no built layout.
    static uint64_t generations = 0;
    cache.generation = ++generations;
  }
  return cache.layout;
}

const render::TextLayout& Text::currentLayout() const {
  const float width = rectTransform().rect().width;
  return layoutFor(wrap_ && width > 0 ? width : 0, wrapped_);
}

float Text::preferredWidth() const {
  // A cache of its own keeps this measurement from evicting the wrapped layout that drawing uses.
  return layoutFor(0, unwrapped_).width / pixelScale();
}
float Text::preferredHeight() const {
  return currentLayout().height / pixelScale();
}

int Text::missingGlyphs() const {
  return currentLayout().missingGlyphs;
}

// The top-left corner of the text block in the widget's own space.
Vec2 Text::blockOrigin(const render::TextLayout& layout, float scale) const {
  const Rect area = rectTransform().rect();
  // A wrapped block is as wide as the rectangle, so x stays at the left edge and the layout aligns
  // the lines. Unwrapped, a block 40 wide in a rectangle of 100 moves right by 30 at alignment
  // 0.5.
  const float blockWidth = (wrap_ && area.width > 0 ? area.width * scale : layout.width) / scale;
  const float x = area.x + (area.width - blockWidth) * alignmentOnAxis(alignment_, 0);
  const float height = layout.height / scale;
  // y grows upwards here, so the offset is taken from the top edge.
  const float y = area.y + area.height - (area.height - height) * alignmentOnAxis(alignment_, 1);
  return {x, y};
}

Rect Text::textBounds() const {
  const render::TextLayout& layout = currentLayout();
  const float scale = pixelScale();
  const Vec2 origin = blockOrigin(layout, scale);
  float lo = 1e9f, hi = -1e9f;
  for (const auto& piece : layout.pieces) {
    lo = std::min(lo, piece.x);
    hi = std::max(hi, piece.x + piece.run.width);
  }
  // Without pieces the inverted start values would give a huge negative width.
  if (layout.pieces.empty()) lo = hi = 0;
  return {origin.x + lo / scale, origin.y - layout.height / scale, (hi - lo) / scale, layout.height / scale};
}

std::optional<std::string> Text::linkAt(Vec2 world) const {
  const render::TextLayout& layout = currentLayout();
  const float scale = pixelScale();
  const Vec2 origin = blockOrigin(layout, scale);
  const Vec2 local = rectTransform().worldToLocal(world);
  // Layout coordinates are pixels growing downwards from the block's top-left corner, hence the
  // swapped y subtraction.
  const int link = layout.linkAt({(local.x - origin.x) * scale, (origin.y - local.y) * scale});
  if (link < 0 || link >= static_cast<int>(links().size())) return std::nullopt;
  return links()[static_cast<size_t>(link)];
}

void Text::draw(render::Painter& painter, float alpha) {
  const Color base = drawColour(alpha);
  if (base.a <= 0 || text_.empty()) return;
  const render::TextLayout& layout = currentLayout();
  const float scale = pixelScale();
  const Vec2 origin = blockOrigin(layout, scale);
  const auto& spans = parsed().spans;
  // Tinted runs are stored by piece index, so a rebuilt layout makes them meaningless.
  if (tintedGeneration_ != wrapped_.generation || tinted_.size() != layout.pieces.size()) {
    tinted_.assign(layout.pieces.size(), {});
    tintedGeneration_ = wrapped_.generation;
  }
  for (size_t index = 0; index < layout.pieces.size(); ++index) {
    const auto& piece = layout.pieces[index];
    if (!piece.run.bitmap) continue;
    const render::TextSpan& span = spans[static_cast<size_t>(piece.span)];
    Color colour = span.hasColour ? span.colour * tint : base;
    if (span.hasColour) colour.a *= alpha * color.a;
    // A bitmap with its own colours keeps them; white passes on just the opacity.
    if (piece.run.colour) colour = Color{1, 1, 1, colour.a};
    const float w = static_cast<float>(piece.run.bitmap->width()) / scale;
    const float h = static_cast<float>(piece.run.bitmap->height()) / scale;
    const Rect local{origin.x + piece.x / scale, origin.y - (piece.y + piece.run.baselineShift) / scale - h,
                     w, h};
    const render::Region region{0, 0, static_cast<float>(piece.run.bitmap->width()),
                                static_cast<float>(piece.run.bitmap->height())};
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const uint8_t r = channel(colour.r), g = channel(colour.g), b = channel(colour.b), a = channel(colour.a);
    const uint32_t packed = (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    Tinted& tinted = tinted_[index];
    // Tinting is repeated when the packed colour differs; opaque red packs to 0xFFFF0000.
    if (!tinted.bitmap || tinted.colour != packed) tinted = {packed, piece.run.bitmap->tinted(r, g, b, a)};
    if (tinted.bitmap) painter.drawBitmap(*tinted.bitmap, region, worldQuad(local), {1, 1, 1, 1});
  }
}

}  // namespace platform::ui
