#pragma once

#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class GameObject;
}

// A rectangle with its origin at the top left and y growing downwards, as layout code carves it: the
// remove-from family cuts a strip off and returns it, the value operations return new rectangles. Sizes may
// be negative; nothing clamps them. Converts to the widgets' bottom-left convention and reads rectangles
// from the widget tree and the screen.
class Bounds {
 public:
  using Vec2 = platform::ui::Vec2;

  enum class Justify {
    hidden,
    topleft,
    top,
    topright,
    left,
    centred,
    right,
    botleft,
    bot,
    botright,
    topStretched,
    horizontallyStretched,
    botStretched,
    stretched,
    leftStretched,
    verticallyStretched,
    rightstretched
  };

  Bounds() = default;
  Bounds(float x, float y) : _x(x), _y(y) {}
  Bounds(float x, float y, float w, float h) : _x(x), _y(y), _w(w), _h(h) {}
  explicit Bounds(Vec2 size) : _w(size.x), _h(size.y) {}
  bool operator==(const Bounds&) const = default;

  float getX() const { return _x; }
  float getY() const { return _y; }
  float getWidth() const { return _w; }
  float getHeight() const { return _h; }
  Vec2 getPosition() const { return {_x, _y}; }
  Vec2 getSize() const { return {_w, _h}; }
  void setX(float x) { _x = x; }
  void setY(float y) { _y = y; }
  void setWidth(float w) { _w = w; }
  void setHeight(float h) { _h = h; }
  void setPosition(float x, float y) { _x = x, _y = y; }
  void setSize(float w, float h) { _w = w, _h = h; }

  float getLeft() const { return _x; }
  float getTop() const { return _y; }
  float getRight() const { return _x + _w; }
  float getBottom() const { return _y + _h; }
  // Each moves one edge and keeps the opposite one.
  void setLeft(float x);
  void setTop(float y);
  void setRight(float x) { _w = x - _x; }
  void setBottom(float y) { _h = y - _y; }
  Vec2 getCentre() const { return {_x + _w * 0.5f, _y + _h * 0.5f}; }
  Vec2 getTopLeft() const { return {_x, _y}; }
  Vec2 getTopRight() const { return {_x + _w, _y}; }
  Vec2 getBottomLeft() const { return {_x, _y + _h}; }
  Vec2 getBottomRight() const { return {_x + _w, _y + _h}; }

  // Cut a strip of at most the whole size off one side and return it; a negative amount enlarges this.
  Bounds removeFromLeft(float amount);
  Bounds removeFromRight(float amount);
  Bounds removeFromTop(float amount);
  Bounds removeFromBottom(float amount);

  Bounds atXCentre(const Bounds& dest) const;
  Bounds atYCentre(const Bounds& dest) const;
  Bounds atCentre(const Bounds& dest) const;
  Bounds moved(float x, float y) const { return {_x + x, _y + y, _w, _h}; }
  // The overlap, or the all-zero rectangle when the two do not meet.
  Bounds intersected(const Bounds& b) const;
  // The smallest rectangle holding both.
  Bounds expanded(const Bounds& b) const;
  Bounds reduced(float size) const { return reduced(size, size); }
  // Shrinks by the amounts on every side; a side that would go negative collapses to 0 at its middle.
  Bounds reduced(float sizeX, float sizeY) const;
  Bounds getProportions(float x, float y, float w, float h) const { return {x * _x, y * _y, w * _w, h * _h}; }
  Bounds flippedY(float h) const { return {_x, h - _y, _w, _h}; }
  // The same rectangle with the origin at the bottom left of a parent (or of the screen).
  Bounds juceToVornel(const Bounds& bParent) const;
  Bounds juceToVornel() const;
  // A rectangle of this size placed in dest; every placement but centred and stretched is clipped to dest.
  Bounds justified(const Bounds& dest, Justify justify) const;

  bool isEmpty() const { return _w == 0 && _h == 0; }
  // Half open: the right and bottom edges are outside.
  bool contains(Vec2 point) const;
  // True when a corner of either lies inside the other.
  bool intersects(const Bounds& b) const;

  static Bounds getScreenBounds();
  static float getScreenWidth() { return getScreenBounds().getWidth(); }
  static float getScreenHeight() { return getScreenBounds().getHeight(); }
  // Local (or world) position of the object's widget and its size; all zero without a widget.
  static Bounds getRelativeBounds(const platform::GameObject& g);
  static Bounds getAbsoluteBounds(const platform::GameObject& g);
  // Stretches the object's widget over its parent and gives it this rectangle as corner offsets.
  void setBounds(platform::GameObject& g) const;
  // "x y w h" in the shortest form that reads back to the same floats.
  std::string toString() const;

 private:
  float _x = 0;
  float _y = 0;
  float _w = 0;
  float _h = 0;
};
