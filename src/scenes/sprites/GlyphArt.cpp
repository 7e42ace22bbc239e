#include "scenes/sprites/GlyphArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::sprites {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// The glyph moved into a larger mask with a margin on every side.
Mask padded(const Mask& glyph, int margin) {
  Mask out(glyph.width() + 2 * margin, glyph.height() + 2 * margin);
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x) out(x + margin, y + margin) = glyph.at(x, y);
  return out;
}

struct Rows {
  int top = 0, bottom = 0;
  float at(int y) const {
    return bottom > top ? std::clamp(float(y - top) / float(bottom - top), 0.f, 1.f) : 0;
  }
};
Rows inkRows(const Mask& mask) {
  Rows rows{mask.height(), 0};
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (mask.at(x, y) > 0.5f) {
        rows.top = std::min(rows.top, y);
        rows.bottom = std::max(rows.bottom, y);
      }
  return rows;
}

// Slope of a height field at a pixel (central differences).
struct Slope {
  float x, y;
};
Slope slopeAt(const Mask& height, int x, int y) {
  return {(height.at(x + 1, y) - height.at(x - 1, y)) / 2, (height.at(x, y + 1) - height.at(x, y - 1)) / 2};
}

// The shadow a raised glyph throws on the board below it.
void dropShadow(Canvas& canvas, const Mask& body, int offset) {
  canvas.fill(body.blurred(3).shifted(0, offset), kBlack, 0.38f);
}

constexpr int kShadowOffset = 5;

struct Layers {
  Mask fill;
  Canvas canvas;
};
// The glyph with room around it, its outline painted and, for a raised glyph, a drop shadow below that.
Layers outlined(const Mask& glyph, float outlineWidth, Color outline, bool raised) {
  const int margin = kGlyphMargin;
  Layers layers{padded(glyph, margin), Canvas(glyph.width() + 2 * margin, glyph.height() + 2 * margin)};
  const Mask body = layers.fill.dilated(outlineWidth);
  if (raised) dropShadow(layers.canvas, body, kShadowOffset);
  layers.canvas.fill(body, outline);
  return layers;
}

// Paints the fill in a colour chosen per pixel.
template <typename Shader>
void paintFill(Layers& layers, Shader colourAt) {
  for (int y = 0; y < layers.canvas.height(); ++y) {
    for (int x = 0; x < layers.canvas.width(); ++x) {
      const float cover = layers.fill.at(x, y);
      if (cover > 0) layers.canvas.blend(x, y, colourAt(x, y), cover);
    }
  }
}

}  // namespace

std::shared_ptr<platform::render::Bitmap> flatGlyph(const Mask& glyph, const FlatStyle& style) {
  Layers layers = outlined(glyph, style.outlineWidth, style.outline, false);
  layers.canvas.fill(layers.fill, style.fill);
  return layers.canvas.toBitmap();
}

std::shared_ptr<platform::render::Bitmap> reliefGlyph(const Mask& glyph, const ReliefStyle& style) {
  Layers layers = outlined(glyph, style.outlineWidth, style.outline, true);
  const Mask height = layers.fill.blurred(2);
  const Rows rows = inkRows(layers.fill);
  // Light from above and a little from the left, towards the viewer.
  const float lx = -0.35f, ly = -0.94f;
  paintFill(layers, [&](int x, int y) {
    const Color c = mix(style.top, style.bottom, rows.at(y));
    const Slope s = slopeAt(height, x, y);
    // The surface faces against the slope; its light is the facing's product with the light.
    const float shade = std::clamp(-(s.x * lx + s.y * ly) * 5.0f, -1.0f, 1.0f);
    return shade > 0 ? mix(c, kWhite, shade * 0.75f) : mix(c, kBlack, -shade * 0.4f);
  });
  return layers.canvas.toBitmap();
}

std::shared_ptr<platform::render::Bitmap> gemGlyph(const Mask& glyph, const GemStyle& style) {
  Layers layers = outlined(glyph, style.outlineWidth, style.outline, true);
  const Mask& fill = layers.fill;
  // A wide blur gives slopes that follow the outline far inside: the facets are bands of one slope
  // direction and one steepness.
  const Mask height = fill.blurred(5);
  const Rows rows = inkRows(fill);
  constexpr int kSectors = 8;
  constexpr float pi = std::numbers::pi_v<float>;
  const float lx = -0.45f, ly = -0.89f;
  paintFill(layers, [&](int x, int y) {
    const Slope s = slopeAt(height, x, y);
    const float steep = std::sqrt(s.x * s.x + s.y * s.y);
    float light = 0.8f - 0.25f * rows.at(y);  // the table, the flat top face
    if (steep >= 0.006f) {
      const float angle = std::atan2(-s.y, -s.x);
      const int sector = static_cast<int>(std::floor((angle + pi) / (2 * pi) * kSectors)) % kSectors;
      const float facet = (static_cast<float>(sector) + 0.5f) / kSectors * 2 * pi - pi;
      // Three rings of facets, steeper towards the edge.
      const int band = steep < 0.02f ? 0 : steep < 0.045f ? 1 : 2;
      const float tilt = 0.35f + 0.3f * static_cast<float>(band);
      light = 0.5f + 0.55f * tilt * (std::cos(facet) * lx + std::sin(facet) * ly) - 0.15f * rows.at(y);
      light += ((sector + band) % 2 == 0 ? 0.1f : -0.1f);
    }
    light = std::clamp(light, 0.0f, 1.0f);
    return light < 0.5f ? mix(style.deep, style.body, light * 2)
                        : mix(style.body, style.light, light * 2 - 1);
  });
  // Two glints on the upper left, where a cut stone catches the light.
  const int cx = fill.width() * 2 / 5, cy = rows.top + (rows.bottom - rows.top) / 4;
  for (const auto& [gx, gy, size] : {std::tuple{cx, cy, 9.0f}, std::tuple{cx + 14, cy + 18, 5.0f}}) {
    for (int y = gy - int(size); y <= gy + int(size); ++y) {
      for (int x = gx - int(size); x <= gx + int(size); ++x) {
        const float dx = std::fabs(float(x - gx)), dy = std::fabs(float(y - gy));
        // A four-pointed star: thin along the axes, fading with the distance.
        const float ray = std::max(std::clamp(1 - dx / size, 0.f, 1.f) * std::clamp(1.2f - dy, 0.f, 1.f),
                                   std::clamp(1 - dy / size, 0.f, 1.f) * std::clamp(1.2f - dx, 0.f, 1.f));
        const float core = std::clamp(1.5f - std::sqrt(dx * dx + dy * dy) / 1.5f, 0.f, 1.f);
        layers.canvas.blend(x, y, kWhite, std::max(ray, core) * fill.at(x, y));
      }
    }
  }
  return layers.canvas.toBitmap();
}

std::shared_ptr<platform::render::Bitmap> twoToneGlyph(const Mask& glyph, const TwoToneStyle& style) {
  Layers layers = outlined(glyph, style.outlineWidth, style.outline, false);
  const float middle = static_cast<float>(layers.fill.width()) / 2;
  paintFill(layers, [&](int x, int) {
    // The split is smoothed over one pixel like any other edge.
    return mix(style.left, style.right, std::clamp(static_cast<float>(x) + 0.5f - middle, 0.0f, 1.0f));
  });
  return layers.canvas.toBitmap();
}

}  // namespace scenes::sprites
