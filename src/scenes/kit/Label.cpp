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

namespace {

platform::ui::Text& textWidget(platform::ui::RectTransform& rect, const LabelStyle& style) {
  auto& text = rect.gameObject().addComponent<platform::ui::Text>();
  text.setFontSize(style.size);
  text.color = style.colour;
  text.setBold(style.bold);
  text.setAlignment(style.alignment);
  text.raycastTarget = false;
  return text;
}

// Added after any LanguageUpdater of the label, so that they follow a language change after it.
void followLanguage(platform::ui::Text& text, const LabelStyle& style) {
  auto& sized = text.gameObject().addComponent<ScriptSizedText>();
  sized.text = &text;
  sized.size = style.size;
  sized.apply();
  text.gameObject().addComponent<RightToLeftMirror>();
}

}  // namespace

Label label(platform::GameObject& parent, const std::string& key, const LabelStyle& style, Size size) {
  platform::ui::RectTransform& rect = sizedWidget(parent, "Label " + key, size);
  platform::ui::Text& text = textWidget(rect, style);
  auto& updater = rect.gameObject().addComponent<LanguageUpdater>();
  updater.Reset();  // takes the text as its rich text, shaped and flagged right to left where it must be
  updater.forceCase = style.forceCase;
  updater.key = key;
  updater.updateString();
  followLanguage(text, style);
  return {&rect, &text, &updater};
}

Label writtenLabel(platform::GameObject& parent, const std::string& name, const LabelStyle& style,
                   Size size) {
  platform::ui::RectTransform& rect = sizedWidget(parent, name, size);
  platform::ui::Text& text = textWidget(rect, style);
  followLanguage(text, style);
  return {&rect, &text, nullptr};
}

}  // namespace scenes::kit
