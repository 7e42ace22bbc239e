#include "Quillmarsh/language/widgets/LanguageRTL.h"

#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace {

void flagBelow(const platform::GameObject& object, bool rightToLeftLanguage) {
  for (platform::GameObject* child : object.children()) {
    for (platform::ui::Text* text : child->getComponents<platform::ui::Text>()) {
      if (!text->richText() || text->text().empty()) continue;
      text->setRightToLeft(rightToLeftLanguage && LanguageDictionary::IsRTLWord(text->text()));
    }
    flagBelow(*child, rightToLeftLanguage);
  }
}

}  // namespace

void LanguageRTL::updateAllRTLTexts(platform::GameObject* object) {
  const bool rightToLeftLanguage =
      QmLanguage::isRightToLeft(LanguageDictionary::getOrCreateInstance()->getLanguage());
  if (object == nullptr) {
    object = &gameObject();
    while (object->parent() != nullptr) object = object->parent();
  }
  flagBelow(*object, rightToLeftLanguage);
}

void LanguageRTL::onCreated() {
  instance = this;
  LanguageDictionary::setOnLoaded([] {
    if (instance != nullptr) instance->updateAllRTLTexts();
  });
  updateAllRTLTexts();
}

void LanguageRTL::onDestroyed() {
  if (instance == this) instance = nullptr;
}
