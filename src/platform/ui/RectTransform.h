#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform::ui {

// The rectangle of a widget, placed in its parent's rectangle:
//   anchorMin, anchorMax  fractions of the parent's rectangle (0 = left / bottom edge, 1 = right / top)
//   anchoredPosition      the pivot's offset from the anchor reference point
//   sizeDelta             the size beyond the span between the anchors
//   pivot                 the reference point as fractions of the own size
//   offsetMin, offsetMax  the corners' offsets from the anchors (derived from the two above)
// Local position is the pivot relative to the parent's pivot; scale and rotation (degrees about the
// pivot) apply after it. A rectangle on an object whose parent has none is a root: its parent area is
// the point (0, 0). Every change bumps a counter that the layout pass watches.
class RectTransform : public Clonable<RectTransform> {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 localScale() const { return localScale_; }
  float localRotation() const { return localRotation_; }
  Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_.scaled(pivot_); }
  Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_.scaled(Vec2{1, 1} - pivot_); }

  void setAnchorMin(Vec2 v) { change(anchorMin_, v); }
  void setAnchorMax(Vec2 v) { change(anchorMax_, v); }
  void setAnchors(Vec2 lo, Vec2 hi) {
    setAnchorMin(lo);
    setAnchorMax(hi);
  }
  void setAnchoredPosition(Vec2 v) { change(anchoredPosition_, v); }
  void setSizeDelta(Vec2 v) { change(sizeDelta_, v); }
  // Keeps anchored position and size delta: the rectangle moves around its new pivot.
  void setPivot(Vec2 v) { change(pivot_, v); }
  void setLocalScale(Vec2 v) { change(localScale_, v); }
  void setLocalRotation(float degrees);
  // Move one corner, keeping the other where it is.
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // Stretches over the whole parent (anchors 0 and 1, offsets 0).
  void stretchToParent();

  // The rectangle in its own space: the pivot is the origin.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // The pivot in the parent's space.
  Vec2 localPosition() const;
  void setLocalPosition(Vec2 p);
  // The size along one axis (0 = width, 1 = height), keeping the anchors.
  void setSizeWithCurrentAnchors(int axis, float size);
  enum class Edge { Left, Right, Top, Bottom };
  // Anchors to one edge of the parent at a distance and gives the size along that axis.
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Own space -> world (screen pixels of the canvas, origin bottom left).
  Affine localToWorldMatrix() const;
  Vec2 localToWorld(Vec2 p) const { return localToWorldMatrix().apply(p); }
  Vec2 worldToLocal(Vec2 p) const { return localToWorldMatrix().inverse().apply(p); }
  Vec2 worldPosition() const { return localToWorld({0, 0}); }
  void setWorldPosition(Vec2 p);
  // The sum of the rotations up the tree.
  float worldRotation() const;
  void setWorldRotation(float degrees);
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vec2, 4> worldCorners() const;
  // The axis-aligned box around the world corners.
  Rect worldBounds() const;
  // True when the world point lies in the rectangle (edges included).
  bool containsWorldPoint(Vec2 p) const { return rect().contains(worldToLocal(p)); }

  RectTransform* parentRect() const;

  // Raised by the layout pass when the size of rect() changed since the last pass.
  Event<>& onDimensionsChanged() { return onDimensionsChanged_; }
  // Used by the layout pass: compares the size with the one last reported and records it.
  bool takeDimensionsChange();

  // Counts every change of any rectangle; the layout pass runs when it moved.
  static uint64_t changeCount() { return changes_; }
  static void noteChange() { ++changes_; }

  RectTransform() = default;
  RectTransform(const RectTransform& other);

 protected:
  // An object shown or hidden changes its layout group's arrangement, so the next pass must run.
  void onEnabled() override { ++changes_; }
  void onDisabled() override { ++changes_; }

 private:
  template <typename T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ++changes_;
  }
  Rect parentArea() const;
  // Rectangles only change through the setters, each of which bumps the counter: results computed
  // at one count stay right until it moves (and while the object keeps its parent).
  struct Cache {
    uint64_t at = ~uint64_t{0};
    const GameObject* parentObject = nullptr;
    RectTransform* parent = nullptr;
    Rect rect;
    bool hasMatrix = false;
    Affine matrix;
  };
  bool cacheValid() const;
  mutable Cache cache_;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  Vec2 reportedSize_{-1, -1};
  Event<> onDimensionsChanged_;
  static inline uint64_t changes_ = 0;
};

// The rectangle of an object, added when it has none.
RectTransform& rectOf(GameObject& object);
// A new child object with a rectangle.
RectTransform& addWidget(GameObject& parent, std::string name);

}  // namespace platform::ui
