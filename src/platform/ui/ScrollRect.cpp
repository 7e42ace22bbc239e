/*
 * Scrolls a content rectangle inside a view and keeps a scrollbar in step with it. Drags, the
 * wheel, the scrollbar and the per-frame motion all compute a wanted position and pass it through
 * setContentAnchoredPosition(), which applies the allowed axes and raises the change event.
 * calculateOffset() tells how far a position breaks the edges, and the movement type decides what
 * is done about it. While the content is dragged, onLateUpdate() measures its speed; after the
 * release it uses that speed to glide or spring back.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Runtime.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform::ui {
namespace {

// Critically damped spring towards a target (as game engines commonly smooth a value).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The lower bound keeps the division below finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A polynomial approximation of exp(-x), which keeps the spring stable for long frames too.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the step reached or passed the target from the side it started on. The value then
  // stops on the target with no speed left, instead of swinging around it.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}

// How far content dragged past an edge moves: less and less the farther it goes.
float rubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but never reaches it, and keeps the sign of overStretching. In a
  // view of 100, a pull of 100 moves about 35.5 and a pull of 300 about 62.3.
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// Unscaled time keeps scrolling independent of the time scale. Without a runtime the result is 0,
// and onLateUpdate() then only refreshes the bar.
double unscaledDelta() {
  Runtime* runtime = Runtime::currentOrNull();
  return runtime ? runtime->time().unscaledDeltaTime() : 0.0;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
  return viewport ? *viewport : rectOf(gameObject());
}

void ScrollRect::remapAfterClone(const CloneMap& map) {
  content = map.map(content);
  viewport = map.map(viewport);
  verticalScrollbar = map.map(verticalScrollbar);
}

Rect ScrollRect::contentBounds() const {
  if (!content) return {};
  const RectTransform& view = viewRect();
  const Affine toView = view.localToWorldMatrix().inverse() * content->localToWorldMatrix();
  const Rect r = content->rect();
  // The bounds start inverted so that the first corner sets both. All four corners are taken
  // because a rotation between content and view can make any of them the extreme.
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y},
                      Vec2{r.x + r.width, r.y + r.height}}) {
    const Vec2 p = toView.apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view is treated as filling it, around its pivot.
  const Rect view_ = viewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view 300 high, content 100 high and a pivot y of 1, the excess of 200 is all added
    // below. Content aligned with the top of the view then counts as in place and is not pulled
    // elsewhere.
    const float excess = view_.size()[axis] - (hi[axis] - lo[axis]);
    if (excess > 0) {
      lo[axis] -= excess * content->pivot()[axis];
      hi[axis] += excess * (1 - content->pivot()[axis]);
    }
  }
  return Rect::fromMinMax(lo, hi);
}

// The result is added to the moved position to bring it back to the edge. With a view from 0 to
// 300 and content from -100 to 250, the top falls 50 short and y becomes 50. Differences up to
// 0.001 are ignored, so rounding does not start a correction, and an axis that does not scroll
// stays 0.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == Movement::Unrestricted || !content) return offset;
  const Rect c = contentBounds();
  const Rect v = viewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float lo = c.min()[axis] + delta[axis], hi = c.max()[axis] + delta[axis];
    const float maxOffset = v.max()[axis] - hi;
    const float minOffset = v.min()[axis] - lo;
    if (axis == 0) {
      if (minOffset < -0.001f)
        offset[axis] = minOffset;
      else if (maxOffset > 0.001f)
        offset[axis] = maxOffset;
    } else {
      if (maxOffset > 0.001f)
        offset[axis] = maxOffset;
      else if (minOffset < -0.001f)
        offset[axis] = minOffset;
    }
  }
  return offset;
}

void ScrollRect::setContentAnchoredPosition(Vec2 position) {
  if (!content) return;
  const Vec2 now = content->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  // An unchanged position raises no event, so listeners hear only of real moves.
  if (position == now) return;
  content->setAnchoredPosition(position);
  updateScrollbar();
  onValueChanged_.raise({0, verticalNormalizedPosition()});
}

float ScrollRect::verticalNormalizedPosition() const {
  const Rect c = contentBounds(), v = viewBounds();
  // Nothing is hidden here, so there is no range to divide by, and the answer is one of the two
  // ends.
  if (c.height <= v.height) return v.y > c.y ? 1.0f : 0.0f;
  // With a view from 0 to 300 and content starting at -150 with a height of 500, 200 are hidden
  // and the position is 150 / 200 = 0.75.
  return (v.y - c.y) / (c.height - v.height);
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
  if (!content) return;
  const Rect c = contentBounds(), v = viewBounds();
  const float hidden = c.height - v.height;
  const float wantedMin = v.y - value * hidden;
  Vec2 position = content->anchoredPosition();
  position.y += wantedMin - c.y;
  setContentAnchoredPosition(position);
  // Leftover speed would carry the content away from the position just set.
  velocity_.y = 0;
}

void ScrollRect::updateScrollbar() {
  if (!verticalScrollbar || !content) return;
  const Rect c = contentBounds(), v = viewBounds();
  // The handle shows the visible share: a view of 300 over content of 500 gives 0.6.
  verticalScrollbar->setSize(c.height > 0 ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1.0f);
  // Set without notifying; otherwise the bar would call back into setVerticalNormalizedPosition()
  // and move the content again. The clamp matters while elastic content is past an edge.
  verticalScrollbar->setValue(std::clamp(verticalNormalizedPosition(), 0.0f, 1.0f), false);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& event) {
  if (event.button == 0) velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& event) {
  if (event.button != 0 || !content) return;
  pointerStartLocal_ = viewRect().worldToLocal(event.position);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
  if (!dragging_ || event.button != 0 || !content) return;
  const Vec2 local = viewRect().worldToLocal(event.position);
  // Computed from where the drag began rather than from the last event, so the rubber effect of
  // earlier events does not add up.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vec2 offset = calculateOffset(position - content->anchoredPosition());
  // This puts the content exactly at the edge. Elastic movement then lets it out again by a damped
  // amount: pulled 100 too far in a view 300 high, it rests about 46.5 past the edge.
  position = position + offset;
  if (movementType == Movement::Elastic) {
    const Rect v = viewBounds();
    if (offset.x != 0) position.x -= rubberDelta(offset.x, v.width);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, v.height);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& event) {
  if (event.button == 0) dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& event) {
  if (!content) return;
  Vec2 delta = event.scrollDelta;
  // The wheel moves the content down when turned up, showing what is above.
  delta.y *= -1;
  if (vertical && !horizontal) {
    // A sideways wheel still scrolls a view that is only vertical, when its movement is the larger
    // one.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may go past the edge here; onLateUpdate() springs it back.
  if (movementType == Movement::Clamped)
    position = position + calculateOffset(position - content->anchoredPosition());
  setContentAnchoredPosition(position);
}

void ScrollRect::onEnabled() {
  if (!verticalScrollbar) return;
  linkedScrollbar_ = verticalScrollbar;
  // The subscription is made only here, so verticalScrollbar has to be set before the view is
  // enabled for the bar to move the content. It captures this and is dropped in onDisabled().
  scrollbarSubscription_ = linkedScrollbar_->onValueChanged().subscribeScoped(
      [this](float value) { setVerticalNormalizedPosition(value); });
  updateScrollbar();
}

void ScrollRect::onDisabled() {
  scrollbarSubscription_.reset();
  linkedScrollbar_ = nullptr;
  dragging_ = false;
  velocity_ = {};
  // Otherwise the first drag after enabling again could measure its speed from an outdated
  // position.
  hasPrevious_ = false;
}

void ScrollRect::onLateUpdate() {
  if (!content) return;
  const float dt = static_cast<float>(unscaledDelta());
  // The speed measurement below divides by dt.
  if (dt <= 0) return updateScrollbar();
  const Vec2 offset = calculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == Movement::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        // Speeds below 1 unit a second are cut to 0, so the motion comes to an end instead of
        // creeping on.
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a speed
        // of 1000 falls to about 367 after half a second and to 135 after a whole one.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == Movement::Clamped)
      position = position + calculateOffset(position - content->anchoredPosition());
    setContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && hasPrevious_) {
    const Vec2 measured = (content->anchoredPosition() - previousPosition_) * (1 / dt);
    // Blending evens out jumps between frames. A frame of 0.02 s takes a fifth of the measured
    // speed, and one of 0.1 s or more takes all of it.
    velocity_ = lerp(velocity_, measured, Vec2{std::min(1.0f, dt * 10), std::min(1.0f, dt * 10)});
  }
  // Recorded without a drag too, so the first dragged frame already has a position to measure
  // from.
  previousPosition_ = content->anchoredPosition();
  hasPrevious_ = true;
  // Content and view change size with layout, so the bar follows every frame.
  updateScrollbar();
}

void Scrollbar::setSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  updateVisuals();
}

void Scrollbar::setValue(float value, bool notify) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  // The handle is placed again even for an unchanged value, but no event is raised.
  if (v == value_) return updateVisuals();
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged_.raise(value_);
}

void Scrollbar::updateVisuals() {
  if (!handleRect) return;
  // The value spreads over the part of the track the handle leaves free: value 0.5 with size 0.2
  // anchors it from 0.4 to 0.6, and value 1 from 0.8 to 1. Zero size delta and position make it
  // fill those anchors exactly.
  const float lo = value_ * (1 - size_);
  handleRect->setAnchors({0, lo}, {1, lo + size_});
  handleRect->setSizeDelta({0, 0});
  handleRect->setAnchoredPosition({0, 0});
}

void Scrollbar::onDrag(PointerEventData& event) {
  if (event.button != 0 || !isInteractable()) return;
  const RectTransform& track = rectOf(gameObject());
  const Rect area = track.rect();
  const float free = area.height * (1 - size_);
  // A handle that fills the track has nowhere to go, and the division below needs free space.
  if (free <= 0) return;
  // Centres the handle on the pointer. On a track 200 high with size 0.2, 160 are free, and a
  // pointer 100 above the bottom gives (100 - 20) / 160 = 0.5.
  const float y = track.worldToLocal(event.position).y - area.y - area.height * size_ / 2;
  setValue(y / free);
}

}  // namespace platform::ui
