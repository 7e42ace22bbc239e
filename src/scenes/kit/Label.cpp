#include "scenes/kit/Label.h"

#include "Quillmarsh/language/LanguageDictionary.h"
#include "scenes/kit/RightToLeftMirror.h"

namespace scenes::kit {

void ScriptSizedText::apply() {
  if (text == nullptr) return;
  text->setFontSize(size *
                    LanguageUpdater::scaleFor(LanguageDictionary::getOrCreateInstance()->getLanguage()));
  text->rectTransform().setLocalScale({1, 1});
}

Label label(platform::GameObject& parent, const std::string& key, const LabelStyle& style, Size size) {
  platform::ui::RectTransform& rect = sizedWidget(parent, "Label " + key, size);
  auto& text = rect.gameObject().addComponent<platform::ui::Text>();
  text.setFontSize(style.size);
  text.color = style.colour;
  text.setBold(style.bold);
  text.setAlignment(style.alignment);
  text.raycastTarget = false;
  auto& updater = rect.gameObject().addComponent<LanguageUpdater>();
  updater.Reset();  // takes the text as its rich text, shaped and flagged right to left where it must be
  updater.forceCase = style.forceCase;
  updater.key = key;
  updater.updateString();
  auto& sized = rect.gameObject().addComponent<ScriptSizedText>();
  sized.text = &text;
  sized.size = style.size;
  sized.apply();
  rect.gameObject().addComponent<RightToLeftMirror>();
  return {&rect, &text, &updater};
}

}  // namespace scenes::kit
