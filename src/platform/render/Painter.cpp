#include "platform/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(ui::Color c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

bool axisAligned(const Quad& q) {
  return q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, ui::Vec2 screenSize) : renderer_(renderer), screenSize_(screenSize) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
  for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

void Painter::clear(ui::Color colour) {
  const SDL_Color c = toSdl(colour);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

SDL_Texture* Painter::textureOf(const Bitmap& bitmap) {
  if (auto it = textures_.find(bitmap.id()); it != textures_.end()) return it->second.texture;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, bitmap.surface());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  textures_[bitmap.id()] = {texture, bitmap.weak_from_this()};
  return texture;
}

void Painter::trimCache() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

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
    const SDL_Color c = toSdl(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const int left = static_cast<int>(std::lround(std::min(quad[0].x, quad[2].x)));
    const int right = static_cast<int>(std::lround(std::max(quad[0].x, quad[2].x)));
    const int top = static_cast<int>(std::lround(screenSize_.y - std::max(quad[0].y, quad[2].y)));
    const int bottom = static_cast<int>(std::lround(screenSize_.y - std::min(quad[0].y, quad[2].y)));
    if (right <= left || bottom <= top) return;
    const SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderFillRect(renderer_, &rect);
    return;
  }
  drawTriangles(nullptr,
                {{quad[0], {}}, {quad[1], {}}, {quad[2], {}}, {quad[0], {}}, {quad[2], {}}, {quad[3], {}}},
                colour);
}

void Painter::drawBitmap(const Bitmap& bitmap, const Region& region, const Quad& quad, ui::Color tint) {
  if (tint.a <= 0 || region.width <= 0 || region.height <= 0 || !visible(quad)) return;
  SDL_Texture* texture = textureOf(bitmap);
  if (!texture) return;
  const float w = static_cast<float>(bitmap.width()), h = static_cast<float>(bitmap.height());
  // Quads turned by a multiple of 90 degrees are not axis-aligned in this sense; they go as triangles.
  if (axisAligned(quad) && quad[2].x > quad[0].x && quad[2].y > quad[0].y) {
    const SDL_Color c = toSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_Rect source{static_cast<int>(region.x), static_cast<int>(region.y),
                          static_cast<int>(std::lround(region.width)),
                          static_cast<int>(std::lround(region.height))};
    // Whole pixels, so neighbouring quads (the parts of a sliced picture) meet without gaps.
    const int left = static_cast<int>(std::lround(quad[0].x)),
              right = static_cast<int>(std::lround(quad[2].x));
    const int top = static_cast<int>(std::lround(screenSize_.y - quad[2].y));
    const int bottom = static_cast<int>(std::lround(screenSize_.y - quad[0].y));
    if (right <= left || bottom <= top) return;
    const SDL_Rect target{left, top, right - left, bottom - top};
    SDL_RenderCopy(renderer_, texture, &source, &target);
    return;
  }
  const float u0 = region.x / w, u1 = (region.x + region.width) / w;
  const float v0 = region.y / h, v1 = (region.y + region.height) / h;
  const Vertex bl{quad[0], {u0, v1}}, tl{quad[1], {u0, v0}}, tr{quad[2], {u1, v0}}, br{quad[3], {u1, v1}};
  drawTriangles(&bitmap, {bl, tl, tr, bl, tr, br}, tint);
}

void Painter::drawTriangles(const Bitmap* bitmap, const std::vector<Vertex>& vertices, ui::Color tint) {
  if (tint.a <= 0 || vertices.empty()) return;
  SDL_Texture* texture = bitmap ? textureOf(*bitmap) : nullptr;
  if (bitmap && !texture) return;
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  const SDL_Color c = toSdl(tint);
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices)
    out.push_back({{v.position.x, screenSize_.y - v.position.y}, c, {v.uv.x, v.uv.y}});
  SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

void Painter::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const ui::Rect& r = clips_.back();
  const SDL_Rect rect{static_cast<int>(std::floor(r.x)),
                      static_cast<int>(std::floor(screenSize_.y - r.y - r.height)),
                      static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void Painter::pushClip(const ui::Rect& world) {
  clips_.push_back(clips_.empty() ? world : clips_.back().intersected(world));
  applyClip();
}

void Painter::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

}  // namespace platform::render
