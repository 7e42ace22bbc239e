#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/gallery/KitSection.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/Label.h"

// The small parts the gallery's kit sections are made of, and the sections of its second half.
namespace scenes::gallery_parts {

// A plain number: digits read the same in every language, so it needs no dictionary key.
platform::ui::Text& number(platform::GameObject& parent, const std::string& digits,
                           const kit::LabelStyle& style);
// A glyph of the icon font at a size, in a colour.
platform::ui::Image& glyph(platform::GameObject& parent, kit::sprites::Icon icon, float size,
                           platform::ui::Color colour);
// A label that wraps at its width.
kit::Label wrapped(platform::GameObject& parent, const std::string& key, const kit::LabelStyle& style);

void tabBar(platform::GameObject& page, KitSection& kit);
void settingsCard(platform::GameObject& page, KitSection& kit);
void levelList(platform::GameObject& page, KitSection& kit);

}  // namespace scenes::gallery_parts
