/*
 * Turns drawing in world coordinates into DrawOps in top-left pixels and plays them on an SDL
 * renderer. Inside a frame submit() records each op in next_; endFrame() compares that list with
 * last_ and has redraw() replay the ops that touch each changed area. Outside a frame submit()
 * runs the op at once and marks the kept picture as lost. Textures, scaled pictures and flat
 * colour bands are cached; the last two are aged by frame_, which endFrame() advances, and
 * trimCache() drops stale entries. The renderer must outlive the painter, whose destructor
 * destroys the textures.
 */
#include "platform/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

// Frames a scaled picture stays cached after it was last drawn, and the most memory the cache keeps
// beyond what the last frame drew (an animated scale makes a new size each frame).
constexpr uint64_t kScaledKeptFrames = 120;
// A scaled picture counts as width times height times 4 bytes: at 1920 by 1080 that is 8294400, so
// eight fit in the 67108864 allowed.
constexpr int64_t kScaledBudgetBytes = int64_t{64} << 20;
// Rows of the flat pictures that see-through fills are drawn with.
constexpr int kBandRows = 32;

Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

uint32_t argb(ui::Color c) {
  return (uint32_t{channel(c.a)} << 24) | (uint32_t{channel(c.r)} << 16) | (uint32_t{channel(c.g)} << 8) |
         channel(c.b);
}

SDL_Color toSdl(uint32_t argb) {
  return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
          static_cast<Uint8>(argb >> 24)};
}

SDL_Rect toSdl(const PixelRect& r) {
  return {r.x, r.y, r.width, r.height};
}

// Reads pixels as 32-bit values with alpha in the top byte, and steps rows by the pitch since they
// may be padded. A fully opaque picture is scanned to the end, so textureOf() stores the answer
// with the texture.
bool opaque(const Bitmap& bitmap) {
  const SDL_Surface* surface = bitmap.surface();
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                        static_cast<ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// Relies on the corner order of Quad. The comparison is exact, so a slight turn sends a quad down
// the triangle path; one turned by 180 degrees still passes, and the callers deal with its swapped
// corners.
bool axisAligned(const Quad& q) {
  return q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, ui::Vec2 screenSize) : renderer_(renderer), screenSize_(screenSize) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Painter::~Painter() {
  for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
  for (auto& [rgb, band] : bands_)
    if (band.texture) SDL_DestroyTexture(band.texture);
}

PixelRect Painter::outputRect() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {0, 0, w, h};
}

PixelRect Painter::clipRect() const {
  if (clips_.empty()) return outputRect();
  const ui::Rect& r = clips_.back();
  // World y grows upwards, so the top edge is the screen height less y and height: on a screen 600
  // high, a clip at y 100 and 50 high starts at row 450.
  return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(screenSize_.y - r.y - r.height)),
          static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
}

void Painter::beginFrame(ui::Color background) {
  recording_ = true;
  clips_.clear();
  clear(background);
}

void Painter::clear(ui::Color colour) {
  if (recording_) {
    next_.reset(argb(colour), outputRect());
    return;
  }
  const SDL_Color c = toSdl(argb(colour));
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  kept_ = false;
}

void Painter::endFrame() {
  if (!recording_) return;
  recording_ = false;
  // A comparison with last_ means something only while its pixels are still there, at the same
  // size and over the same background; otherwise the whole screen is drawn.
  const bool sameScreen = kept_ && screenSize_ == keptSize_ && next_.screen() == last_.screen() &&
                          next_.background() == last_.background();
  std::vector<PixelRect> changes = sameScreen ? next_.changesSince(last_) : std::vector<PixelRect>{};
  // A renderer that loses its pixels draws every changed frame whole, and an unchanged one not at all:
  // what it showed last is still on screen as long as nothing is presented.
  const bool whole = !sameScreen || (!keepsPixels_ && !changes.empty());
  redrawn_ = whole ? std::vector<PixelRect>{next_.screen()} : coalesce(std::move(changes), next_.screen());
  for (const PixelRect& area : redrawn_) redraw(area);
  std::swap(last_, next_);
  next_.reset(0, {});
  kept_ = true;
  keptSize_ = screenSize_;
  // Advances after the drawing, so what this frame used is stamped frame_ - 1 when trimCache()
  // looks afterwards.
  ++frame_;
}

void Painter::redraw(const PixelRect& area) {
  // The background replaces what was there, as a clear does.
  const SDL_Color c = toSdl(next_.background());
  const SDL_Rect rect = toSdl(area);
  SDL_RenderSetClipRect(renderer_, &rect);
  const auto& ops = next_.ops();
  const auto first =
      std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.bounds.intersects(area); });
  // An opaque picture over the whole area (a backdrop) hides the background: no need to fill it first.
  const bool hidden = first != ops.end() && first->kind == DrawOp::Kind::Copy && first->opaque &&
                      (first->colour >> 24) == 0xFF && first->bounds.intersected(area) == area;
  // Written without blending, so a see-through background does not mix with the old pixels;
  // blending is then turned back on for the ops that follow.
  if (!hidden) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // Ops replay in recorded order, as later ones lie on top; run() clips each to the area, so
  // pixels outside it stay.
  for (auto it = first; it != ops.end(); ++it) {
    if (it->bounds.intersects(area)) run(*it, next_.verticesOf(*it), area);
  }
}

void Painter::submit(DrawOp op, std::span<const PixelVertex> vertices) {
  // The clip is fixed at submission, so later pushes and pops do not alter a recorded op.
  op.clip = clipRect();
  if (recording_) return next_.add(std::move(op), vertices);
  kept_ = false;
  run(op, vertices, outputRect());
}

void Painter::run(const DrawOp& op, std::span<const PixelVertex> vertices, const PixelRect& area) {
  const SDL_Rect clip = toSdl(op.clip.intersected(area));
  SDL_RenderSetClipRect(renderer_, &clip);
  const SDL_Color c = toSdl(op.colour);
  switch (op.kind) {
    case DrawOp::Kind::Fill: {
      if (c.a < 255) {
        fillSeeThrough(op.colour, op.target.intersected(op.clip.intersected(area)));
        break;
      }
      const SDL_Rect target = toSdl(op.target);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer_, &target);
      break;
    }
    case DrawOp::Kind::Copy: {
      const SDL_Rect source = toSdl(op.source), target = toSdl(op.target);
      // Colour and alpha modulation stay on a texture, and one texture may serve several ops, so
      // both are set each time.
      SDL_SetTextureColorMod(op.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(op.texture, c.a);
      // Blending an opaque picture changes nothing but costs a multiplication a pixel.
      SDL_SetTextureBlendMode(op.texture, op.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, op.texture, &source, &target);
      break;
    }
    case DrawOp::Kind::Triangles: {
      if (op.texture) {
        // The tint travels in the vertices here; a modulation left by an earlier copy would tint
        // the triangles a second time.
        SDL_SetTextureColorMod(op.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(op.texture, 255);
        SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
      }
      std::vector<SDL_Vertex> out;
      out.reserve(vertices.size());
      for (const PixelVertex& v : vertices) out.push_back({{v.x, v.y}, c, {v.u, v.v}});
      SDL_RenderGeometry(renderer_, op.texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
      break;
    }
  }
}

void Painter::fillSeeThrough(uint32_t colour, const PixelRect& area) {
  // The software renderer blends a flat colour pixel by pixel with divisions, several times slower
  // than a copy of an opaque picture at a constant alpha; a see-through overlay over most of the
  // screen, fading every frame, would cost milliseconds. The area is covered by bands of such a picture.
  if (area.empty()) return;
  // Keyed without alpha, so a fading overlay keeps one band: 0x80102030 uses the band of 0x102030
  // at alpha 128.
  const uint32_t rgb = colour & 0xFFFFFFu;
  Band& band = bands_[rgb];
  band.usedAt = frame_;
  if (!band.texture || band.width < area.width) {
    if (band.texture) SDL_DestroyTexture(band.texture);
    // At least as wide as the output, so areas of varying width share the band without remaking
    // it.
    band.width = std::max(area.width, outputRect().width);
    band.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, band.width, kBandRows);
    if (!band.texture) return;
    const std::vector<uint32_t> pixels(static_cast<size_t>(band.width) * kBandRows, 0xFF000000u | rgb);
    SDL_UpdateTexture(band.texture, nullptr, pixels.data(), band.width * 4);
    SDL_SetTextureBlendMode(band.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureAlphaMod(band.texture, static_cast<Uint8>(colour >> 24));
  // An area 70 rows high takes strips of 32, 32 and 6; source and target sizes match, so nothing
  // is stretched.
  for (int y = area.y; y < area.y + area.height; y += kBandRows) {
    const int rows = std::min(kBandRows, area.y + area.height - y);
    const SDL_Rect source{0, 0, area.width, rows}, target{area.x, y, area.width, rows};
    SDL_RenderCopy(renderer_, band.texture, &source, &target);
  }
}

SDL_Texture* Painter::textureOf(const Bitmap& bitmap) {
  if (auto it = textures_.find(bitmap.id()); it != textures_.end()) return it->second.texture;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, bitmap.surface());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // A failed texture is stored as null and not tried again while the entry lasts. The weak
  // reference lets trimCache() see when the bitmap is gone; a bitmap not held by a shared_ptr
  // counts as gone at once.
  textures_[bitmap.id()] = {texture, bitmap.weak_from_this(), opaque(bitmap)};
  return texture;
}

void Painter::setTexture(DrawOp& op, const Bitmap& bitmap) {
  op.texture = textureOf(bitmap);
  op.opaque = op.texture && textures_.at(bitmap.id()).opaque;
}

std::shared_ptr<const Bitmap> Painter::scaled(const Bitmap& bitmap, const PixelRect& source, int width,
                                              int height) {
  const auto key = std::tuple{bitmap.id(), source.x, source.y, source.width, source.height, width, height};
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    // A hit renews the stamp, so a picture recorded in each frame does not age, even when nothing
    // is redrawn.
    it->second.usedAt = frame_;
    return it->second.bitmap;
  }
  // Linear filtering, as the renderer itself scales a blended copy: stretched first, then blended.
  std::shared_ptr<Bitmap> out = Bitmap::create(width, height);
  const SDL_Rect from = toSdl(source);
  if (!out || SDL_SoftStretchLinear(bitmap.surface(), &from, out->surface(), nullptr) != 0) return nullptr;
  scaled_[key] = {out, bitmap.weak_from_this(), frame_};
  return out;
}

// Scaled pictures go before textures, since dropping one can end its bitmap's life, and the last
// loop then frees its texture in the same pass. A bitmap still held by a recorded op keeps its
// texture.
void Painter::trimCache() {
  auto bytesOf = [](const Scaled& s) { return int64_t{s.bitmap->width()} * s.bitmap->height() * 4; };
  int64_t bytes = 0;
  std::vector<decltype(scaled_)::iterator> kept;
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    // Adding to the stamp avoids an unsigned subtraction below zero. A picture last used in frame
    // 10 is dropped once frame_ is 131.
    if (it->second.original.expired() || it->second.usedAt + kScaledKeptFrames < frame_) {
      it = scaled_.erase(it);
    } else {
      bytes += bytesOf(it->second);
      kept.push_back(it++);
    }
  }
  if (bytes > kScaledBudgetBytes) {
    // Oldest first, until the total fits. Erasing from a map leaves the other iterators in kept
    // valid.
    std::sort(kept.begin(), kept.end(), [](auto a, auto b) { return a->second.usedAt < b->second.usedAt; });
    for (auto it : kept) {
      // What the last frame drew stays, whatever it weighs.
      if (bytes <= kScaledBudgetBytes || it->second.usedAt + 1 >= frame_) break;
      bytes -= bytesOf(it->second);
      scaled_.erase(it);
    }
  }
  for (auto it = bands_.begin(); it != bands_.end();) {
    if (it->second.usedAt + kScaledKeptFrames < frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = bands_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Tests the quad's bounding box in world coordinates, so a turned quad may pass while lying
// outside; the clip set in run() still cuts it. The strict comparisons drop a quad that merely
// touches an edge.
bool Painter::visible(const Quad& quad) const {
  float lx = quad[0].x, hx = quad[0].x, ly = quad[0].y, hy = quad[0].y;
  for (const ui::Vec2& p : quad) {
    lx = std::min(lx, p.x);
    hx = std::max(hx, p.x);
    ly = std::min(ly, p.y);
    hy = std::max(hy, p.y);
  }
  ui::Rect area{0, 0, screenSize_.x, screenSize_.y};
  if (!clips_.empty()) area = clips_.back();
  return hx > area.x && lx < area.x + area.width && hy > area.y && ly < area.y + area.height;
}

void Painter::fillQuad(const Quad& quad, ui::Color colour) {
  if (colour.a <= 0 || !visible(quad)) return;
  if (axisAligned(quad)) {
    // Edges are rounded rather than sizes, so quads sharing an edge meet: 10.4 to 20.6 becomes 10
    // to 21, 11 pixels wide. Minimum and maximum allow for swapped corners.
    const int left = static_cast<int>(std::lround(std::min(quad[0].x, quad[2].x)));
    const int right = static_cast<int>(std::lround(std::max(quad[0].x, quad[2].x)));
    const int top = static_cast<int>(std::lround(screenSize_.y - std::max(quad[0].y, quad[2].y)));
    const int bottom = static_cast<int>(std::lround(screenSize_.y - std::min(quad[0].y, quad[2].y)));
    if (right <= left || bottom <= top) return;
    DrawOp op;
    op.colour = argb(colour);
    op.target = {left, top, right - left, bottom - top};
    return submit(std::move(op));
  }
  // A quad that is not axis-aligned is split along the diagonal from corner 0 to corner 2; the
  // texture coordinates are unused without a bitmap.
  drawTriangles(nullptr,
                {{quad[0], {}}, {quad[1], {}}, {quad[2], {}}, {quad[0], {}}, {quad[2], {}}, {quad[3], {}}},
                colour);
}

void Painter::drawBitmap(const Bitmap& bitmap, const Region& region, const Quad& quad, ui::Color tint) {
  if (tint.a <= 0 || region.width <= 0 || region.height <= 0 || !visible(quad)) return;
  const float w = static_cast<float>(bitmap.width()), h = static_cast<float>(bitmap.height());
  // Quads turned by a multiple of 90 degrees are not axis-aligned in this sense; they go as triangles.
  if (axisAligned(quad) && quad[2].x > quad[0].x && quad[2].y > quad[0].y) {
    // The renderer copies only the part of a region inside the picture, stretched over the whole target.
    PixelRect source =
        PixelRect{static_cast<int>(region.x), static_cast<int>(region.y),
                  static_cast<int>(std::lround(region.width)), static_cast<int>(std::lround(region.height))}
            .intersected({0, 0, bitmap.width(), bitmap.height()});
    // Whole pixels, so neighbouring quads (the parts of a sliced picture) meet without gaps.
    const int left = static_cast<int>(std::lround(quad[0].x)),
              right = static_cast<int>(std::lround(quad[2].x));
    const int top = static_cast<int>(std::lround(screenSize_.y - quad[2].y));
    const int bottom = static_cast<int>(std::lround(screenSize_.y - quad[0].y));
    if (right <= left || bottom <= top || source.empty()) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Copy;
    op.colour = argb(tint);
    op.target = {left, top, right - left, bottom - top};
    if (source.width == op.target.width && source.height == op.target.height) {
      // The reference keeps the bitmap alive while the op is recorded, so trimCache() does not
      // destroy the texture the op points to.
      op.keep = bitmap.weak_from_this().lock();
      op.bitmap = bitmap.id();
      setTexture(op, bitmap);
    } else {
      // Scaled once at the size on screen; the renderer's own scaling would sample differently when
      // clipped, and a frame drawn again in parts must match the frame drawn whole.
      op.keep = scaled(bitmap, source, op.target.width, op.target.height);
      if (!op.keep) return;
      op.bitmap = op.keep->id();
      setTexture(op, *op.keep);
      source = {0, 0, op.target.width, op.target.height};
    }
    if (!op.texture) return;
    op.source = source;
    return submit(std::move(op));
  }
  // Pixels become fractions: a region at x 16, 16 wide, in a picture 64 wide spans 0.25 to 0.5.
  // Picture rows run downwards, so the bottom corners take v1.
  const float u0 = region.x / w, u1 = (region.x + region.width) / w;
  const float v0 = region.y / h, v1 = (region.y + region.height) / h;
  const Vertex bl{quad[0], {u0, v1}}, tl{quad[1], {u0, v0}}, tr{quad[2], {u1, v0}}, br{quad[3], {u1, v1}};
  drawTriangles(&bitmap, {bl, tl, tr, bl, tr, br}, tint);
}

void Painter::drawTriangles(const Bitmap* bitmap, const std::vector<Vertex>& vertices, ui::Color tint) {
  if (tint.a <= 0 || vertices.empty()) return;
  DrawOp op;
  op.kind = DrawOp::Kind::Triangles;
  op.colour = argb(tint);
  if (bitmap) {
    op.texture = textureOf(*bitmap);
    if (!op.texture) return;
    op.bitmap = bitmap->id();
    op.keep = bitmap->weak_from_this().lock();
  }
  std::vector<PixelVertex> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices)
    out.push_back({v.position.x, screenSize_.y - v.position.y, v.uv.x, v.uv.y});
  submit(std::move(op), out);
}

void Painter::pushClip(const ui::Rect& world) {
  // Nested clips can only shrink, and the stored rectangle is already the intersection of the
  // whole stack, so clipRect() and visible() read just the top.
  clips_.push_back(clips_.empty() ? world : clips_.back().intersected(world));
}

void Painter::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace platform::render
