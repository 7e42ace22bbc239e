/*
 * Assembles a counter button from four faces stacked in one circle, count badges on their corners
 * and a caption underneath. The ChessGameButton on the root receives the objects and texts of each
 * state, while the caller gets the buttons of the three enabled faces through the view. Nothing
 * here chooses a face, writes a count or subscribes to a click, so all of that is left to the
 * counter and to the screen that asked for the button.
 */
#include "scenes/dialogs/GameButtonView.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/RightToLeftMirror.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform::ui;
using platform::GameObject;

namespace {

// The pill is two half circles of radius 26 with a straight part of 96 - 52 = 44 between them.
constexpr float kBadgeHeight = 52, kWideBadgeWidth = 96;

// A face filling the button's circle.
kit::IconButton face(GameObject& holder, const std::string& name, kit::sprites::Icon icon, Color iconColour) {
  kit::IconButton button = kit::iconButton(holder, icon, kGameButtonSize, iconColour);
  button.rect->gameObject().setName(name);
  // Stretching makes every face follow the size of its holder, so the faces cover each other
  // exactly.
  button.rect->stretchToParent();
  return button;
}

// A rounded badge on the top corner of the reading side's end (mirrored right to left), with a bold
// count; `width` beyond its height makes it a pill.
struct Badge {
  GameObject* object;
  Text* count;
};

Badge badge(GameObject& owner, const std::string& name, Color colour, float width, const std::string& text) {
  RectTransform& rect = addWidget(owner, name);
  rect.setAnchors({1, 1}, {1, 1});
  // The pivot sits on the face's corner: a badge 52 wide reaches 13 beyond it and 39 inwards, one
  // 96 wide reaches 24 beyond and 72 inwards.
  rect.setPivot({0.75f, 0.75f});
  rect.setSizeDelta({width, kBadgeHeight});
  rect.gameObject().addComponent<kit::RightToLeftMirror>().placement = true;
  auto& image = rect.gameObject().addComponent<Image>();
  // Half the height as radius rounds the ends fully, and slicing keeps them undistorted when the
  // badge is wider than high.
  image.sprite = kit::sprites::panel(kBadgeHeight / 2);
  image.type = Image::Type::Sliced;
  image.color = colour;
  // The unlimited badge is a sibling of the faces, not a child of one, so as a raycast target it
  // would keep touches from the face beneath it.
  image.raycastTarget = false;
  RectTransform& label = addWidget(rect.gameObject(), "Count");
  label.stretchToParent();
  auto& count = label.gameObject().addComponent<Text>();
  count.setFontSize(theme::kCaptionSize);
  count.setBold(true);
  count.setWrap(false);
  count.setAlignment(Alignment::MiddleCenter);
  count.color = theme::kText;
  count.raycastTarget = false;
  count.setText(text);
  return {&rect.gameObject(), &count};
}

}  // namespace

GameButtonView gameButton(GameObject& parent, const std::string& name, kit::sprites::Icon icon,
                          const std::string& captionKey) {
  GameButtonView view;
  view.rect = &kit::sizedWidget(parent, name, {kGameButtonSlotWidth, kGameButtonRowHeight});
  GameObject& root = view.rect->gameObject();
  RectTransform& circle = addWidget(root, "Faces");
  // Pinned to the top centre, the circle of 120 leaves 50 free on each side of the 220 slot and
  // the lower 96 for the caption.
  circle.setAnchors({0.5f, 1}, {0.5f, 1});
  circle.setPivot({0.5f, 1});
  circle.setSizeDelta({kGameButtonSize, kGameButtonSize});
  GameObject& faces = circle.gameObject();

  auto& counter = root.addComponent<ChessGameButton>();
  view.counter = &counter;
  kit::IconButton normal = face(faces, "Normal", icon, theme::kText);
  kit::IconButton empty = face(faces, "Empty", icon, theme::kTextMuted);
  kit::IconButton unlimited = face(faces, "Infinite", icon, theme::kText);
  kit::IconButton disabled = face(faces, "Disabled", icon, theme::kTextMuted);
  disabled.button->interactable = false;  // drawn at the kit's disabled opacity
  // The disabled face's button has no field in the view, so callers can't bind a command to it.
  view.normal = normal.button;
  view.empty = empty.button;
  view.unlimited = unlimited.button;
  counter.contentGO = &normal.rect->gameObject();
  counter.contentEmptyGO = &empty.rect->gameObject();
  counter.contentInfiniteGO = &unlimited.rect->gameObject();
  counter.contentDisabledGO = &disabled.rect->gameObject();

  // Nothing left: a gold "+" offers more.
  badge(empty.rect->gameObject(), "More", theme::kGold, kBadgeHeight, "+");
  GameObject& disabledFace = disabled.rect->gameObject();
  counter.disabledContentNoValue =
      badge(disabledFace, "NoValue", theme::kTextMuted, kBadgeHeight, "+").object;
  // A bare holder without picture or text. The disabled count badges are children of the face, not
  // of this object, so switching it leaves them as they are.
  counter.disabledContentValue = &addWidget(disabledFace, "Value").gameObject();

  GameObject& normalFace = normal.rect->gameObject();
  // Each count exists twice, in a round badge and in a pill on the same corner, once for the
  // normal and once for the disabled face. As children of their face they vanish together with it.
  const Badge small = badge(normalFace, "Badge", theme::kSecondary, kBadgeHeight, "");
  const Badge wide = badge(normalFace, "WideBadge", theme::kSecondary, kWideBadgeWidth, "");
  const Badge smallOff = badge(disabledFace, "DisabledBadge", theme::kSurface, kBadgeHeight, "");
  const Badge wideOff = badge(disabledFace, "DisabledWideBadge", theme::kSurface, kWideBadgeWidth, "");
  counter.valueGO = small.object;
  counter._text = small.count;
  counter.valueOverflowGO = wide.object;
  counter._textOverflow = wide.count;
  counter.valueDisabledGO = smallOff.object;
  counter._textDisabled = smallOff.count;
  counter.valueDisabledOverflowGO = wideOff.object;
  counter._textDisabledOverflow = wideOff.count;
  // The unlimited badge shows in both states, so it sits over every face.
  counter.valueDisabledInfiniteGO =
      badge(faces, "InfiniteBadge", theme::kSecondary, kBadgeHeight, "\u221E").object;
  // This badge lies outside the disabled face and doesn't fade with it. The group lets its
  // background and sign fade as one, to the opacity handed over next.
  counter.infiniteBadgeGroup = &counter.valueDisabledInfiniteGO->addComponent<CanvasGroup>();
  counter.disabledOpacity = theme::kDisabledOpacity;

  kit::LabelStyle style = kit::kCaptionStyle;
  style.alignment = Alignment::MiddleCenter;
  view.caption = kit::label(root, captionKey, style);
  // Anchored along the whole bottom edge, so the zero width below means exactly the slot's width.
  view.caption.rect->setAnchors({0, 0}, {1, 0});
  view.caption.rect->setPivot({0.5f, 0});
  view.caption.rect->setSizeDelta({0, kGameButtonCaptionHeight});
  view.caption.text->setWrap(true);
  return view;
}

}  // namespace scenes
