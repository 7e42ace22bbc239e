#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/theme/Theme.h"

namespace scenes::kit {

// Sizes a widget asks of the layout group it sits in; below zero leaves that size to its content.
struct Size {
  float width = -1;
  float height = -1;
  // Share of the row's or column's spare room along its axis.
  float flexible = -1;
};

struct Panel {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::Image* image = nullptr;
};

// A tinted rounded rectangle; it lets touches through.
Panel panel(platform::GameObject& parent, platform::ui::Color colour, float radius, Size size = {});

// A surface-coloured panel with the card's radius, whose children stack in a padded column.
struct Card {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::Image* image = nullptr;
  platform::ui::VerticalLayoutGroup* column = nullptr;
};
Card card(platform::GameObject& parent, Size size = {});

// Children side by side (mirrored in right-to-left languages), heights filling the row.
struct Row {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::HorizontalLayoutGroup* group = nullptr;
};
Row row(platform::GameObject& parent, float spacing = theme::kSpacing2, Size size = {});

// Children stacked top to bottom, widths filling the column, heights their own.
struct Column {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::VerticalLayoutGroup* group = nullptr;
};
Column column(platform::GameObject& parent, float spacing = theme::kSpacing2, Size size = {});

// The bar at the top of a screen where the header (coins, streak, back and settings) is placed: a row
// over the screen's width.
inline constexpr float kHeaderHeight = 144;
Row headerSlot(platform::GameObject& screen);
// The screen's content below its header: a padded column over the rest of the screen, each child at its
// own height.
Column screenBody(platform::GameObject& screen);

// The danger dot on the top-right corner of `owner` (top-left in right-to-left languages).
struct RedDot {
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::Image* image = nullptr;
};
RedDot redDot(platform::GameObject& owner);

// A child widget asking `size` of its layout group (shared by the kit's builders).
platform::ui::RectTransform& sizedWidget(platform::GameObject& parent, const std::string& name, Size size);

}  // namespace scenes::kit
