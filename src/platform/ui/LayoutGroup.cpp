/*
 * Computes the sizes layout groups ask for and places their children in rows, columns or grids.
 * The passes must run in order: horizontal input, horizontal placement, vertical input, vertical
 * placement. The horizontal input gathers the child list that all later passes reuse, and each
 * input pass stores totals that the linear placement on that axis reads back. Positions are
 * measured from the left and top edges.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace platform::ui {

// Relies on the enumerators being listed in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1
// across and 5 / 3 = 1 gives 0.5 down.
float alignmentOnAxis(Alignment alignment, int axis) {
  const int index = static_cast<int>(alignment);
  return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

RectTransform& LayoutGroup::rectTransform() const {
  return rectOf(gameObject());
}

void LayoutGroup::calculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (GameObject* child : gameObject().children()) {
    if (!child->activeInHierarchy() || child->isDestroyed() || layout::ignoresLayout(*child)) continue;
    if (auto* rect = child->getComponent<RectTransform>()) rectChildren_.push_back(rect);
  }
}

// With size 300, padding 10 and 20 and a block of 100, the spare space is 170; centred, the block
// starts at 10 + 85 = 95. Content larger than the group makes the spare space negative, so centred
// or end-aligned blocks begin before the padding.
float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + padding.along(axis);
  const float available = rectTransform().size()[axis];
  return padding.start(axis) + (available - required) * alignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position) const {
  setChildAlongAxis(child, axis, position, child.size()[axis]);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
  child.setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                      position, size);
}

void LayoutGroup::onEnabled() {
  layout::markDirty();
}
void LayoutGroup::onDisabled() {
  layout::markDirty();
}

void LinearLayoutGroup::calculateLayoutInputHorizontal() {
  // The base step must come first, since it gathers the children that calculateAlongAxis measures.
  LayoutGroup::calculateLayoutInputHorizontal();
  calculateAlongAxis(0);
}

void LinearLayoutGroup::calculateLayoutInputVertical() {
  calculateAlongAxis(1);
}

void LinearLayoutGroup::childSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                   float& flexible) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (control) {
    min = layout::minSize(child, axis);
    preferred = layout::preferredSize(child, axis);
    flexible = layout::flexibleSize(child, axis);
  } else {
    // The size the child already has serves as both minimum and preferred, so an uncontrolled
    // child's slot does not shrink below it.
    min = preferred = child.sizeDelta()[axis];
    flexible = 0;
  }
  // Forced expansion gives a child at least one share of the surplus but keeps a larger share of
  // its own.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void LinearLayoutGroup::calculateAlongAxis(int axis) {
  const float combinedPadding = padding.along(axis);
  // True for a column's width or a row's height. There the largest child decides the total, while
  // along the main axis the children add up.
  const bool alongOtherAxis = vertical_ != (axis == 1);
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  const auto& children = rectChildren();
  for (const RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    childSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after each child, one too many. Three children of 50 with spacing 10 and
  // padding 20 give 20 + 180 - 10 = 190.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  setLayoutInput(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

// Across the main axis each child is fitted on its own; along it, the stored totals decide how the
// children share the size. Those totals must come from the same axis's input pass.
void LinearLayoutGroup::setChildrenAlongAxis(int axis) {
  const float size = rectTransform().size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool alongOtherAxis = vertical_ != (axis == 1);
  const float alignment = alignmentOnAxis(childAlignment, axis);
  // A copy, so that reversing does not disturb the gathered list that the other passes use.
  std::vector<RectTransform*> children = rectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    const float inner = size - padding.along(axis);
    for (RectTransform* child : children) {
      float min = 0, preferred = 0, flexible = 0;
      childSizes(*child, axis, min, preferred, flexible);
      // With an inner size of 200, a child with minimum 20 and preferred 80 gets 80, or the full
      // 200 if it is flexible.
      const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = startOffset(axis, required);
      if (control) {
        setChildAlongAxis(*child, axis, start, required);
      } else {
        // The child keeps its own size and is aligned inside the slot it would have filled.
        setChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
      }
    }
    return;
  }

  const float totalMin = axis == 0 ? minWidth() : minHeight();
  const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  float position = padding.start(axis);
  float flexibleMultiplier = 0;
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    // With nothing flexible the whole block is aligned. Otherwise the surplus is shared: 100 spare
    // over flexible sizes 1 and 3 gives 25 per unit, so 25 and 75.
    if (totalFlexible == 0) {
      position = startOffset(axis, totalPreferred - padding.along(axis));
    } else {
      flexibleMultiplier = surplus / totalFlexible;
    }
  }
  float minToPreferred = 0;
  // Between the two totals all children grow in step: size 250 with totals 200 and 300 gives 0.5,
  // halfway from minimum to preferred. Below the minimum it stays 0 and the children overflow.
  // Equal totals would divide by zero.
  if (totalMin != totalPreferred)
    minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  for (RectTransform* child : children) {
    float min = 0, preferred = 0, flexible = 0;
    childSizes(*child, axis, min, preferred, flexible);
    const float childSize = lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
    if (control) {
      setChildAlongAxis(*child, axis, position, childSize);
    } else {
      setChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
    }
    // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly laid
    // out.
    position += childSize + spacing;
  }
}

namespace {

// n cells have n - 1 gaps, so one gap is added before dividing: 320 with cells of 100 and gaps of
// 10 gives 330 / 110 = 3. The 0.001 absorbs rounding error, and the minimum of 1 lets callers
// divide by the result.
int cellsThatFit(float available, float cell, float gap) {
  return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount;
  } else if (constraint == Constraint::FixedRowCount) {
    // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    minColumns = preferredColumns = (count + constraintCount - 1) / std::max(1, constraintCount);
  } else {
    minColumns = 1;
    // Prefers a nearly square grid: 10 children ask for 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  auto width = [&](int columns) {
    return padding.along(0) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
  };
  setLayoutInput(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int rows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    rows = (count + constraintCount - 1) / std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = constraintCount;
  } else {
    // The row count depends on the final width, so this must run after the horizontal placement.
    const float width = rectTransform().size().x;
    const int columns = cellsThatFit(width - padding.along(0), cellSize.x, spacing.x);
    rows = (count + columns - 1) / columns;
  }
  const float height = padding.along(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  setLayoutInput(height, height, -1, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  if (axis == 0) {
    // Sizes first; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : children) {
      setChildAlongAxis(*child, 0, 0, cellSize.x);
      setChildAlongAxis(*child, 1, 0, cellSize.y);
    }
    return;
  }
  const Vec2 area = rectTransform().size();
  const int count = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = (count + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = (count + rows - 1) / rows;
  } else {
    columns = cellsThatFit(area.x - padding.along(0), cellSize.x, spacing.x);
    rows = cellsThatFit(area.y - padding.along(1), cellSize.y, spacing.y);
  }
  const bool rightToLeft = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool bottomUp = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  int alongMain = 0, alongOther = 0;
  if (startAxis == Axis::Horizontal) {
    // Limits the cells per line to the number of children, so that a short line is aligned by the
    // space it uses: 3 children with room for 5 columns make a block 3 wide. The minimum of 1
    // avoids dividing by zero in an empty group.
    alongMain = std::max(1, std::min(columns, count));
    alongOther = std::max(1, std::min(rows, (count + alongMain - 1) / alongMain));
  } else {
    alongMain = std::max(1, std::min(rows, count));
    alongOther = std::max(1, std::min(columns, (count + alongMain - 1) / alongMain));
  }
  const int usedColumns = startAxis == Axis::Horizontal ? alongMain : alongOther;
  const int usedRows = startAxis == Axis::Horizontal ? alongOther : alongMain;
  const Vec2 required{
      static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
      static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
  const Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int column = startAxis == Axis::Horizontal ? i % alongMain : i / alongMain;
    int row = startAxis == Axis::Horizontal ? i / alongMain : i % alongMain;
    // Mirrors within the used cells only, so the block keeps its place: with 3 used columns,
    // column 0 becomes 2.
    if (rightToLeft) column = usedColumns - 1 - column;
    if (bottomUp) row = usedRows - 1 - row;
    RectTransform& child = *children[static_cast<size_t>(i)];
    setChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    setChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

}  // namespace platform::ui
