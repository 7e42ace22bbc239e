/*
 * Builds the kit's touchable widgets from a shared base object and keeps their look in step with
 * their state. Text and icon buttons go through the same base, which stacks an optional shadow and
 * a background, while a tappable card reuses a card's own panel. All of them carry a feedback
 * component that reads the button late in each update, so callers change the button's flags and
 * never restyle it.
 */
#include "scenes/kit/Buttons.h"

namespace scenes::kit {
namespace {

using namespace platform::ui;
using platform::GameObject;

constexpr float kSecondaryButtonHeight = 96;
// The shadow: this much below the button, its edge fading over this much.
constexpr float kShadowDrop = 6, kShadowBlur = 12;
constexpr Color kShadowColour{0, 0, 0, 0.45f};

// Non-owning pointers to what the base built, for the public builders to copy into their handles.
struct Parts {
  RectTransform* rect;
  Button* button;
  Image* background;
  CanvasGroup* group;
};

// Pressing shows as scale and disabling as opacity; the tint only darkens a little while pressed.
void pressTint(Button& button) {
  // Highlighted and disabled stay plain white, which as a multiplying tint leaves the background's
  // colour alone; dimming is left to the group's opacity.
  button.highlightedColor = button.disabledColor = {1, 1, 1, 1};
  button.pressedColor = {0.9f, 0.9f, 0.9f, 1};
}

// A button object holding its shadow and its tinted background, both filling it; the background is what
// the pointer hits and what the button tints.
Parts buttonBase(platform::GameObject& parent, const std::string& name, Size size, Color colour, float radius,
                 bool shadow) {
  // The outer object takes the layout size and carries the button, so the shadow, the face and
  // later content scale and fade together.
  RectTransform& rect = sizedWidget(parent, name, size);
  platform::GameObject& object = rect.gameObject();
  if (shadow) {
    RectTransform& below = addWidget(object, "Shadow");
    below.stretchToParent();
    // The shadow sprite holds its fade in a margin around the shape, so the rectangle grows by the
    // blur on each side and then moves down by the drop. With 12 and 6 it reaches 18 below the
    // button, 6 above it and 12 to either side.
    below.setOffsetMin({-kShadowBlur, -kShadowBlur - kShadowDrop});
    below.setOffsetMax({kShadowBlur, kShadowBlur - kShadowDrop});
    auto& image = below.gameObject().addComponent<Image>();
    image.sprite = sprites::shadow(radius, kShadowBlur);
    image.type = Image::Type::Sliced;
    image.color = kShadowColour;
    // The shadow spills outside the button, and touches there must not count as hits.
    image.raycastTarget = false;
  }
  RectTransform& face = addWidget(object, "Background");
  face.stretchToParent();
  auto& background = face.gameObject().addComponent<Image>();
  background.sprite = sprites::panel(radius);
  background.type = Image::Type::Sliced;
  background.color = colour;
  auto& button = object.addComponent<Button>();
  button.targetGraphic = &background;
  pressTint(button);
  auto& group = object.addComponent<CanvasGroup>();
  auto& feedback = object.addComponent<ButtonFeedback>();
  feedback.button = &button;
  feedback.group = &group;
  return {&rect, &button, &background, &group};
}

TextButton textButton(platform::GameObject& parent, const std::string& key, Size size, float height,
                      Color colour, float radius, float textSize) {
  // The style's fixed height replaces any height the caller passed; width and flexible share are
  // kept.
  size.height = height;
  Parts parts = buttonBase(parent, "Button " + key, size, colour, radius, true);
  LabelStyle style{textSize, theme::kText, true, Alignment::MiddleCenter, LanguageUpdater::Case::defaultCase};
  Label text = label(parts.rect->gameObject(), key, style);
  // The text stays on one line, inset at both sides so that it keeps clear of the rounded ends.
  text.text->setWrap(false);
  text.rect->stretchToParent();
  text.rect->setOffsetMin({theme::kSpacing4, 0});
  text.rect->setOffsetMax({-theme::kSpacing4, 0});
  return {parts.rect, parts.button, parts.background, parts.group, text};
}

}  // namespace

// Recomputes scale and opacity from the button's present state on each run, so nothing has to be
// undone on release. Without a button it does nothing, and a missing rectangle or group skips just
// its own effect.
void ButtonFeedback::onLateUpdate() {
  if (button == nullptr) return;
  auto* rect = gameObject().getComponent<RectTransform>();
  // A button disabled while held goes back to full size at once.
  const bool pressed = button->isPressed() && button->interactable;
  if (rect != nullptr) {
    const float scale = pressed ? theme::kPressedScale : 1;
    rect->setLocalScale({scale, scale});
  }
  if (group != nullptr) group->alpha = button->interactable ? 1 : theme::kDisabledOpacity;
}

TextButton primaryButton(platform::GameObject& parent, const std::string& key, Size size) {
  // A radius of half the height turns the ends into half circles: 60 for a height of 120.
  return textButton(parent, key, size, theme::kMainButtonHeight, theme::kPrimary,
                    theme::kMainButtonHeight / 2, theme::kButtonTextSize);
}

TextButton secondaryButton(platform::GameObject& parent, const std::string& key, Size size) {
  return textButton(parent, key, size, kSecondaryButtonHeight, theme::kSecondary, theme::kButtonRadius,
                    theme::kBodySize);
}

IconButton iconButton(platform::GameObject& parent, sprites::Icon icon, float diameter, Color iconColour) {
  Parts parts =
      buttonBase(parent, "IconButton", {diameter, diameter}, theme::kSurfaceRaised, diameter / 2, false);
  RectTransform& glyph = addWidget(parts.rect->gameObject(), "Icon");
  glyph.stretchToParent();
  // At the default diameter of 96 the inset is 25.92, which leaves the glyph a box of about 44.
  const float inset = diameter * 0.27f;
  glyph.setOffsetMin({inset, inset});
  glyph.setOffsetMax({-inset, -inset});
  auto& image = glyph.gameObject().addComponent<Image>();
  image.sprite = sprites::icon(icon);
  image.preserveAspect = true;
  image.color = iconColour;
  image.raycastTarget = false;
  return {parts.rect, parts.button, parts.background, &image, parts.group};
}

TappableCard tappableCard(platform::GameObject& parent, const std::string& name, Size size) {
  Card face = card(parent, size);
  GameObject& object = face.rect->gameObject();
  object.setName(name);
  // The panel under a card is built to let touches through, so without this the button would have
  // no surface to be hit.
  face.image->raycastTarget = true;
  auto& button = object.addComponent<Button>();
  button.targetGraphic = face.image;
  pressTint(button);
  auto& feedback = object.addComponent<ButtonFeedback>();
  feedback.button = &button;
  feedback.group = &object.addComponent<CanvasGroup>();
  return {face, &button};
}

}  // namespace scenes::kit
