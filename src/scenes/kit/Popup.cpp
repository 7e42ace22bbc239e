/*
 * Builds popups in two layers: popupFrame makes the bare widgets, and popup adds the behaviour on
 * top. The fader drives the frame's canvas group, and both the cross and, where allowed, the shade
 * close through that one fader. The returned structs only point at objects owned by the scene.
 */
#include "scenes/kit/Popup.h"

#include "platform/ui/Fitters.h"
#include "platform/ui/RectMask.h"
#include "scenes/kit/RightToLeftMirror.h"

namespace scenes::kit {

using namespace platform::ui;

namespace {
constexpr float kCloseSize = 80;
}

void PopupShade::onPointerClick(PointerEventData&) {
  // Raised before closesOnTap is read, so a handler can still decide whether this same tap closes
  // the popup.
  onTap.raise();
  if (closesOnTap && fader != nullptr) fader->closePopup(true, true);
}

PopupFrame popupFrame(platform::GameObject& screen, const std::string& name, const std::string& titleKey) {
  PopupFrame p;
  RectTransform& rootRect = addWidget(screen, name);
  rootRect.stretchToParent();
  platform::GameObject& root = rootRect.gameObject();
  p.root = &root;
  p.canvas = &root.addComponent<Canvas>();
  p.canvas->overrideSorting = true;
  p.canvas->sortingOrder = kPopupSortingOrder;
  // A nested canvas with its own sorting needs its own raycaster for its widgets to receive
  // touches.
  root.addComponent<GraphicRaycaster>();
  p.group = &root.addComponent<CanvasGroup>();

  // Added before the card, so that the card is drawn over it.
  RectTransform& shadeRect = addWidget(root, "Shade");
  shadeRect.stretchToParent();
  p.shade = &shadeRect.gameObject().addComponent<Image>();
  p.shade->color = theme::kOverlay;

  p.card = card(root);
  p.card.rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  p.card.rect->setPivot({0.5f, 0.5f});
  // The height of 0 is only a start: the fitter below sets it from the card's contents.
  p.card.rect->setSizeDelta({kPopupCardWidth, 0});
  p.card.image->raycastTarget = true;  // touches on the card stay on the card
  p.card.column->spacing = theme::kSpacing4;
  p.card.rect->gameObject().addComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::Fit::PreferredSize;
  // The title keeps clear of the cross on both sides, so that it stays centred.
  Row titleBar = row(p.card.rect->gameObject(), 0);
  titleBar.rect->gameObject().setName("TitleBar");
  const float clear = kCloseSize + theme::kSpacing3;
  titleBar.group->padding = {clear, clear, 0, 0};
  titleBar.group->childForceExpandWidth = true;
  LabelStyle heading = kHeadingStyle;
  heading.alignment = Alignment::MiddleCenter;
  p.title = titleKey.empty() ? writtenLabel(titleBar.rect->gameObject(), "Title", heading)
                             : label(titleBar.rect->gameObject(), titleKey, heading);

  p.close = iconButton(p.card.rect->gameObject(), sprites::Icon::close, kCloseSize, theme::kTextMuted);
  RectTransform& cross = *p.close.rect;
  cross.gameObject().setName("CloseButton");
  // Otherwise the card's column would place the cross as one more row and count it in the card's
  // height.
  cross.gameObject().getComponent<LayoutElement>()->ignoreLayout = true;
  cross.setAnchors({1, 1}, {1, 1});
  cross.setPivot({1, 1});
  cross.setAnchoredPosition({-theme::kSpacing3, -theme::kSpacing3});
  cross.setSizeDelta({kCloseSize, kCloseSize});
  // In right-to-left languages this moves the cross to the top left: anchors and pivot go from x 1
  // to 0, and the inset changes sign.
  cross.gameObject().addComponent<RightToLeftMirror>().placement = true;
  return p;
}

Popup popup(platform::GameObject& screen, const std::string& titleKey) {
  const PopupFrame frame = popupFrame(screen, "Popup " + titleKey, titleKey);
  // The values follow the field order of Popup; the two nulls are the fader and the shade, filled
  // in below.
  Popup p{frame.root, frame.canvas, nullptr, nullptr, frame.card, frame.title, frame.close};
  p.fader = &p.root->addComponent<PopupFadeInActiveSetter>();
  p.fader->canvasGroup = frame.group;
  p.shade = &frame.shade->gameObject().addComponent<PopupShade>();
  p.shade->fader = p.fader;
  // The handler captures the component and not p, which is a local that ends with this call.
  PopupFadeInActiveSetter* fader = p.fader;
  p.close.button->onClick().subscribe([fader] { fader->onClosePopup(); });
  p.fader->closePopup(false, false);
  return p;
}

}  // namespace scenes::kit
