#include "scenes/loading/ConsentPopup.h"

#include <vector>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/RichTextMarkup.h"
#include "Ravelstone/consent/OpenHyperlinks.h"
#include "platform/scene/Clone.h"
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

// The consent manager fills the popup's texts as they come from the dictionary; once it has, they are
// set as the dictionary's labels set theirs, so that in Arabic and Hebrew the letters are joined and the
// lines read right to left: the two labels (the title and the accept button's) render themselves again,
// and the description, the manager's own markup, is shaped the same way.
class ConsentTexts : public Clonable<ConsentTexts> {
 public:
  std::vector<LanguageUpdater*> labels;
  Text* description = nullptr;

  void remapAfterClone(const CloneMap& map) override {
    for (LanguageUpdater*& label : labels) label = map.map(label);
    description = map.map(description);
  }

 protected:
  void onStarted() override {
    for (LanguageUpdater* label : labels) label->updateString();
    const QmLanguage::Lang language = LanguageDictionary::getOrCreateInstance()->getLanguage();
    if (description == nullptr) return;
    // As large as the labels of the language: the Arabic and Hebrew letters are drawn larger.
    description->setFontSize(theme::kBodySize * LanguageUpdater::scaleFor(language));
    if (!QmLanguage::isRightToLeft(language)) return;
    description->setText(shapeRichText(description->text(), language == QmLanguage::Lang::Arabic));
    description->setRightToLeft(true);
  }
};

// Above the game scene's screens, which the popup outlives.
constexpr int kConsentSortingOrder = 500;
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
  Runtime::current().destroyImmediate(popup.close.rect->gameObject());

  GameObject& body = popup.card.rect->gameObject();
  // As high as its text, so that no empty band opens above the button.
  RectTransform& description = kit::sizedWidget(body, "Description", {});
  auto& text = description.gameObject().addComponent<Text>();
  text.setFontSize(theme::kBodySize);
  text.setAlignment(Alignment::UpperCenter);
  text.color = theme::kText;
  description.gameObject().addComponent<OpenHyperlinks>();
  kit::TextButton accept = kit::primaryButton(body, "consent_accept");
  accept.rect->gameObject().setName("ConsentAcceptButton");
  auto& texts = canvasObject.addComponent<ConsentTexts>();
  texts.labels = {popup.title.updater, accept.label.updater};
  texts.description = &text;
  popup.fader->showPopup(false);
  return root;
}

}  // namespace scenes
