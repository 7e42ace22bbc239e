/*
 * Builds the layout pieces that screens and widgets are made of: sized widgets, panels, cards,
 * rows, columns, the two screen regions and the badge dot. Larger pieces are made from smaller
 * ones and then renamed and adjusted, so a change to a basic builder reaches everything above it.
 * The header and the body share one height constant, which is what makes them meet without a gap
 * or an overlap.
 */
#include "scenes/kit/Containers.h"

#include <type_traits>

#include "scenes/kit/KitSprites.h"
#include "scenes/kit/RightToLeftMirror.h"

namespace scenes::kit {

using namespace platform::ui;

RectTransform& sizedWidget(platform::GameObject& parent, const std::string& name, Size size) {
  RectTransform& rect = addWidget(parent, name);
  // With all three sizes negative no layout element is added. One given size is enough to add it,
  // and the others keep their negative value, meaning unset.
  if (size.width >= 0 || size.height >= 0 || size.flexible >= 0) {
    auto& element = rect.gameObject().addComponent<LayoutElement>();
    element.preferredWidthValue = size.width;
    element.preferredHeightValue = size.height;
    // One share serves both axes, so the same size request works in a row and in a column.
    element.flexibleWidthValue = element.flexibleHeightValue = size.flexible;
  }
  return rect;
}

Panel panel(platform::GameObject& parent, Color colour, float radius, Size size) {
  RectTransform& rect = sizedWidget(parent, "Panel", size);
  auto& image = rect.gameObject().addComponent<Image>();
  image.sprite = sprites::panel(radius);
  image.type = Image::Type::Sliced;
  image.color = colour;
  image.raycastTarget = false;
  return {&rect, &image};
}

// A row or column group whose children's sizes it controls, spread across and stacked along its axis.
template <typename Group>
Group& linearGroup(platform::GameObject& object, float spacing) {
  // The group type decides the stretching at compile time: a column expands its children across
  // its width but not its height, and a row does the opposite. Spare room along the axis then goes
  // to children that ask for a flexible share.
  auto& group = object.addComponent<Group>();
  group.spacing = spacing;
  group.childControlWidth = group.childControlHeight = true;
  group.childForceExpandWidth = std::is_same_v<Group, VerticalLayoutGroup>;
  group.childForceExpandHeight = std::is_same_v<Group, HorizontalLayoutGroup>;
  return group;
}

Card card(platform::GameObject& parent, Size size) {
  Panel base = panel(parent, theme::kSurface, theme::kCardRadius, size);
  base.rect->gameObject().setName("Card");
  auto& group = linearGroup<VerticalLayoutGroup>(base.rect->gameObject(), theme::kSpacing3);
  const float pad = theme::kCardPadding;
  group.padding = {pad, pad, pad, pad};
  return {base.rect, base.image, &group};
}

Row row(platform::GameObject& parent, float spacing, Size size) {
  RectTransform& rect = sizedWidget(parent, "Row", size);
  auto& group = linearGroup<HorizontalLayoutGroup>(rect.gameObject(), spacing);
  group.childAlignment = Alignment::MiddleLeft;
  // Rows get the mirror because their order follows the reading direction; a column's
  // top-to-bottom order does not.
  rect.gameObject().addComponent<RightToLeftMirror>();
  return {&rect, &group};
}

Column column(platform::GameObject& parent, float spacing, Size size) {
  RectTransform& rect = sizedWidget(parent, "Column", size);
  return {&rect, &linearGroup<VerticalLayoutGroup>(rect.gameObject(), spacing)};
}

Row headerSlot(platform::GameObject& screen) {
  Row header = row(screen, theme::kSpacing3);
  header.rect->gameObject().setName("Header");
  // Anchored along the parent's top edge with the pivot on that edge, so a width delta of 0 means
  // the full width and the height of 144 hangs downwards.
  header.rect->setAnchors({0, 1}, {1, 1});
  header.rect->setPivot({0.5f, 1});
  header.rect->setSizeDelta({0, kHeaderHeight});
  header.rect->setAnchoredPosition({0, 0});
  const float side = theme::kSpacing4;
  header.group->padding = {side, side, theme::kSpacing3, theme::kSpacing3};
  // Rows expand heights by default; turned off here so that the round buttons are not stretched
  // into ovals.
  header.group->childForceExpandHeight = false;
  return header;
}

Column screenBody(platform::GameObject& screen) {
  Column body = column(screen, theme::kSpacing4);
  body.rect->gameObject().setName("Body");
  body.rect->setAnchors({0, 0}, {1, 1});
  body.rect->setPivot({0.5f, 1});
  // Anchored to the whole screen, then cut at the top by the header's height: a screen 1920 high
  // leaves 1776 for the body.
  body.rect->setOffsetMin({0, 0});
  body.rect->setOffsetMax({0, -kHeaderHeight});
  const float side = theme::kSpacing4;
  body.group->padding = {side, side, theme::kSpacing3, side};
  body.group->childForceExpandHeight = false;
  return body;
}

RedDot redDot(platform::GameObject& owner) {
  RectTransform& rect = addWidget(owner, "RedDot");
  // Both anchors are the owner's top-right corner, so the dot follows that corner when the owner
  // changes size.
  rect.setAnchors({1, 1}, {1, 1});
  rect.setPivot({0.5f, 0.5f});
  // The dot's centre sits a third of its size inside the corner, so it overlaps the owner's edge.
  const float inset = theme::kRedDotSize / 3;
  rect.setAnchoredPosition({-inset, -inset});
  rect.setSizeDelta({theme::kRedDotSize, theme::kRedDotSize});
  // The owner may be a row, column or card, whose layout group would otherwise line the dot up
  // with the other children.
  rect.gameObject().addComponent<LayoutElement>().ignoreLayout = true;
  auto& image = rect.gameObject().addComponent<Image>();
  image.sprite = sprites::redDot();
  image.raycastTarget = false;
  rect.gameObject().addComponent<RightToLeftMirror>().placement = true;
  return {&rect, &image};
}

}  // namespace scenes::kit
