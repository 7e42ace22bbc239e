/*
 * Turns anchors, pivot, offsets and size into local rectangles, positions and world matrices, and
 * back again for the setters. Results are computed on demand, pulling the parent's first, and kept
 * in a per-object cache stamped with a change counter that all rectangles share. Setters that take
 * world or edge values convert them and end in the basic setters, which bump that counter only
 * when a value really differs.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform::ui {

RectTransform::RectTransform(const RectTransform& other)
    : Clonable<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      pivot_(other.pivot_),
      localScale_(other.localScale_),
      localRotation_(other.localRotation_) {
  // The cache, reported size and event of the source are not taken over, so the copy computes
  // afresh and its first size is not reported as a change.
  ++changes_;
}

void RectTransform::setLocalRotation(float degrees) {
  change(localRotation_, degrees);
}

void RectTransform::setOffsetMin(Vec2 v) {
  // Taken before either setter runs, since offsetMin() depends on both fields. With pivot 0.5, a
  // shift of 10 shrinks the size by 10 and moves the pivot by 5, which leaves the opposite corner
  // in place.
  const Vec2 shift = v - offsetMin();
  setSizeDelta(sizeDelta_ - shift);
  setAnchoredPosition(anchoredPosition_ + shift.scaled(Vec2{1, 1} - pivot_));
}

void RectTransform::setOffsetMax(Vec2 v) {
  const Vec2 shift = v - offsetMax();
  setSizeDelta(sizeDelta_ + shift);
  setAnchoredPosition(anchoredPosition_ + shift.scaled(pivot_));
}

void RectTransform::stretchToParent() {
  setAnchors({0, 0}, {1, 1});
  setSizeDelta({0, 0});
  setAnchoredPosition({0, 0});
}

bool RectTransform::cacheValid() const {
  // The counter is shared, so a change to an ancestor also outdates this cache without any
  // notification down the tree.
  return cache_.at == changes_ && cache_.parentObject == gameObject().parent();
}

// Refreshes the whole cache as a side effect, going up through the ancestors by way of rect(). For
// a parent 400 wide, anchors 0 and 1, a size delta of -20 and pivot 0.5, the width is 380 and x is
// -190. The matrix flag is reset, so the matrix is rebuilt on its next use.
RectTransform* RectTransform::parentRect() const {
  if (cacheValid()) return cache_.parent;
  GameObject* parent = gameObject().parent();
  RectTransform* found = parent ? parent->getComponent<RectTransform>() : nullptr;
  const Vec2 parentSize = found ? found->rect().size() : Vec2{};
  const Vec2 size = parentSize.scaled(anchorMax_ - anchorMin_) + sizeDelta_;
  cache_ =
      Cache{changes_, parent, found, {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}, false, {}};
  return found;
}

Rect RectTransform::parentArea() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
  parentRect();  // fills the cache
  return cache_.rect;
}

Vec2 RectTransform::localPosition() const {
  const Rect area = parentArea();
  // The reference point lies between the anchors at the pivot's fraction; area.min() makes it
  // relative to the parent's pivot.
  const Vec2 reference = area.min() + area.size().scaled(lerp(anchorMin_, anchorMax_, pivot_));
  return reference + anchoredPosition_;
}

void RectTransform::setLocalPosition(Vec2 p) {
  setAnchoredPosition(anchoredPosition_ + (p - localPosition()));
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
  Vec2 delta = sizeDelta_;
  delta[axis] = size - parentArea().size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  Vec2 lo = anchorMin_, hi = anchorMax_, delta = sizeDelta_, position = anchoredPosition_;
  // With both anchors on one edge the span between them is zero, so the size delta is the size
  // itself.
  lo[axis] = hi[axis] = anchor;
  delta[axis] = size;
  // From the top with inset 10, size 30 and pivot 0.5 the position is -25, which puts the upper
  // edge 10 below the parent's.
  position[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  setAnchors(lo, hi);
  setSizeDelta(delta);
  setAnchoredPosition(position);
}

Affine RectTransform::localToWorldMatrix() const {
  // Must come before the flag is tested: it replaces an outdated cache and so drops a stale
  // matrix.
  const RectTransform* parent = parentRect();
  if (cache_.hasMatrix) return cache_.matrix;
  const Affine local = Affine::trs(localPosition(), localRotation_, localScale_);
  const Affine world = parent ? parent->localToWorldMatrix() * local : local;
  cache_.matrix = world;
  cache_.hasMatrix = true;
  return world;
}

void RectTransform::setWorldPosition(Vec2 p) {
  const RectTransform* parent = parentRect();
  setLocalPosition(parent ? parent->worldToLocal(p) : p);
}

float RectTransform::worldRotation() const {
  const RectTransform* parent = parentRect();
  return localRotation_ + (parent ? parent->worldRotation() : 0.0f);
}

void RectTransform::setWorldRotation(float degrees) {
  const RectTransform* parent = parentRect();
  setLocalRotation(degrees - (parent ? parent->worldRotation() : 0.0f));
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
  const Rect r = rect();
  const Affine m = localToWorldMatrix();
  return {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}), m.apply({r.x + r.width, r.y + r.height}),
          m.apply({r.x + r.width, r.y})};
}

Rect RectTransform::worldBounds() const {
  const auto corners = worldCorners();
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::fromMinMax(lo, hi);
}

bool RectTransform::takeDimensionsChange() {
  const Vec2 now = size();
  if (now == reportedSize_) return false;
  // A negative recorded size means nothing was reported yet; that first call only records and
  // returns false.
  const bool first = reportedSize_.x < 0;
  reportedSize_ = now;
  return !first;
}

RectTransform& rectOf(GameObject& object) {
  if (auto* found = object.getComponent<RectTransform>()) return *found;
  return object.addComponent<RectTransform>();
}

RectTransform& addWidget(GameObject& parent, std::string name) {
  return parent.addChild(std::move(name)).addComponent<RectTransform>();
}

}  // namespace platform::ui
