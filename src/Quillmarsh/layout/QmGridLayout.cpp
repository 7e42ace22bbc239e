/*
 * Derives a cell size from the grid's rectangle, then gives each participating child an offset and
 * a size in cells. The layout callbacks and updateXY go through resized(), which sets cellSize
 * before it calls resizeChild, since the placement reads it. Mapping a click back to a cell
 * divides by the same stored size, so it depends on an earlier resized().
 */
#include "Quillmarsh/layout/QmGridLayout.h"

#include <limits>

#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Fitters.h"

namespace {

float cellLength(float length, float margin, float spacing, int count) {
  if (count == 0) return 0;
  // The margin counts on both sides: a length of 320 with margin 10, spacing 5 and 4 cells gives
  // (320 - 20 - 15) / 4 = 71.25.
  return (length - 2 * margin - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
}

// The index of the cell of this length under a distance, cut towards zero; 0 for a cell of no length.
int cellIndex(float distance, float length) {
  // Written as a negation so that a NaN length gives 0 as well, like a zero or negative one.
  if (!(length > 0)) return 0;
  const double index = static_cast<double>(distance) / length;
  // A tiny cell length can push the quotient beyond the int range, where the cast would be
  // undefined, so it is capped first.
  return index >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(index);
}

bool ignoredInGrid(const platform::GameObject& child) {
  const auto* position = child.getComponent<QmGridLayoutPosition>();
  return position && position->ignoreInGridLayout;
}

}  // namespace

void QmGridLayout::resized() {
  const platform::ui::Vec2 size = rectTransform().size();
  cellSize = {cellLength(size.x, margin.x, spacing.x, nRowsW),
              cellLength(size.y, margin.y, spacing.y, nRowsH)};
  int i = 0;
  int counted = 0;
  for (platform::GameObject* child : gameObject().children()) {
    // Ignored children use no index, do not count towards the capacity and keep their active flag.
    if (ignoredInGrid(*child)) continue;
    if (shouldDisableRemainingChildren) {
      // Children are counted whatever their active flag, so one that was switched off comes back
      // once it fits: a 3 by 2 grid activates the first six.
      const bool fits = counted++ < nRowsW * nRowsH;
      child->setActive(fits);
      if (!fits) continue;
    } else if (!child->activeSelf()) {
      // An inactive child takes no index here, so the ones after it close up.
      continue;
    }
    // A child with its own QmGridLayoutPosition still uses up an index, so later children do not
    // move into the cell its order would have given it.
    resizeChild(i++, *child);
  }
}

void QmGridLayout::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  resized();
  // A grid without rows or columns has no ratio to give.
  if (!shouldForceAspectRatioToMakeSquaredCells || nRowsW <= 0 || nRowsH <= 0) return;
  if (auto* fitter = gameObject().getComponent<platform::ui::AspectRatioFitter>())
    fitter->setAspectRatio(static_cast<float>(nRowsW) / static_cast<float>(nRowsH));
}

void QmGridLayout::updateXY(int x, int y) {
  nRowsW = x;
  nRowsH = y;
  resized();
}

void QmGridLayout::resizeChild(int i, platform::GameObject& item) {
  // With 3 columns, i = 7 lands in column 1 of row 2. The zero checks avoid an integer division by
  // zero.
  float column = nRowsW == 0 ? 0 : static_cast<float>(i % nRowsW);
  float row = nRowsW == 0 ? 0 : static_cast<float>(i / nRowsW);
  float w = 1, h = 1;
  if (const auto* position = item.getComponent<QmGridLayoutPosition>()) {
    if (position->ignoreInGridLayout) return;
    column = position->x;
    row = position->y;
    w = position->w;
    h = position->h;
  }
  // With 4 columns, column 0 becomes 3 and column 3 becomes 0.
  if (reversedX) column = static_cast<float>(nRowsW) - column - 1;
  if (reversedY) row = static_cast<float>(nRowsH) - row - 1;
  auto* rect = item.getComponent<platform::ui::RectTransform>();
  if (!rect) return;
  // The spacing between spanned cells is not added.
  setChildBounds(*rect, cellPadding.x + margin.x + column * cellSize.x + column * spacing.x,
                 cellPadding.y + margin.y + row * cellSize.y + row * spacing.y,
                 w * cellSize.x - 2 * cellPadding.x, h * cellSize.y - 2 * cellPadding.y);
}

void QmGridLayout::setChildBounds(platform::ui::RectTransform& item, float x, float y, float w, float h) {
  setChildAlongAxis(item, 0, x, w);
  setChildAlongAxis(item, 1, y, h);
}

bool QmGridLayout::calculateXYFromClickPosition(int& cellX, int& cellY, platform::ui::Vec2 point) const {
  const platform::ui::Vec2 size = rectTransform().size();
  // The near margin edge counts as inside, the far one as outside.
  const bool inside = margin.x <= point.x && point.x < size.x - margin.x && margin.y <= point.y &&
                      point.y < size.y - margin.y;
  if (!inside) {
    cellX = cellY = -1;
    return false;
  }
  // The margin and the spacing are not subtracted.
  cellX = cellIndex(point.x, cellSize.x);
  cellY = cellIndex(point.y, cellSize.y);
  return true;
}
