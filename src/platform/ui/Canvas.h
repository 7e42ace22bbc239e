#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform::ui {

// The root of a widget tree drawn on the screen. A root canvas covers the screen: its rectangle is the
// screen size divided by its scale factor (from a CanvasScaler on the same object), so its children are
// laid out in canvas units. Canvases are drawn in order of sortingOrder (then tree order); a canvas
// nested in another is drawn with it unless overrideSorting gives it its own place.
class Canvas : public Clonable<Canvas> {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  // The canvas the widgets of this one are drawn and hit with: itself when root or sorted on its own.
  Canvas& layer();
  bool isRoot() const;
  float scaleFactor() const { return scaleFactor_; }
  // Places a root canvas over a screen of this many pixels.
  void fitToScreen(Vec2 screenPixels);

 private:
  float scaleFactor_ = 1;
};

// The scale of a root canvas: constant, or matching a reference resolution by width and height, the
// weight given by matchWidthOrHeight (0 = width, 1 = height) on a logarithmic scale.
class CanvasScaler : public Clonable<CanvasScaler> {
 public:
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
  Mode mode = Mode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  float constantScaleFactor = 1;

  float scaleFor(Vec2 screenPixels) const;
};

// Opacity and input switches for a subtree. A group's values combine with those of the groups above
// it (opacity multiplies; interactable and input blocking must hold in every group) unless it ignores
// its parents' groups.
class CanvasGroup : public Clonable<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

namespace groups {
float effectiveAlpha(const GameObject& object);
bool blocksRaycasts(const GameObject& object);
bool interactable(const GameObject& object);
}  // namespace groups

}  // namespace platform::ui
