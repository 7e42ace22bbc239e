/*
 * Copies the parent's width into both heights of the layout element, on a size callback and again
 * from the update whenever the two differ.
 */
#include "ChessGame/ChessGameFlexibleHeight.h"

#include "platform/scene/Clone.h"
#include "platform/ui/LayoutRebuilder.h"

ChessGameFlexibleHeight::ChessGameFlexibleHeight(const ChessGameFlexibleHeight& other)
    : Clonable(other), rectParent(other.rectParent), layoutElement(other.layoutElement) {}

// The copied pointers still name the source's objects, so they are replaced by their counterparts
// from the map.
void ChessGameFlexibleHeight::remapAfterClone(const platform::CloneMap& map) {
  rectParent = map.map(rectParent);
  layoutElement = map.map(layoutElement);
}

void ChessGameFlexibleHeight::onUpdate() {
  // Comparing first avoids marking the layout dirty on each update. Exact equality works because
  // the stored value is a plain copy of the width.
  if (rectParent != nullptr && layoutElement != nullptr &&
      layoutElement->flexibleHeightValue != rectParent->rect().width)
    followWidth();
}

void ChessGameFlexibleHeight::followWidth() {
  if (rectParent == nullptr || layoutElement == nullptr) return;
  const float width = rectParent->rect().width;
  layoutElement->preferredHeightValue = width;
  layoutElement->flexibleHeightValue = width;
  // The layout element is read by the next layout pass, which only runs after a change.
  platform::ui::layout::markDirty();
}
