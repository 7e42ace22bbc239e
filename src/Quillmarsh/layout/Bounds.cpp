/*
 * Carves and places rectangles, and reads them from and writes them to widgets. The cutting
 * methods change the rectangle they are called on and return the strip, so successive cuts divide
 * up what is left; the placing and combining methods leave their operands alone. justified builds
 * on both: it cuts strips from a copy of the destination and then centres the result if the
 * placement asks for it. Queries of the screen or a widget give an all-zero rectangle when there
 * is none.
 */
#include "Quillmarsh/layout/Bounds.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace {

// Including only the left and top edges means that a point on the border of two adjoining
// rectangles belongs to one of them. A width or height of 0 or less contains nothing.
bool halfOpenContains(float x, float y, float w, float h, Bounds::Vec2 p) {
  return x <= p.x && p.x < x + w && y <= p.y && p.y < y + h;
}

// How a placement of justified() is made: a cut across, a cut down (of the first strip when both), and a
// final centring on one axis in dest.
enum class Cut { none, left, right, top, bottom };
enum class Centre { none, x, y };
struct Placement {
  Cut across;
  Cut down;
  Centre centre;
};

// Shrinks `area` in place and returns the strip; with Cut::none the whole area comes back uncut.
Bounds cut(Bounds& area, Cut side, Bounds::Vec2 size) {
  switch (side) {
    case Cut::left:
      return area.removeFromLeft(size.x);
    case Cut::right:
      return area.removeFromRight(size.x);
    case Cut::top:
      return area.removeFromTop(size.y);
    case Cut::bottom:
      return area.removeFromBottom(size.y);
    case Cut::none:
      break;
  }
  return area;
}

}  // namespace

void Bounds::setLeft(float x) {
  // Uses the old _x, so it must come before the assignment: x 10 and width 100 moved to x 30
  // leaves width 80 and the right edge at 110.
  _w += _x - x;
  _x = x;
}

void Bounds::setTop(float y) {
  _h += _y - y;
  _y = y;
}

Bounds Bounds::removeFromLeft(float amount) {
  // Asking for 150 of a width of 100 yields 100 and leaves 0. Only the upper end is capped: a
  // negative amount moves the edge outwards and returns a strip of negative width.
  const float a = std::min(amount, _w);
  const Bounds strip{_x, _y, a, _h};
  _x += a;
  _w -= a;
  return strip;
}

Bounds Bounds::removeFromRight(float amount) {
  const float a = std::min(amount, _w);
  // Taken before _w shrinks, because its position depends on the old right edge.
  const Bounds strip{_x + _w - a, _y, a, _h};
  _w -= a;
  return strip;
}

Bounds Bounds::removeFromTop(float amount) {
  const float a = std::min(amount, _h);
  const Bounds strip{_x, _y, _w, a};
  _y += a;
  _h -= a;
  return strip;
}

Bounds Bounds::removeFromBottom(float amount) {
  const float a = std::min(amount, _h);
  const Bounds strip{_x, _y + _h - a, _w, a};
  _h -= a;
  return strip;
}

Bounds Bounds::atXCentre(const Bounds& dest) const {
  // A rectangle wider than dest hangs over evenly: 200 in a dest 100 wide at x 0 starts at -50.
  return {dest._x + (dest._w - _w) * 0.5f, _y, _w, _h};
}

Bounds Bounds::atYCentre(const Bounds& dest) const {
  return {_x, dest._y + (dest._h - _h) * 0.5f, _w, _h};
}

Bounds Bounds::atCentre(const Bounds& dest) const {
  return atXCentre(dest).atYCentre(dest);
}

Bounds Bounds::intersected(const Bounds& b) const {
  const float left = std::max(_x, b._x), top = std::max(_y, b._y);
  const float w = std::min(getRight(), b.getRight()) - left;
  const float h = std::min(getBottom(), b.getBottom()) - top;
  // Rectangles that merely touch have an overlap of width or height 0 and keep its position; only
  // a real gap gives the all-zero rectangle.
  if (w < 0 || h < 0) return {};
  return {left, top, w, h};
}

Bounds Bounds::expanded(const Bounds& b) const {
  // An all-zero rectangle is not neutral here, it counts as a point at the origin: joined with
  // (10, 10, 5, 5) it gives (0, 0, 15, 15).
  const float left = std::min(_x, b._x), top = std::min(_y, b._y);
  return {left, top, std::max(getRight(), b.getRight()) - left, std::max(getBottom(), b.getBottom()) - top};
}

Bounds Bounds::reduced(float sizeX, float sizeY) const {
  const float dw = _w - sizeX, dh = _h - sizeY;
  return {_x + sizeX + (dw < 0 ? dw * 0.5f : 0), _y + sizeY + (dh < 0 ? dh * 0.5f : 0), std::max(dw, 0.0f),
          std::max(dh, 0.0f)};
}

Bounds Bounds::juceToVornel(const Bounds& bParent) const {
  // The flip turns the top edge into a distance from the bottom, and the move goes down to the
  // lower edge: y 100 and height 50 in a parent 800 high become 700, then 650.
  return flippedY(bParent._h).moved(0, -_h);
}

Bounds Bounds::juceToVornel() const {
  return juceToVornel(getScreenBounds());
}

Bounds Bounds::justified(const Bounds& dest, Justify justify) const {
  switch (justify) {
    case Justify::centred:
      return atCentre(dest);
    case Justify::stretched:
      return dest;
    case Justify::hidden:
      return {};
    default:
      break;
  }
  // Indexed by the value of Justify, so rows must stay in the order of that enum. The rows for
  // hidden, centred and stretched only hold their places, as the switch above has already
  // returned.
  static constexpr std::array<Placement, 17> placements{{
      {Cut::none, Cut::none, Centre::none},     // hidden
      {Cut::left, Cut::top, Centre::none},      // topleft
      {Cut::left, Cut::top, Centre::x},         // top
      {Cut::right, Cut::top, Centre::none},     // topright
      {Cut::left, Cut::top, Centre::y},         // left
      {Cut::none, Cut::none, Centre::none},     // centred
      {Cut::right, Cut::top, Centre::y},        // right
      {Cut::left, Cut::bottom, Centre::none},   // botleft
      {Cut::left, Cut::bottom, Centre::x},      // bot
      {Cut::right, Cut::bottom, Centre::none},  // botright
      {Cut::none, Cut::top, Centre::none},      // topStretched
      {Cut::none, Cut::top, Centre::y},         // horizontallyStretched
      {Cut::none, Cut::bottom, Centre::none},   // botStretched
      {Cut::none, Cut::none, Centre::none},     // stretched
      {Cut::left, Cut::none, Centre::none},     // leftStretched
      {Cut::left, Cut::none, Centre::x},        // verticallyStretched
      {Cut::right, Cut::none, Centre::none},    // rightstretched
  }};
  const auto index = static_cast<size_t>(justify);
  // Catches a value outside the enum, for example one cast from a number.
  if (index >= placements.size()) return {};
  const Placement& p = placements[index];
  Bounds area = dest;
  // The first cut spans the full height and the second trims that strip. For a 20 by 10 rectangle
  // placed right in (0, 0, 100, 50), they give (80, 0, 20, 50), then (80, 0, 20, 10), and centring
  // on y gives (80, 20, 20, 10).
  Bounds strip = cut(area, p.across, getSize());
  strip = cut(strip, p.down, getSize());
  if (p.centre == Centre::x) return strip.atXCentre(dest);
  if (p.centre == Centre::y) return strip.atYCentre(dest);
  return strip;
}

bool Bounds::contains(Vec2 point) const {
  return halfOpenContains(_x, _y, _w, _h, point);
}

bool Bounds::intersects(const Bounds& b) const {
  const auto holdsCornerOf = [](const Bounds& area, const Bounds& other) {
    return area.contains(other.getTopLeft()) || area.contains(other.getTopRight()) ||
           area.contains(other.getBottomLeft()) || area.contains(other.getBottomRight());
  };
  // Both directions are needed: a rectangle lying well inside a larger one contains none of the
  // larger one's corners.
  return holdsCornerOf(*this, b) || holdsCornerOf(b, *this);
}

Bounds Bounds::getScreenBounds() {
  const platform::ui::UiSystem* ui = platform::ui::UiSystem::current();
  if (!ui) return {};
  return Bounds(ui->screenSize());
}

Bounds Bounds::getRelativeBounds(const platform::GameObject& g) {
  const auto* rect = g.getComponent<platform::ui::RectTransform>();
  if (!rect) return {};
  const Vec2 position = rect->localPosition(), size = rect->size();
  return {position.x, position.y, size.x, size.y};
}

Bounds Bounds::getAbsoluteBounds(const platform::GameObject& g) {
  const auto* rect = g.getComponent<platform::ui::RectTransform>();
  if (!rect) return {};
  const Vec2 position = rect->worldPosition(), size = rect->size();
  return {position.x, position.y, size.x, size.y};
}

void Bounds::setBounds(platform::GameObject& g) const {
  platform::ui::RectTransform& rect = platform::ui::rectOf(g);
  rect.setAnchors({0, 0}, {1, 1});
  rect.setPivot({0.5f, 0.5f});
  rect.setOffsetMin({_x, _y});
  rect.setOffsetMax({_x + _w, _y + _h});
}

std::string Bounds::toString() const {
  std::string text;
  for (const float value : {_x, _y, _w, _h}) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (!text.empty()) text += ' ';
    // A failed conversion adds an empty range, so no unset buffer bytes reach the text.
    // std::to_chars ignores the locale, so the decimal sign is a point everywhere.
    text.append(buffer, error == std::errc() ? end : buffer);
  }
  return text;
}
