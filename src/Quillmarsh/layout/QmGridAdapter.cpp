/*
 * Derives a grid's cell size from the rectangle's length, the spacing and the padding, and marks
 * the layout dirty only when that size changed. The callbacks go through changed(), which defers
 * adapt() to the next frame while the component is active and otherwise runs it at once.
 */
#include "Quillmarsh/layout/QmGridAdapter.h"

#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {

platform::Routine adaptNextFrame(QmGridAdapter& adapter) {
  co_await platform::nextFrame();
  adapter.adapt();
}

float cellToFit(float length, float spacing, float count, float paddings) {
  if (count == 0) return 0;
  // A length of 320 with spacing 10, count 3 and paddings 30 gives (320 - 20 - 30) / 3 = 90.
  return (length - spacing * (count - 1) - paddings) / count;
}

}  // namespace

void QmGridAdapter::adapt() {
  if (!grid || !rect) return;
  const platform::ui::Vec2 size = rect->size();
  platform::ui::Vec2 cell = grid->cellSize;
  if (adaptCellXToFitWidth)
    cell.x = cellToFit(size.x, grid->spacing.x, nCellX, grid->padding.left + grid->padding.right);
  if (adaptCellYToFitHeight)
    cell.y = cellToFit(size.y, grid->spacing.y, nCellY, grid->padding.top + grid->padding.bottom);
  // Stopping at an equal size ends the cycle in which a dirty layout calls the layout setters,
  // which schedule adapt() again.
  if (cell == grid->cellSize) return;
  grid->cellSize = cell;
  platform::ui::layout::markDirty();
}

void QmGridAdapter::changed() {
  if (!isActiveAndEnabled()) {
    adapt();
    return;
  }
  // Dropping the pending routine keeps at most one adaptation waiting.
  stopAllRoutines();
  startRoutine(adaptNextFrame(*this));
}

void QmGridAdapter::changedAndRebuilt() {
  changed();
  if (rect) platform::ui::layout::rebuildImmediate(*rect);
}

void QmGridAdapter::remapAfterClone(const platform::CloneMap& map) {
  grid = map.map(grid);
  rect = map.map(rect);
}
