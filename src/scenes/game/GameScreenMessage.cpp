/*
 * Builds a one-label message card along the bottom of a parent and hands back the FadingMessage
 * that drives it. The component gets the card's label and its CanvasGroup, so text and opacity
 * belong to one object, and the card is switched off before it is returned.
 */
#include "scenes/game/GameScreenMessage.h"

#include "UI/FadingMessage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Fitters.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Label.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform::ui;

namespace {

constexpr float kSideMargin = 64;
constexpr float kBottomMargin = 48;

}  // namespace

FadingMessage& messageCard(platform::GameObject& parent, float bottomMargin) {
  kit::Card card = kit::card(parent);
  RectTransform& rect = *card.rect;
  // Anchored to both bottom corners, so the width in the size delta is relative: under a parent
  // 1000 wide, -2 * 64 gives a card of 872. The zero height is a placeholder that the
  // ContentSizeFitter replaces, growing upwards from the bottom pivot.
  rect.setAnchors({0, 0}, {1, 0});
  rect.setPivot({0.5f, 0});
  rect.setAnchoredPosition({0, bottomMargin});
  rect.setSizeDelta({-2 * kSideMargin, 0});
  card.image->color = theme::kSurfaceRaised;
  auto& fitter = rect.gameObject().addComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  auto& group = rect.gameObject().addComponent<CanvasGroup>();
  group.blocksRaycasts = false;

  kit::Label text = kit::writtenLabel(rect.gameObject(), "MessageText",
                                      {theme::kBodySize, theme::kText, true, Alignment::MiddleCenter});
  text.text->setWrap(true);

  auto& message = rect.gameObject().addComponent<FadingMessage>();
  message.text = text.text;
  message.group = &group;
  rect.gameObject().setActive(false);
  return message;
}

FadingMessage& gameMessage(platform::GameObject& boardArea) {
  FadingMessage& message = messageCard(boardArea, kBottomMargin);
  message.gameObject().setName("GameMessage");
  return message;
}

}  // namespace scenes
