#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Texture;

namespace platform::render {

class Bitmap;

// A rectangle of renderer pixels (top-left origin, y downwards).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int64_t area() const { return empty() ? 0 : int64_t{width} * height; }
  bool intersects(const PixelRect& o) const { return !intersected(o).empty(); }
  PixelRect intersected(const PixelRect& o) const;
  // The smallest rectangle holding both.
  PixelRect united(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// A corner of a triangle in renderer pixels, with its place on the picture (0..1).
struct PixelVertex {
  float x = 0, y = 0, u = 0, v = 0;
  bool operator==(const PixelVertex&) const = default;
};

// One drawing call in the renderer's terms. Pictures are always copied pixel for pixel (scaling is done
// before), so that drawing a call clipped to any rectangle gives exactly the pixels of drawing it whole.
struct DrawOp {
  enum class Kind : uint8_t { Fill, Copy, Triangles };
  Kind kind = Kind::Fill;
  uint32_t colour = 0;  // ARGB: the fill colour, or what a picture's pixels are multiplied by
  uint64_t bitmap = 0;  // the id of the picture, 0 for a flat colour
  PixelRect source;     // Copy: the picture's pixels, as large as target
  PixelRect target;     // Fill, Copy: where it draws
  PixelRect clip;       // it draws only inside
  uint32_t firstVertex = 0, vertexCount = 0;  // Triangles: a range of the list's vertices
  bool opaque = false;                        // Copy: every pixel of the picture is opaque
  // Set by the list: the pixels it can change, and a digest of everything above.
  PixelRect bounds;
  uint64_t digest = 0;
  // What drawing it needs, kept alive while the list holds the call.
  SDL_Texture* texture = nullptr;
  std::shared_ptr<const Bitmap> keep;
};

// The calls of one frame in drawing order over a background colour, on a screen of a size. Comparing
// two lists tells where their pictures can differ.
class DrawList {
 public:
  void reset(uint32_t background, PixelRect screen);
  // Calls that can change no pixel are dropped.
  void add(DrawOp op, std::span<const PixelVertex> vertices = {});

  uint32_t background() const { return background_; }
  const PixelRect& screen() const { return screen_; }
  const std::vector<DrawOp>& ops() const { return ops_; }
  std::span<const PixelVertex> verticesOf(const DrawOp& op) const {
    return std::span(vertices_).subspan(op.firstVertex, op.vertexCount);
  }
  // Rectangles outside which this list draws the same pixels as the other (same screen and background):
  // the bounds of every call that the other list has not at the same place in the order.
  std::vector<PixelRect> changesSince(const DrawList& before) const;

 private:
  bool same(const DrawOp& a, const DrawList& other, const DrawOp& b) const;

  uint32_t background_ = 0;
  PixelRect screen_;
  std::vector<DrawOp> ops_;
  std::vector<PixelVertex> vertices_;
};

// Few rectangles covering every given one (clipped to the screen): overlapping or touching ones are
// joined, at most a handful are kept, and the whole screen when they would cover most of it.
std::vector<PixelRect> coalesce(const std::vector<PixelRect>& rects, const PixelRect& screen);

}  // namespace platform::render
