#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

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
// in its cache while they live. Clipping is a stack of world rectangles.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, ui::Vec2 screenSize);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  ui::Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(ui::Vec2 size) { screenSize_ = size; }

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

  // Forgets textures whose bitmaps are gone.
  void trimCache();
  size_t cachedTextures() const { return textures_.size(); }

 private:
  SDL_Texture* textureOf(const Bitmap& bitmap);
  void applyClip();

  SDL_Renderer* renderer_;
  ui::Vec2 screenSize_;
  struct Cached {
    SDL_Texture* texture;
    std::weak_ptr<const Bitmap> owner;
  };
  std::unordered_map<uint64_t, Cached> textures_;
  std::vector<ui::Rect> clips_;
};

}  // namespace platform::render
