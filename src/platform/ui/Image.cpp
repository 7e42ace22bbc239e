/*
 * Draws a sprite or a flat colour into the widget's rectangle and reports the sprite's size to the
 * layout. draw() first looks up a name left by setSpriteByName, then fits the area to the sprite's
 * proportions if asked, and passes area and colour to one of three helpers. These work in local
 * coordinates with y upwards, while sprite regions count rows from the top, so vertical source
 * offsets are flipped.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprites.h"

namespace platform::ui {

// Without a sprite this is 0, not negative, so the layout takes it as a wish for zero size.
float Image::preferredWidth() const {
  return activeSprite() ? activeSprite()->width() : 0;
}
float Image::preferredHeight() const {
  return activeSprite() ? activeSprite()->height() : 0;
}

void Image::setNativeSize() {
  if (!activeSprite()) return;
  RectTransform& rect = rectTransform();
  rect.setSizeWithCurrentAnchors(0, activeSprite()->width());
  rect.setSizeWithCurrentAnchors(1, activeSprite()->height());
}

void Image::draw(render::Painter& painter, float alpha) {
  // This has to come before activeSprite() is read. The name is dropped after one lookup, so later
  // draws do not ask the store again.
  if (!pendingSprite_.empty()) {
    // A sprite set since then wins.
    if (!sprite) sprite = render::SpriteStore::shared().get(pendingSprite_);
    pendingSprite_.clear();
  }
  const Color colour = drawColour(alpha);
  if (colour.a <= 0) return;
  const render::Sprite* s = activeSprite().get();
  Rect area = rectTransform().rect();
  if (preserveAspect && s && s->width() > 0 && s->height() > 0 && area.width > 0 && area.height > 0) {
    const float spriteRatio = s->width() / s->height();
    // A square sprite in a 200 by 100 area has ratio 1 against 2, so it is drawn 100 wide and
    // moved in by 50.
    if (area.width / area.height > spriteRatio) {
      const float w = area.height * spriteRatio;
      area = {area.x + (area.width - w) / 2, area.y, w, area.height};
    } else {
      const float h = area.width / spriteRatio;
      area = {area.x, area.y + (area.height - h) / 2, area.width, h};
    }
  }
  if (type == Type::Sliced && s && s->hasBorder()) return drawSliced(painter, *s, area, colour);
  if (type == Type::Filled) return drawFilled(painter, s, area, colour);
  drawSimple(painter, s, area, colour);
}

void Image::drawSimple(render::Painter& painter, const render::Sprite* s, Rect area, Color colour) {
  if (!s || !s->bitmap) return painter.fillQuad(worldQuad(area), colour);
  painter.drawBitmap(*s->bitmap, s->region, worldQuad(area), colour);
}

void Image::drawSliced(render::Painter& painter, const render::Sprite& s, Rect area, Color colour) {
  const Affine m = rectTransform().localToWorldMatrix();
  if (m.axisAligned() && m.a != 0 && m.d > 0) {
    // Unturned (or mirrored left to right): compose the slices once at the size on screen and copy that,
    // so that no seam opens between slices.
    const render::Quad quad = worldQuad(area);
    // Each edge is rounded before subtracting, to count the whole pixels between them: 10.4 and
    // 20.6 give 21 - 10 = 11. Mirroring swaps left and right, hence the abs.
    const int w =
        std::abs(static_cast<int>(std::lround(quad[2].x)) - static_cast<int>(std::lround(quad[0].x)));
    const int h = static_cast<int>(std::lround(quad[2].y)) - static_cast<int>(std::lround(quad[0].y));
    // The colour goes into the composed bitmap, so it is drawn with white to avoid tinting twice.
    // A null result falls through to the separate cells.
    if (auto composed = render::composeSliced(s, w, h, std::abs(m.a), colour)) {
      return painter.drawBitmap(*composed, {0, 0, static_cast<float>(w), static_cast<float>(h)}, quad,
                                {1, 1, 1, 1});
    }
  }
  // Borders shrink together when the rectangle is smaller than both borders.
  const float scaleX = std::min(1.0f, area.width / std::max(0.001f, s.borderLeft + s.borderRight));
  // Borders of 20 and 20 in a height of 30 scale by 0.75 to 15 each, leaving an empty middle row
  // that the loop skips. The 0.001 avoids dividing by zero without borders.
  const float scaleY = std::min(1.0f, area.height / std::max(0.001f, s.borderBottom + s.borderTop));
  const float l = s.borderLeft * scaleX, r = s.borderRight * scaleX;
  const float b = s.borderBottom * scaleY, t = s.borderTop * scaleY;
  const float xs[4] = {area.x, area.x + l, area.x + area.width - r, area.x + area.width};
  const float ys[4] = {area.y, area.y + b, area.y + area.height - t, area.y + area.height};
  // Source columns and rows in bitmap pixels (rows from the top).
  const render::Region& g = s.region;
  const float us[4] = {g.x, g.x + s.borderLeft, g.x + g.width - s.borderRight, g.x + g.width};
  // Runs from the bottom up to match ys, so vs[row + 1] is the upper edge of a source cell.
  const float vs[4] = {g.y + g.height, g.y + g.height - s.borderBottom, g.y + s.borderTop, g.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      const render::Region source{us[column], vs[row + 1], us[column + 1] - us[column],
                                  vs[row] - vs[row + 1]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      painter.drawBitmap(*s.bitmap, source, worldQuad(cell), colour);
    }
  }
}

void Image::drawFilled(render::Painter& painter, const render::Sprite* s, Rect area, Color colour) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  render::Region source = s ? s->region : render::Region{};
  if (fillMethod != FillMethod::Radial360) {
    Rect part = area;
    if (fillMethod == FillMethod::Horizontal) {
      // Area and source are cut by the same fraction, so the picture is uncovered, not squeezed:
      // at 0.25, widths of 200 and 80 become 50 and 20.
      part.width = area.width * amount;
      if (fillOrigin == 1) part.x = area.x + area.width - part.width;
      const float cut = source.width * amount;
      if (fillOrigin == 1) source.x += source.width - cut;
      source.width = cut;
    } else {
      part.height = area.height * amount;
      if (fillOrigin == 1) part.y = area.y + area.height - part.height;
      const float cut = source.height * amount;
      // Opposite test to the rectangle's: filling from the bottom keeps the last bitmap rows.
      if (fillOrigin != 1) source.y += source.height - cut;
      source.height = cut;
    }
    if (!s || !s->bitmap) return painter.fillQuad(worldQuad(part), colour);
    return painter.drawBitmap(*s->bitmap, source, worldQuad(part), colour);
  }
  // A fan of thin triangles from the centre, clockwise from the top.
  const Affine m = rectTransform().localToWorldMatrix();
  const Vec2 centre = area.center();
  const float bw = s && s->bitmap ? static_cast<float>(s->bitmap->width()) : 1;
  const float bh = s && s->bitmap ? static_cast<float>(s->bitmap->height()) : 1;
  auto vertexAt = [&](Vec2 local) {
    const float fx = area.width > 0 ? (local.x - area.x) / area.width : 0;
    const float fy = area.height > 0 ? (local.y - area.y) / area.height : 0;
    const Vec2 uv{(source.x + fx * source.width) / bw, (source.y + (1 - fy) * source.height) / bh};
    return render::Painter::Vertex{m.apply(local), uv};
  };
  // Turn 0 points up and 0.25 right. The ray stops at whichever edge it meets first; 1e9 rules out
  // edges it runs almost parallel to.
  auto edgePoint = [&](float turn) {
    const float angle = turn * 2 * 3.14159265f;
    Vec2 dir{std::sin(angle), std::cos(angle)};
    const float sx = std::fabs(dir.x) > 1e-6f ? (area.width / 2) / std::fabs(dir.x) : 1e9f;
    const float sy = std::fabs(dir.y) > 1e-6f ? (area.height / 2) / std::fabs(dir.y) : 1e9f;
    return centre + dir * std::min(sx, sy);
  };
  // Keeps each slice within 1/64 of a turn: an amount of 0.5 gives 32 steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64)));
  std::vector<render::Painter::Vertex> vertices;
  for (int i = 0; i < steps; ++i) {
    const float a0 = amount * static_cast<float>(i) / static_cast<float>(steps);
    const float a1 = amount * static_cast<float>(i + 1) / static_cast<float>(steps);
    vertices.push_back(vertexAt(centre));
    vertices.push_back(vertexAt(edgePoint(a0)));
    vertices.push_back(vertexAt(edgePoint(a1)));
  }
  painter.drawTriangles(s && s->bitmap ? s->bitmap.get() : nullptr, vertices, colour);
}

}  // namespace platform::ui
