#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Painter.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A widget that draws itself into its rectangle. The draw pass calls draw() in tree order (parents
// before children, so later siblings are on top) with the opacity of the canvas groups above it. With
// raycastTarget it catches the pointer inside its rectangle.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  RectTransform& rectTransform() const { return rectOf(gameObject()); }
  virtual void draw(render::Painter& painter, float alpha) = 0;
  // Whether a world point hits this graphic; its rectangle by default.
  virtual bool hitAt(Vec2 world) const { return rectTransform().containsWorldPoint(world); }
  // The colour a selectable tints it with (multiplied into color when drawn).
  Color tint{1, 1, 1, 1};

 protected:
  Graphic() = default;
  Graphic(const Graphic& other)
      : Component(other), color(other.color), raycastTarget(other.raycastTarget), tint(other.tint) {}
  Color drawColour(float alpha) const {
    Color c = color * tint;
    c.a *= alpha;
    return c;
  }
  render::Quad worldQuad(const Rect& local) const;
};

}  // namespace platform::ui
