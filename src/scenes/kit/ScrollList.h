#pragma once

#include <functional>
#include <vector>

#include "UI/Abstractions/BaseCanvasUIElement.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/kit/Containers.h"
#include "utils/UIPool.h"

namespace scenes::kit {

// A row of a scroll list: a copy of the list's template row, shown while it is in the list.
class ListRow : public platform::Clonable<ListRow, Chess::UI::Abstractions::BaseCanvasUIElement> {};

// The rows of a scroll list, copies of one template row kept in a pool: showing a new count hands the
// rows back and takes again as many as are needed, copying the template only when the pool runs out.
class PooledList : public platform::Component {
 public:
  platform::ui::RectTransform* content = nullptr;
  std::unique_ptr<Chess::Util::UIPool<ListRow>> pool;

  // Shows `count` rows, top to bottom, each filled by `fill` with its index.
  void show(int count, const std::function<void(ListRow& row, int index)>& fill);
  const std::vector<ListRow*>& rows() const { return _rows; }

 private:
  std::vector<ListRow*> _rows;
};

struct ScrollList {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::ScrollRect* scroll = nullptr;
  platform::ui::RectTransform* content = nullptr;
  ListRow* rowTemplate = nullptr;
  PooledList* list = nullptr;
};

// A vertical scroll view of rows `rowHeight` high; `buildRow` adds the widgets of the template row (a
// raised-surface panel laid out as a row) once.
ScrollList scrollList(platform::GameObject& parent, float rowHeight,
                      const std::function<void(platform::GameObject& row)>& buildRow, Size size = {});

}  // namespace scenes::kit
