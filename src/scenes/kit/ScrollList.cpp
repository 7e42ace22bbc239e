/*
 * Builds a vertical list from a masked, touch-catching view with two children: the content, where
 * the rows appear, and an inactive holder with one template row. The caller's buildRow fills the
 * template before RecyclingList receives it, and the returned pointers reach into the parts built
 * here.
 */
#include "scenes/kit/ScrollList.h"

#include "platform/ui/RectMask.h"
#include "scenes/kit/KitSprites.h"

namespace scenes::kit {

using namespace platform::ui;

ScrollList scrollList(platform::GameObject& parent, float rowHeight,
                      const std::function<void(platform::GameObject& row)>& buildRow, Size size,
                      int visibleRows, int bufferRows) {
  RectTransform& view = sizedWidget(parent, "ScrollList", size);
  auto& catcher = view.gameObject().addComponent<Image>();
  catcher.color = {0, 0, 0, 0};  // takes the drags between rows
  view.gameObject().addComponent<RectMask>();
  auto& scroll = view.gameObject().addComponent<VirtualizedScrollRect>();

  // The list places its rows itself.
  RectTransform& content = addWidget(view.gameObject(), "Content");
  // Anchored along the view's top edge with the pivot on top, so that added height extends
  // downwards and the top stays in place.
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  scroll.content = &content;

  // The template waits in an inactive holder, out of the layout.
  RectTransform& holder = addWidget(view.gameObject(), "Pool");
  holder.gameObject().setActive(false);
  Row templateRow = row(holder.gameObject(), theme::kSpacing3, {-1, rowHeight});
  templateRow.rect->gameObject().setName("Row");
  templateRow.rect->setSizeDelta({0, rowHeight});
  const float pad = theme::kSpacing4;
  templateRow.group->padding = {pad, pad, theme::kSpacing2, theme::kSpacing2};
  auto& background = templateRow.rect->gameObject().addComponent<Image>();
  background.sprite = sprites::panel(theme::kButtonRadius);
  background.type = Image::Type::Sliced;
  background.color = theme::kSurfaceRaised;
  auto& rowElement = templateRow.rect->gameObject().addComponent<ListRow>();
  rowElement.OnValidate();
  // Has to run before initialize gets the template, so that the pool's copies carry the caller's
  // widgets.
  buildRow(templateRow.rect->gameObject());

  auto& list = view.gameObject().addComponent<RecyclingList>();
  list.entrySpacing = theme::kSpacing2;
  // With the default arguments the pool is 10 + 2 x 10 = 30 rows.
  list.initialize(scroll, content, rowElement, visibleRows, bufferRows);
  return {&view, &scroll, &content, &rowElement, &list};
}

}  // namespace scenes::kit
