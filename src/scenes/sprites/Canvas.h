#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

// Pixel tools of the game's sprite makers: pictures are drawn once, in floats, then turned into bitmaps.
namespace scenes::sprites {

using platform::ui::Color;

// One float per pixel (coverage, height, ...), 0 outside.
class Mask {
 public:
  Mask(int width, int height) : width_(width), height_(height), values_(size_t(width) * size_t(height), 0) {}
  // The alpha of a bitmap, inside a transparent margin of pad pixels.
  static Mask alphaOf(const platform::render::Bitmap& bitmap, int pad);

  int width() const { return width_; }
  int height() const { return height_; }
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0
                                                         : values_[size_t(y) * size_t(width_) + size_t(x)];
  }
  float& operator()(int x, int y) { return values_[size_t(y) * size_t(width_) + size_t(x)]; }
  // Three box blurs of the radius: close to a gaussian.
  Mask blurred(int radius) const;
  // Grown by radius pixels, edges smoothed: the ring an outline paints.
  Mask dilated(float radius) const;
  // Moved by (dx, dy) pixels.
  Mask shifted(int dx, int dy) const;

 private:
  int width_, height_;
  std::vector<float> values_;
};

// A picture being drawn: straight (not premultiplied) colours.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {
    for (Color& c : pixels_) c = {0, 0, 0, 0};
  }
  int width() const { return width_; }
  int height() const { return height_; }
  const Color& at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
  // Lays a colour over a pixel, covering it by coverage (the colour's own alpha included).
  void blend(int x, int y, Color colour, float coverage);
  // Lays one colour over every pixel by the mask's coverage times opacity.
  void fill(const Mask& mask, Color colour, float opacity = 1);
  std::shared_ptr<platform::render::Bitmap> toBitmap() const;

 private:
  int width_, height_;
  std::vector<Color> pixels_;
};

Color mix(Color a, Color b, float t);
// Smooth value noise in 0..1, one lattice step per unit; fbm adds octaves of halving weight.
float noise(float x, float y, uint32_t seed);
float fbm(float x, float y, int octaves, uint32_t seed);
// Coverage of a pixel whose centre lies at a signed distance from a shape's edge (negative inside).
float coverage(float distance);

}  // namespace scenes::sprites
