/*
 * Puts the dictionary text of a key on a label's widgets. updateString looks the key up, passes it
 * through render for letter case and replacement, shapes it for Arabic or Hebrew, then writes the
 * text, direction and scale. It runs on creation, enabling and activation, and as the callback
 * registered with the language observer. That registration is made on start and on activation, and
 * dropped on deactivation and destruction, so a hidden label catches up when it is activated
 * again.
 */
#include "Quillmarsh/language/widgets/LanguageUpdater.h"

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LocalDigits.h"
#include "Quillmarsh/language/widgets/RichTextMarkup.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Services/ServiceProvider.h"
#include "platform/scene/Clone.h"
#include "platform/scene/GameObject.h"
#include "platform/text/ArabicShaping.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using Lang = QmLanguage::Lang;
using Observer = Chess::UI::Langauge::LanguageObserver;

// Returns the first text widget whose markup flag equals `rich`, or null. An object can carry one
// of each kind, so the type alone does not tell them apart.
platform::ui::Text* textWidgetOf(const platform::GameObject& object, bool rich) {
  for (platform::ui::Text* widget : object.getComponents<platform::ui::Text>()) {
    if (widget->richText() == rich) return widget;
  }
  return nullptr;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern still
// ends: "a" to "aa" turns "aba" into "aabaa". `from` must not be empty, since an empty pattern
// matches at every position and the loop would not finish.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string LanguageUpdater::render(const std::string& found, bool present, const std::string& dest) const {
  std::string result = found;
  // Case is forced only on text the dictionary supplied; the "?key?" marker of an unknown key
  // keeps the key's own spelling.
  if (present) {
    switch (forceCase) {
      case Case::upperCase:
        result = Utils::toUpper(result);
        break;
      case Case::lowerCase:
        result = Utils::toLower(result);
        break;
      case Case::capitalizeCase:
        result = Utils::capitalize(result, true);
        break;
      case Case::capitalizeEachWordsCase:
        result = Utils::capitalize(result, false);
        break;
      case Case::defaultCase:
        break;
    }
  }
  // Replacing after the case step leaves `dest` as it was written, but replaceSrc is then searched
  // in the already cased text and has to match that form.
  if (!replaceSrc.empty()) replaceAll(result, replaceSrc, dest);
  return result;
}

float LanguageUpdater::scaleFor(Lang language) {
  return language == Lang::Hebrew ? 1.1f : language == Lang::Arabic ? 1.2f : 1.0f;
}

void LanguageUpdater::updateString() {
  const std::shared_ptr<LanguageDictionary> dictionary = LanguageDictionary::getOrCreateInstance();
  if (text == nullptr && richText == nullptr && textInput == nullptr) return;
  const bool present = dictionary->hasKey(key);
  const std::string found = present ? dictionary->getKey(key) : "?" + key + "?";
  const std::string plain = render(found, present, replaceDest);
  const Lang language = dictionary->getLanguage();
  const bool rightToLeft = language == Lang::Arabic || language == Lang::Hebrew;
  // Both text widgets read right to left alike; Arabic-Indic digits belong to Arabic, Hebrew writes
  // European ones.
  const bool shaped = rightToLeft && useArabicShaperIfRequired;
  const bool arabicDigits = LocalDigits::arabicIndic(language);
  if (text != nullptr) {
    text->setText(shaped ? platform::shapeArabic(plain, false, arabicDigits) : plain);
    // Written on each update, also with false, so that a change from Arabic to a left-to-right
    // language clears the earlier direction.
    text->setRightToLeft(shaped);
  }
  if (richText != nullptr) {
    // Rendered a second time because only the rich text may carry the escaped replacement; tags in
    // the dictionary's own text stay live.
    const std::string markup = render(found, present, escapeRichText(replaceDest));
    richText->setText(shaped ? shapeRichText(markup, arabicDigits) : markup);
    richText->setRightToLeft(shaped);
  }
  if (textInput != nullptr) textInput->setText(plain);
  if (_rectT != nullptr) {
    // Scales from the size stored at creation, not the current one, so repeated updates do not add
    // up: two in Hebrew give 1.1, not 1.21.
    _rectT->setLocalScale(_initialScale * scaleFor(language));
  }
}

void LanguageUpdater::Reset() {
  text = textWidgetOf(gameObject(), false);
  richText = textWidgetOf(gameObject(), true);
  textInput = gameObject().getComponent<platform::ui::InputField>();
}

void LanguageUpdater::onCreated() {
  Activatable::onCreated();
  _rectT = gameObject().getComponent<platform::ui::RectTransform>();
  // Has to be read before updateString below, which overwrites the local scale.
  if (_rectT != nullptr) _initialScale = _rectT->localScale();
  if (text == nullptr) text = textWidgetOf(gameObject(), false);
  updateString();
}

void LanguageUpdater::onEnabled() {
  updateString();
}

void LanguageUpdater::onStarted() {
  text = textWidgetOf(gameObject(), false);
  subscribe();
}

void LanguageUpdater::Activate() {
  Activatable::Activate();
  // The language may have changed while the label was unsubscribed, so it renders at once instead
  // of waiting for the next notification.
  updateString();
  subscribe();
}

void LanguageUpdater::Deactivate() {
  Activatable::Deactivate();
  unsubscribe();
}

void LanguageUpdater::onDestroyed() {
  Activatable::onDestroyed();
  unsubscribe();
}

// Points a copy at its own widgets; otherwise it would write its text into those of the object it
// was cloned from.
void LanguageUpdater::remapAfterClone(const platform::CloneMap& map) {
  text = map.map(text);
  richText = map.map(richText);
  textInput = map.map(textInput);
}

// The subscriptions live in these two functions only, so that a scoped subscription can replace them.
void LanguageUpdater::subscribe() {
  if (Observer* observer = Chess::Services::ServiceProvider::LanguageObserver()) {
    observer->Subscribe(Observer::Callback::of<&LanguageUpdater::updateString>(this));
  }
}

void LanguageUpdater::unsubscribe() {
  if (Observer* observer = Chess::Services::ServiceProvider::LanguageObserver()) {
    // Names the same method and object as in subscribe, which is what identifies the registration.
    // The callback refers to this component, so it must be gone before the component is.
    observer->Unsubscribe(Observer::Callback::of<&LanguageUpdater::updateString>(this));
  }
}
