#include "scenes/loading/ConsentPopup.h"

#include "Ravelstone/consent/OpenHyperlinks.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Popup.h"
#include "scenes/theme/Theme.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;

namespace {
// Above the game scene's screens, which the popup outlives.
constexpr int kConsentSortingOrder = 500;
constexpr float kDescriptionHeight = 240;
}  // namespace

GameObject& buildConsentPopupTemplate(GameObject& parent) {
  GameObject& root = parent.addChild("popup_Consent");
  root.setActive(false);
  RectTransform& canvasRect = addWidget(root, "ConsentCanvas");
  GameObject& canvasObject = canvasRect.gameObject();
  auto& canvas = canvasObject.addComponent<Canvas>();
  canvas.sortingOrder = kConsentSortingOrder;
  auto& scaler = canvasObject.addComponent<CanvasScaler>();
  scaler.referenceResolution = theme::kReferenceResolution;
  scaler.matchWidthOrHeight = theme::kMatchWidthOrHeight;
  canvasObject.addComponent<GraphicRaycaster>();

  kit::Popup popup = kit::popup(canvasObject, "consent_welcome");
  popup.canvas->sortingOrder = kConsentSortingOrder + kit::kPopupSortingOrder;
  // Accepting is the only way on.
  platform::Runtime::current().destroyImmediate(popup.close.rect->gameObject());
  GameObject& body = popup.card.rect->gameObject();
  RectTransform& description = kit::sizedWidget(body, "Description", {-1, kDescriptionHeight});
  auto& text = description.gameObject().addComponent<Text>();
  text.setFontSize(theme::kBodySize);
  text.setAlignment(Alignment::UpperCenter);
  text.color = theme::kText;
  description.gameObject().addComponent<OpenHyperlinks>();
  kit::TextButton accept = kit::primaryButton(body, "consent_accept");
  accept.rect->gameObject().setName("ConsentAcceptButton");
  popup.fader->showPopup(false);
  return root;
}

}  // namespace scenes
