#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

using Quad = std::array<ui::Vec2, 4>;  // bottom-left, top-left, top-right, bottom-right (world)

// Part of a bitmap: a rectangle of its pixels (top-left origin, y downwards).
struct Region {
  float x = 0, y = 0, width = 0, height = 0;
};

// Draws widgets on one SDL renderer. World coordinates are pixels with the origin at the bottom left;
// the painter turns them into the renderer's top-left pixels. Bitmaps become textures once and stay
// in its cache while they live; a region drawn at another size is scaled once and kept while it is
// drawn. Clipping is a stack of world rectangles.
//
// Calls between beginFrame and endFrame make a frame: they are recorded, and endFrame draws again only
// where the frame differs from the last one, over the pixels kept from it; a frame like the last draws
// nothing (redrawn() is empty) and need not be presented. A renderer that does not keep its pixels
// between frames (an accelerated one presents and loses them) gets every changed frame whole, and so
// does the first frame, a frame after a change of size or background, and one after invalidate().
// Calls outside a frame draw at once (and the next frame is drawn whole).
class Painter {
 public:
  Painter(SDL_Renderer* renderer, ui::Vec2 screenSize);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  ui::Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(ui::Vec2 size) { screenSize_ = size; }

  void beginFrame(ui::Color background);
  void endFrame();
  // The next frame is drawn whole (the renderer's pixels were lost or drawn on by others).
  void invalidate() { kept_ = false; }
  // Whether the renderer keeps its pixels from one frame to the next (software renderers do).
  bool keepsPixels() const { return keepsPixels_; }
  // The rectangles the last frame drew again.
  const std::vector<PixelRect>& redrawn() const { return redrawn_; }

  // Inside a frame: everything drawn so far is dropped and the background is the colour.
  void clear(ui::Color colour);
  void fillQuad(const Quad& quad, ui::Color colour);
  // Draws a region of a bitmap over a quad, tinted by the colour (alpha included).
  void drawBitmap(const Bitmap& bitmap, const Region& region, const Quad& quad, ui::Color tint);
  struct Vertex {
    ui::Vec2 position;  // world
    ui::Vec2 uv;        // 0..1 over the bitmap
  };
  // Triangles (three vertices each) of a bitmap, or of a flat colour when bitmap is null.
  void drawTriangles(const Bitmap* bitmap, const std::vector<Vertex>& vertices, ui::Color tint);

  void pushClip(const ui::Rect& world);
  void popClip();
  // Quads wholly outside the clip are skipped before reaching the renderer.
  bool visible(const Quad& quad) const;

  // Forgets textures whose bitmaps are gone and scaled pictures not drawn for a while.
  void trimCache();
  size_t cachedTextures() const { return textures_.size(); }

 private:
  SDL_Texture* textureOf(const Bitmap& bitmap);
  // Sets the op's texture (null when it cannot be made) and whether its picture is opaque.
  void setTexture(DrawOp& op, const Bitmap& bitmap);
  std::shared_ptr<const Bitmap> scaled(const Bitmap& bitmap, const PixelRect& source, int width, int height);
  PixelRect outputRect() const;
  PixelRect clipRect() const;
  void submit(DrawOp op, std::span<const PixelVertex> vertices = {});
  void run(const DrawOp& op, std::span<const PixelVertex> vertices, const PixelRect& area);
  void redraw(const PixelRect& area);
  // A flat colour with an alpha below one over an area, with the renderer's quick blending of copies.
  void fillSeeThrough(uint32_t colour, const PixelRect& area);

  SDL_Renderer* renderer_;
  ui::Vec2 screenSize_;
  bool keepsPixels_ = false;
  bool recording_ = false;
  bool kept_ = false;  // the renderer holds the picture of last_, drawn at keptSize_
  ui::Vec2 keptSize_;
  DrawList last_, next_;
  std::vector<PixelRect> redrawn_;
  uint64_t frame_ = 0;
  struct Scaled {
    std::shared_ptr<const Bitmap> bitmap;
    std::weak_ptr<const Bitmap> original;
    uint64_t usedAt;
  };
  std::map<std::tuple<uint64_t, int, int, int, int, int, int>, Scaled> scaled_;
  struct Cached {
    SDL_Texture* texture;
    std::weak_ptr<const Bitmap> owner;
    bool opaque;
  };
  std::unordered_map<uint64_t, Cached> textures_;
  struct Band {
    SDL_Texture* texture = nullptr;
    int width = 0;
    uint64_t usedAt = 0;
  };
  std::unordered_map<uint32_t, Band> bands_;  // by colour (RGB)
  std::vector<ui::Rect> clips_;
};

}  // namespace platform::render
