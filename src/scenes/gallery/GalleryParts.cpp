/*
 * Adds one small gallery widget to a parent per call and returns a handle for further changes.
 * Numbers and glyphs ignore raycasts, so a click reaches whatever lies behind them.
 */
#include "scenes/gallery/GalleryParts.h"

#include "scenes/kit/RightToLeftMirror.h"

namespace scenes::gallery_parts {

using namespace platform::ui;
using kit::sprites::Icon;
using platform::GameObject;

Text& number(GameObject& parent, const std::string& digits, const kit::LabelStyle& style) {
  // levelList looks this object up by the name "Value" to replace the digits in its recycled rows,
  // so the name must not change on its own.
  RectTransform& rect = kit::sizedWidget(parent, "Value", {});
  auto& text = rect.gameObject().addComponent<Text>();
  text.setText(digits);
  text.setFontSize(style.size);
  text.color = style.colour;
  text.setBold(style.bold);
  text.setAlignment(style.alignment);
  text.raycastTarget = false;
  rect.gameObject().addComponent<kit::RightToLeftMirror>();
  return text;
}

Image& glyph(GameObject& parent, Icon icon, float size, Color colour) {
  RectTransform& rect = kit::sizedWidget(parent, "Glyph", {size, size});
  auto& image = rect.gameObject().addComponent<Image>();
  image.sprite = kit::sprites::icon(icon);
  image.preserveAspect = true;
  image.color = colour;
  image.raycastTarget = false;
  return image;
}

kit::Label wrapped(GameObject& parent, const std::string& key, const kit::LabelStyle& style) {
  kit::Label label = kit::label(parent, key, style);
  label.text->setWrap(true);
  return label;
}

}  // namespace scenes::gallery_parts
