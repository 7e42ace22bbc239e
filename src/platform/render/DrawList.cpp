#include "platform/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace platform::render {
namespace {

// How far ahead the comparison looks for a call again after a difference: enough for a few widgets
// shown, hidden or moved in the order, little enough to stay cheap when everything changed.
constexpr size_t kLookAhead = 48;
constexpr size_t kMaxRects = 8;
// Above this share of the screen one rectangle, the screen, is as cheap.
constexpr double kWholeScreenShare = 0.6;

uint64_t mix(uint64_t h, uint64_t value) {
  h ^= value + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

uint64_t mix(uint64_t h, const PixelRect& r) {
  return mix(mix(h, (uint64_t(uint32_t(r.x)) << 32) | uint32_t(r.y)),
             (uint64_t(uint32_t(r.width)) << 32) | uint32_t(r.height));
}

uint64_t mix(uint64_t h, float value) {
  return mix(h, uint64_t{std::bit_cast<uint32_t>(value)});
}

PixelRect vertexBox(std::span<const PixelVertex> vertices) {
  float lx = std::numeric_limits<float>::max(), ly = lx, hx = -lx, hy = -lx;
  for (const PixelVertex& v : vertices) {
    lx = std::min(lx, v.x);
    ly = std::min(ly, v.y);
    hx = std::max(hx, v.x);
    hy = std::max(hy, v.y);
  }
  if (vertices.empty() || !(hx >= lx) || !(hy >= ly)) return {};
  // A pixel of margin: the rasteriser's edge rule may touch the pixel a corner lies in.
  const float big = 1e8f;
  const int x0 = static_cast<int>(std::floor(std::max(lx, -big))) - 1;
  const int y0 = static_cast<int>(std::floor(std::max(ly, -big))) - 1;
  const int x1 = static_cast<int>(std::ceil(std::min(hx, big))) + 1;
  const int y1 = static_cast<int>(std::ceil(std::min(hy, big))) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

PixelRect PixelRect::intersected(const PixelRect& o) const {
  const int lx = std::max(x, o.x), ly = std::max(y, o.y);
  const int hx = std::min(x + width, o.x + o.width), hy = std::min(y + height, o.y + o.height);
  if (hx <= lx || hy <= ly) return {lx, ly, 0, 0};
  return {lx, ly, hx - lx, hy - ly};
}

PixelRect PixelRect::united(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  const int lx = std::min(x, o.x), ly = std::min(y, o.y);
  const int hx = std::max(x + width, o.x + o.width), hy = std::max(y + height, o.y + o.height);
  return {lx, ly, hx - lx, hy - ly};
}

void DrawList::reset(uint32_t background, PixelRect screen) {
  background_ = background;
  screen_ = screen;
  ops_.clear();
  vertices_.clear();
}

void DrawList::add(DrawOp op, std::span<const PixelVertex> vertices) {
  const PixelRect reach = op.kind == DrawOp::Kind::Triangles ? vertexBox(vertices) : op.target;
  op.bounds = reach.intersected(op.clip).intersected(screen_);
  if (op.bounds.empty()) return;
  uint64_t h = mix(mix(mix(uint64_t(op.kind), uint64_t{op.colour}), op.bitmap), op.clip);
  h = mix(mix(h, op.source), op.target);
  for (const PixelVertex& v : vertices) h = mix(mix(mix(mix(h, v.x), v.y), v.u), v.v);
  op.digest = h;
  op.firstVertex = static_cast<uint32_t>(vertices_.size());
  op.vertexCount = static_cast<uint32_t>(vertices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  ops_.push_back(std::move(op));
}

bool DrawList::same(const DrawOp& a, const DrawList& other, const DrawOp& b) const {
  if (a.digest != b.digest || a.kind != b.kind || a.colour != b.colour || a.bitmap != b.bitmap ||
      a.clip != b.clip || a.source != b.source || a.target != b.target || a.vertexCount != b.vertexCount)
    return false;
  const auto va = verticesOf(a), vb = other.verticesOf(b);
  return std::equal(va.begin(), va.end(), vb.begin());
}

std::vector<PixelRect> DrawList::changesSince(const DrawList& before) const {
  // A pixel shows the same in both lists when the calls reaching it are the same calls in the same
  // order. Calls are paired in order (equal calls only, never crossing); the bounds of every call
  // left unpaired, on either side, are where the pictures can differ.
  const std::vector<DrawOp>& old = before.ops_;
  std::vector<PixelRect> changed;
  size_t i = 0, j = 0;
  auto aheadInOld = [&](size_t from, const DrawOp& op) {
    for (size_t k = from; k < old.size() && k < from + kLookAhead; ++k)
      if (same(op, before, old[k])) return k - from;
    return kLookAhead;
  };
  auto aheadInNew = [&](size_t from, const DrawOp& op) {
    for (size_t k = from; k < ops_.size() && k < from + kLookAhead; ++k)
      if (before.same(op, *this, ops_[k])) return k - from;
    return kLookAhead;
  };
  while (i < old.size() && j < ops_.size()) {
    if (same(ops_[j], before, old[i])) {
      ++i, ++j;
      continue;
    }
    // Skip the shorter run: calls gone from the old list, or calls new in this one.
    const size_t gone = aheadInOld(i + 1, ops_[j]) + 1, added = aheadInNew(j + 1, old[i]) + 1;
    if (gone <= kLookAhead && gone <= added) {
      for (size_t k = i; k < i + gone; ++k) changed.push_back(old[k].bounds);
      i += gone;
    } else if (added <= kLookAhead) {
      for (size_t k = j; k < j + added; ++k) changed.push_back(ops_[k].bounds);
      j += added;
    } else {
      changed.push_back(old[i++].bounds);
      changed.push_back(ops_[j++].bounds);
    }
  }
  for (; i < old.size(); ++i) changed.push_back(old[i].bounds);
  for (; j < ops_.size(); ++j) changed.push_back(ops_[j].bounds);
  return changed;
}

std::vector<PixelRect> coalesce(const std::vector<PixelRect>& rects, const PixelRect& screen) {
  std::vector<PixelRect> out;
  // Joins a rectangle with every kept one whose common box is no larger than the two apart.
  auto keep = [&](PixelRect r) {
    for (size_t k = 0; k < out.size();) {
      if (out[k].united(r).area() <= out[k].area() + r.area()) {
        r = r.united(out[k]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
        k = 0;
      } else {
        ++k;
      }
    }
    out.push_back(r);
  };
  for (const PixelRect& rect : rects) {
    const PixelRect r = rect.intersected(screen);
    if (r.empty()) continue;
    keep(r);
    if (out.size() <= kMaxRects) continue;
    // Too many: join the pair that wastes the fewest pixels.
    size_t best = 0, other = 1;
    int64_t waste = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < out.size(); ++a) {
      for (size_t b = a + 1; b < out.size(); ++b) {
        const int64_t w = out[a].united(out[b]).area() - out[a].area() - out[b].area();
        if (w < waste) waste = w, best = a, other = b;
      }
    }
    const PixelRect joined = out[best].united(out[other]);
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(other));
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(best));
    keep(joined);
  }
  int64_t covered = 0;
  for (const PixelRect& r : out) covered += r.area();
  if (static_cast<double>(covered) > kWholeScreenShare * static_cast<double>(screen.area())) return {screen};
  return out;
}

}  // namespace platform::render
