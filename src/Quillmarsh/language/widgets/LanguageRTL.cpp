#include "Quillmarsh/language/widgets/LanguageRTL.h"

#include <unordered_set>
#include <vector>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/LanguageUpdater.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace {

// The rich texts below an object, and those of them that a label of the dictionary renders: a label sets
// its own direction with its shaped text, and flagging it here as well would reverse it a second time.
void collectBelow(const platform::GameObject& object, std::vector<platform::ui::Text*>& texts,
                  std::unordered_set<const platform::ui::Text*>& directed) {
  for (platform::GameObject* child : object.children()) {
    for (platform::ui::Text* text : child->getComponents<platform::ui::Text>()) texts.push_back(text);
    for (const LanguageUpdater* label : child->getComponents<LanguageUpdater>())
      directed.insert(label->richText);
    collectBelow(*child, texts, directed);
  }
}

void flagBelow(const platform::GameObject& object, bool rightToLeftLanguage) {
  std::vector<platform::ui::Text*> texts;
  std::unordered_set<const platform::ui::Text*> directed;
  collectBelow(object, texts, directed);
  for (platform::ui::Text* text : texts) {
    if (!text->richText() || text->text().empty() || directed.contains(text)) continue;
    text->setRightToLeft(rightToLeftLanguage && LanguageDictionary::IsRTLWord(text->text()));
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
