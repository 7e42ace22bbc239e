/*
 * Builds the advert's widgets once and then shows or hides them according to the manager's state.
 * The component polls its source in refresh at every update, and the manager alone holds the
 * advert and its remaining time. The close button goes the other way: it tells the manager to
 * close the advert, then refreshes the overlay.
 */
#include "platform/publisher/overlay/AdvertOverlay.h"

#include <cmath>
#include <string>

#include "platform/publisher/DesktopManager.h"
#include "platform/render/Sprites.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::publisher {
namespace {

constexpr ui::Vec2 kCardSize{720, 480};
constexpr float kCloseSize = 96;

// Both anchors sit at the parent's middle, so the size delta is the widget's full size.
ui::RectTransform& centred(GameObject& parent, const std::string& name, ui::Vec2 size) {
  ui::RectTransform& rect = ui::addWidget(parent, name);
  rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.setSizeDelta(size);
  return rect;
}

}  // namespace

AdvertOverlay& AdvertOverlay::create(Scene& scene, Source source, const AdvertOverlayLook& look) {
  GameObject& root = scene.createRoot("AdvertOverlay");
  root.addComponent<ui::Canvas>().sortingOrder = kSortingOrder;
  auto& scaler = root.addComponent<ui::CanvasScaler>();
  scaler.referenceResolution = look.referenceResolution;
  scaler.matchWidthOrHeight = look.matchWidthOrHeight;
  root.addComponent<ui::GraphicRaycaster>();
  ui::rectOf(root);
  auto& overlay = root.addComponent<AdvertOverlay>();
  overlay.source_ = std::move(source);

  // The shade takes every touch, so nothing beneath the advert can be used while it shows.
  ui::RectTransform& shade = ui::addWidget(root, "Shade");
  shade.stretchToParent();
  shade.gameObject().addComponent<ui::Image>().color = look.shade;
  // The shade, not the root, is what gets switched off: the card goes with it as its child, while
  // this component on the root stays active and can show it again.
  overlay.content_ = &shade.gameObject();

  ui::RectTransform& card = centred(shade.gameObject(), "Card", kCardSize);
  auto& cardImage = card.gameObject().addComponent<ui::Image>();
  cardImage.sprite =
      render::SpriteStore::shared().get("panel/" + std::to_string(static_cast<int>(look.cardRadius)));
  cardImage.type = ui::Image::Type::Sliced;
  cardImage.color = look.card;

  ui::RectTransform& countdown = ui::addWidget(card.gameObject(), "Countdown");
  countdown.stretchToParent();
  auto& text = countdown.gameObject().addComponent<ui::Text>();
  text.setFontSize(look.textSize);
  text.setAlignment(ui::Alignment::MiddleCenter);
  text.setBold(true);
  text.color = look.text;
  // The text covers the whole card, so it is kept from taking touches.
  text.raycastTarget = false;
  overlay.countdown_ = &text;

  ui::RectTransform& close = ui::addWidget(card.gameObject(), "Close");
  // Anchor and pivot are both the card's top right corner, so the negative offsets move the cross
  // inwards: with a margin of 16 it covers 16 to 112 units from the card's right edge.
  close.setAnchors({1, 1}, {1, 1});
  close.setPivot({1, 1});
  close.setAnchoredPosition({-look.crossMargin, -look.crossMargin});
  close.setSizeDelta({kCloseSize, kCloseSize});
  auto& cross = close.gameObject().addComponent<ui::Image>();
  cross.sprite = render::SpriteStore::shared().get("icon/close");
  cross.preserveAspect = true;
  cross.color = look.cross;
  overlay.close_ = &close.gameObject().addComponent<ui::Button>();
  overlay.close_->targetGraphic = &cross;
  overlay.close_->onClick().subscribe([&overlay] {
    // The manager is looked up at the click, not when the overlay is built, since the source may
    // answer none by then.
    if (DesktopManager* manager = overlay.source_ ? overlay.source_() : nullptr) manager->closePlaceholder();
    // Shows the result at once instead of at the next update.
    overlay.refresh();
  });

  // Sets the right visibility before the first update, so an idle overlay does not begin with its
  // shade up.
  overlay.refresh();
  return overlay;
}

bool AdvertOverlay::isShowing() const {
  return content_->activeSelf();
}

void AdvertOverlay::refresh() {
  const DesktopManager* manager = source_ ? source_() : nullptr;
  const bool showing = manager != nullptr && manager->placeholder().has_value();
  if (content_->activeSelf() != showing) content_->setActive(showing);
  if (!showing) return;
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time has run out.
  countdown_->setText(std::to_string(static_cast<int>(std::ceil(manager->placeholderSecondsLeft()))));
  // The countdown keeps the frame rate: its seconds turn on time.
  if (Runtime* runtime = Runtime::currentOrNull()) runtime->stayAwake();
}

}  // namespace platform::publisher
