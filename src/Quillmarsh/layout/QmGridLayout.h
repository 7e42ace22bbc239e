#pragma once

#include "platform/ui/LayoutGroup.h"

// Places its children on a fixed grid of nRowsW columns by nRowsH rows, in child order or at the cell a
// QmGridLayoutPosition gives, counted from the top left (or the right, or the bottom, when reversed). Code
// that changes a setting calls resized(), which places every child at once.
class QmGridLayout : public platform::Clonable<QmGridLayout, platform::ui::LayoutGroup> {
 public:
  int nRowsW = 1;
  int nRowsH = 1;
  platform::ui::Vec2 cellSize{0, 0};
  platform::ui::Vec2 spacing{0, 0};
  platform::ui::Vec2 margin{0, 0};
  platform::ui::Vec2 cellPadding{0, 0};
  bool reversedX = false, reversedY = false;
  // Deactivates the children beyond the grid's cell count.
  bool shouldDisableRemainingChildren = false;
  // Gives the aspect-ratio fitter of the same object the ratio of columns to rows.
  bool shouldForceAspectRatioToMakeSquaredCells = false;

  void resized();
  void updateXY(int x, int y);
  // Places the child as the i-th grid entry.
  void resizeChild(int i, platform::GameObject& item);
  // Left edge x and top edge y from the grid's top-left corner.
  void setChildBounds(platform::ui::RectTransform& item, float x, float y, float w, float h);
  // The cell under a point in the grid's own units (from its top-left corner); false, and (-1, -1), for a
  // point outside the margins.
  bool calculateXYFromClickPosition(int& cellX, int& cellY, platform::ui::Vec2 localClickPoint) const;

  void calculateLayoutInputHorizontal() override;
  void setLayoutHorizontal() override { resized(); }
  void setLayoutVertical() override { resized(); }
};
