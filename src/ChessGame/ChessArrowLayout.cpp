/*
 * Places a hint arrow over its parent grid from two square names. resized does the whole layout:
 * it sets the grid position, lets the grid size the object, then derives angle, scale and the
 * shaft and head rectangles from that size. onUpdate runs it again when the parent's or the
 * arrow's own size differs from the one last recorded.
 */
#include "ChessGame/ChessArrowLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "chessapi/Position.h"
#include "platform/scene/Clone.h"

using platform::ui::Vec2;

// The cached grid pointers and sizes are left at their defaults, so a copy looks up the grid of
// its own parent and is laid out afresh.
ChessArrowLayout::ChessArrowLayout(const ChessArrowLayout& other)
    : Clonable(other),
      srcStr(other.srcStr),
      destStr(other.destStr),
      redArrow(other.redArrow),
      hintArrow(other.hintArrow),
      tail(other.tail),
      head(other.head) {}

// The copied pointers still lead to the source's picture parts until they are mapped here.
void ChessArrowLayout::remapAfterClone(const platform::CloneMap& map) {
  hintArrow = map.map(hintArrow);
  tail = map.map(tail);
  head = map.map(head);
}

void ChessArrowLayout::setChessArrowBounds(float x, float y, float w, float h) {
  gridLayoutPosition->x = x;
  gridLayoutPosition->y = y;
  gridLayoutPosition->w = w;
  gridLayoutPosition->h = h;
  gridLayout->resized();
}

void ChessArrowLayout::resized() {
  const platform::ui::Color colour =
      redArrow ? platform::ui::Color{1, 0, 0, 1} : platform::ui::Color{1, 1, 1, 1};
  if (tail != nullptr) tail->color = colour;
  if (head != nullptr) head->color = colour;
  platform::GameObject* parent = gameObject().parent();
  if (parent == nullptr) return;
  if (gridLayout == nullptr) gridLayout = parent->getComponent<QmGridLayout>();
  if (gridLayoutPosition == nullptr) gridLayoutPosition = gameObject().getComponent<QmGridLayoutPosition>();
  if (gridLayout == nullptr || gridLayoutPosition == nullptr || hintArrow == nullptr) return;
  const Vec2 parentSize = platform::ui::rectOf(*parent).size();
  wParent = parentSize.x;
  hParent = parentSize.y;
  const tarnlock::Position s = tarnlock::Position::fromString(srcStr);
  const tarnlock::Position d = tarnlock::Position::fromString(destStr);
  if (!s.isValid() || !d.isValid()) return;
  const bool reversed = gridLayout->reversedX || gridLayout->reversedY;
  // The grid position is the corner cell of the move's box. From (4,6) to (4,4) it is c = 4, r =
  // 4; on a reversed grid it is c = 3, r = 5. Half a cell is then added to start from a square's
  // centre.
  const int c = reversed ? std::max(s.getX(), d.getX()) - 1 : std::min(s.getX(), d.getX());
  const int r = reversed ? std::max(s.getY(), d.getY()) - 1 : std::min(s.getY(), d.getY());
  const float baseAngle = reversed ? 0.0f : 180.0f;
  const int dx = d.getX() - s.getX(), dy = d.getY() - s.getY();
  setChessArrowBounds(static_cast<float>(c) + 0.5f, static_cast<float>(r) + 0.5f,
                      static_cast<float>(std::abs(dx)), static_cast<float>(std::abs(dy)));
  // With dx before dy, atan2 measures from the y axis. For dx = 0, dy = -2 it gives 180, and the
  // base of 180 makes 360, reduced to 0: the picture points up. On a reversed grid the result is
  // 180.
  const float degrees = static_cast<float>(std::atan2(dx, dy) * 180 / std::numbers::pi);
  _angle = std::fmod(baseAngle + degrees, 360.0f);
  // Read only after setChessArrowBounds, because the grid has to apply the new bounds first.
  const Vec2 own = platform::ui::rectOf(gameObject()).size();
  _ownSize = own;
  const float m = std::max(own.x, own.y);
  // A straight move has its length in m already. A slanted one needs the diagonal: 100 by 200
  // gives m = 200, scale 1.118 and length 223.6.
  const float scale = dx != 0 && dy != 0 && m != 0 ? std::sqrt(own.x * own.x + own.y * own.y) / m : 1.0f;
  hintArrow->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  hintArrow->setAnchoredPosition({0, 0});
  hintArrow->setSizeDelta({m, m});
  hintArrow->setLocalScale({scale, scale});
  hintArrow->setLocalRotation(_angle);
  // The shaft and the head keep a cell's proportions whatever the arrow's length.
  const float cell = gridLayout->cellSize.x;
  const float length = m * scale;
  if (tail != nullptr && length > 0) {
    auto& rect = tail->rectTransform();
    rect.setAnchors({0.5f, 0}, {0.5f, 1});
    rect.setPivot({0.5f, 0});
    rect.setAnchoredPosition({0, 0});
    // Dividing by scale cancels the arrow's own scaling: with a cell of 100 and scale 1.118 the
    // width is 17.9 here and 20 when drawn. The negative height leaves room for the head.
    rect.setSizeDelta({kShaftWidth * cell / scale, -kHeadSize * cell / scale});
  }
  if (head != nullptr && length > 0) {
    auto& rect = head->rectTransform();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    rect.setAnchoredPosition({0, 0});
    rect.setSizeDelta({kHeadSize * cell / scale, kHeadSize * cell / scale});
  }
}

void ChessArrowLayout::onUpdate() {
  platform::GameObject* parent = gameObject().parent();
  if (parent == nullptr) return;
  const Vec2 parentSize = platform::ui::rectOf(*parent).size();
  // The recorded sizes start at -1, and _ownSize is stored only after both squares proved valid,
  // so an unfinished layout is tried again on the next update.
  if (parentSize.x != wParent || parentSize.y != hParent ||
      platform::ui::rectOf(gameObject()).size() != _ownSize)
    resized();
}

void ChessArrowLayout::setShowingArrow(bool show) {
  if (hintArrow != nullptr) hintArrow->gameObject().setActive(show);
}

bool ChessArrowLayout::isShowingArrow() const {
  return hintArrow != nullptr && hintArrow->gameObject().activeSelf();
}
