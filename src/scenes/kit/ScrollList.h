#pragma once

#include <functional>

#include "scenes/kit/Containers.h"
#include "scenes/kit/RecyclingList.h"

namespace scenes::kit {

struct ScrollList {
  platform::ui::RectTransform* rect = nullptr;
  VirtualizedScrollRect* scroll = nullptr;
  platform::ui::RectTransform* content = nullptr;
  ListRow* rowTemplate = nullptr;
  RecyclingList* list = nullptr;
};

// A vertical scroll view of rows `rowHeight` high that recycles a pool of copies of one template row;
// `buildRow` adds the widgets of the template (a raised-surface panel laid out as a row) once. The pool
// holds `visibleRows` + 2 x `bufferRows` rows.
ScrollList scrollList(platform::GameObject& parent, float rowHeight,
                      const std::function<void(platform::GameObject& row)>& buildRow, Size size = {},
                      int visibleRows = 10, int bufferRows = 10);

}  // namespace scenes::kit
