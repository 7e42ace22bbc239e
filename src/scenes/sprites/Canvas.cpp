/*
 * Computes pictures in floats and converts them to 8-bit pixels only at the end. Masks are derived
 * from one another, each step returning a new one, and Canvas::fill paints a mask through blend,
 * which also serves makers that colour pixel by pixel. The noise functions depend on position and
 * seed alone, so a picture comes out the same each time it is drawn.
 */
#include "scenes/sprites/Canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace scenes::sprites {
namespace {

// One box blur along rows (horizontal) or columns, by a running sum.
Mask boxBlur(const Mask& in, int radius, bool horizontal) {
  Mask out(in.width(), in.height());
  const int lines = horizontal ? in.height() : in.width();
  const int length = horizontal ? in.width() : in.height();
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    auto value = [&](int i) { return horizontal ? in.at(i, line) : in.at(line, i); };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += value(i);
    for (int i = 0; i < length; ++i) {
      (horizontal ? out(i, line) : out(line, i)) = sum * scale;
      // Slides the window by one pixel, so the cost doesn't grow with the radius. With radius 1
      // the sum at i covers i-1 to i+1; adding i+2 and dropping i-1 gives the sum for i+1. Pixels
      // outside count as 0, which fades the blur towards the borders.
      sum += value(i + radius + 1) - value(i - radius);
    }
  }
  return out;
}

// Unsigned arithmetic wraps, so negative lattice coordinates are valid input too.
uint32_t hash(int x, int y, uint32_t seed) {
  uint32_t h =
      static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

}  // namespace

// Alpha is the top byte of a pixel. The margin leaves room for a later blur or outline: a 10 x 10
// bitmap with pad 4 gives an 18 x 18 mask with the picture starting at (4, 4).
Mask Mask::alphaOf(const platform::render::Bitmap& bitmap, int pad) {
  Mask mask(bitmap.width() + 2 * pad, bitmap.height() + 2 * pad);
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x)
      mask(x + pad, y + pad) = static_cast<float>(bitmap.pixel(x, y) >> 24) / 255.0f;
  return mask;
}

// The three passes together spread a value up to 3 x radius pixels each way, so a smaller margin
// cuts the blur off.
Mask Mask::blurred(int radius) const {
  if (radius <= 0) return *this;
  Mask out = *this;
  for (int pass = 0; pass < 3; ++pass) out = boxBlur(boxBlur(out, radius, true), radius, false);
  return out;
}

// Each pixel takes the strongest value around it, weighted by distance. With radius 2 a neighbour
// counts fully up to 1.5 pixels away, half at 2 and not at all from 2.5. The search area grows
// with the square of the radius.
Mask Mask::dilated(float radius) const {
  Mask out(width_, height_);
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float best = at(x, y);
      for (int dy = -reach; dy <= reach && best < 1; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const float v = at(x + dx, y + dy);
          // The weight is at most 1, so a value no higher than the best can't raise it.
          if (v <= best) continue;
          const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          best = std::max(best, v * std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
        }
      }
      out(x, y) = best;
    }
  }
  return out;
}

Mask Mask::shifted(int dx, int dy) const {
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out(x, y) = at(x - dx, y - dy);
  return out;
}

// Weights both colours by their share of the resulting alpha, as they are not premultiplied.
// Half-covering white over opaque black gives sa 0.5, keep 0.5 and a 1, an opaque mid grey; over
// an empty pixel the colour stays unchanged. Points outside are ignored.
void Canvas::blend(int x, int y, Color colour, float cover) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = std::clamp(colour.a * cover, 0.0f, 1.0f);
  // Also keeps the division below from meeting an alpha of zero.
  if (sa <= 0) return;
  Color& d = pixels_[size_t(y) * size_t(width_) + size_t(x)];
  const float keep = d.a * (1 - sa);
  const float a = sa + keep;
  d = {(colour.r * sa + d.r * keep) / a, (colour.g * sa + d.g * keep) / a, (colour.b * sa + d.b * keep) / a,
       a};
}

void Canvas::fill(const Mask& mask, Color colour, float opacity) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) blend(x, y, colour, mask.at(x, y) * opacity);
}

std::shared_ptr<platform::render::Bitmap> Canvas::toBitmap() const {
  auto bitmap = platform::render::Bitmap::create(width_, height_);
  if (!bitmap) return nullptr;
  SDL_Surface* surface = bitmap->surface();
  auto channel = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (int y = 0; y < height_; ++y) {
    // Rows lie pitch bytes apart, which can be more than width x 4.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Color& c = at(x, y);
      const uint32_t value = (channel(c.a) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
      std::memcpy(row + static_cast<ptrdiff_t>(x) * 4, &value, 4);
    }
  }
  return bitmap;
}

Color mix(Color a, Color b, float t) {
  using platform::ui::lerp;
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Blends the hashed values of the four surrounding lattice points. Flooring, unlike a plain cast,
// keeps cells continuous below zero: -0.5 lies halfway through cell -1.
float noise(float x, float y, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  auto corner = [&](int dx, int dy) {
    return static_cast<float>(hash(ix + dx, iy + dy, seed) & 0xFFFF) / 65535.0f;
  };
  auto smooth = [](float t) { return t * t * (3 - 2 * t); };
  const float tx = smooth(x - fx), ty = smooth(y - fy);
  using platform::ui::lerp;
  return lerp(lerp(corner(0, 0), corner(1, 0), tx), lerp(corner(0, 1), corner(1, 1), tx), ty);
}

// Dividing by the total weight keeps the result in 0..1: three octaves weigh 0.5 + 0.25 + 0.125 =
// 0.875. At least one octave is required, or the total is zero.
float fbm(float x, float y, int octaves, uint32_t seed) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * noise(x, y, seed + static_cast<uint32_t>(i) * 101u);
    total += weight;
    x *= 2.03f;
    y *= 2.03f;
    weight *= 0.5f;
  }
  return sum / total;
}

// A ramp one pixel wide: -0.5 gives 1, the edge itself 0.5, and 0.5 gives 0.
float coverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace scenes::sprites
