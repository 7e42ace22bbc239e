#include "scenes/kit/ScrollList.h"

#include "platform/ui/Fitters.h"
#include "platform/ui/RectMask.h"
#include "scenes/kit/KitSprites.h"

namespace scenes::kit {

using namespace platform::ui;

void PooledList::show(int count, const std::function<void(ListRow& row, int index)>& fill) {
  pool->ReturnAll();
  _rows.clear();
  for (int i = 0; i < count; ++i) {
    ListRow* row = pool->Get();
    if (row == nullptr) break;
    row->gameObject().setParent(&content->gameObject());
    _rows.push_back(row);
    fill(*row, i);
  }
}

ScrollList scrollList(platform::GameObject& parent, float rowHeight,
                      const std::function<void(platform::GameObject& row)>& buildRow, Size size) {
  RectTransform& view = sizedWidget(parent, "ScrollList", size);
  auto& catcher = view.gameObject().addComponent<Image>();
  catcher.color = {0, 0, 0, 0};  // takes the drags between rows
  view.gameObject().addComponent<RectMask>();
  auto& scroll = view.gameObject().addComponent<ScrollRect>();

  RectTransform& content = addWidget(view.gameObject(), "Content");
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  auto& rows = content.gameObject().addComponent<VerticalLayoutGroup>();
  rows.spacing = theme::kSpacing2;
  rows.childControlWidth = rows.childControlHeight = true;
  rows.childForceExpandHeight = false;
  content.gameObject().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  scroll.content = &content;

  // The template and the rows handed back wait in an inactive holder, out of the layout.
  RectTransform& holder = addWidget(view.gameObject(), "Pool");
  holder.gameObject().setActive(false);
  Row templateRow = row(holder.gameObject(), theme::kSpacing3, {-1, rowHeight});
  templateRow.rect->gameObject().setName("Row");
  const float pad = theme::kSpacing4;
  templateRow.group->padding = {pad, pad, theme::kSpacing2, theme::kSpacing2};
  auto& background = templateRow.rect->gameObject().addComponent<Image>();
  background.sprite = sprites::panel(theme::kButtonRadius);
  background.type = Image::Type::Sliced;
  background.color = theme::kSurfaceRaised;
  auto& rowElement = templateRow.rect->gameObject().addComponent<ListRow>();
  rowElement.OnValidate();
  buildRow(templateRow.rect->gameObject());

  auto& list = view.gameObject().addComponent<PooledList>();
  list.content = &content;
  list.pool = std::make_unique<Chess::Util::UIPool<ListRow>>(&rowElement, &holder.gameObject(), 0, true);
  return {&view, &scroll, &content, &rowElement, &list};
}

}  // namespace scenes::kit
