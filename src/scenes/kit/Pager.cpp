/*
 * Builds the pager row and switches its arrows at the ends. Children are added in reading order
 * (previous, middle, next), and both arrows start from the same left-pointing icon.
 */
#include "scenes/kit/Pager.h"

#include "scenes/kit/RightToLeftMirror.h"

namespace scenes::kit {

namespace {

IconButton arrow(platform::GameObject& row, const std::string& name, bool forward) {
  IconButton button = iconButton(row, sprites::Icon::arrowLeft);
  button.rect->gameObject().setName(name);
  button.rect->setSizeDelta({kIconButtonSize, kIconButtonSize});  // the row keeps it round
  button.icon->gameObject().addComponent<RightToLeftMirror>().mirrorsGraphic = true;
  // The mirror negates whatever scale it finds, so this flip and the language's combine: the next
  // arrow goes from -1 to 1, the previous one from 1 to -1.
  if (forward) button.icon->rectTransform().setLocalScale({-1, 1});
  return button;
}

}  // namespace

// With 3 pages, index 2 leaves only previous on; a count of 0 at index 0 turns both off.
void Pager::showPage(int index, int count) const {
  if (previous.button != nullptr) previous.button->interactable = index > 0;
  if (next.button != nullptr) next.button->interactable = index + 1 < count;
}

Pager pager(platform::GameObject& parent, const std::string& previousName, const std::string& nextName,
            float height) {
  Pager p;
  p.row = row(parent, theme::kSpacing3, {-1, height});
  p.row.rect->gameObject().setName("Pager");
  p.row.group->childAlignment = platform::ui::Alignment::MiddleCenter;
  // The row leaves heights alone, so the arrows and the middle each set their own.
  p.row.group->childControlHeight = false;
  platform::GameObject& bar = p.row.rect->gameObject();
  p.previous = arrow(bar, previousName, false);
  p.middle = column(bar, 0, {-1, -1, 1});
  p.middle.rect->setSizeDelta({0, height});
  p.middle.group->childAlignment = platform::ui::Alignment::MiddleCenter;
  p.next = arrow(bar, nextName, true);
  return p;
}

}  // namespace scenes::kit
