/*
 * Gathers the current language's texts and appends them to a text component, spread over frames,
 * with a stored flag telling whether the work is still due.
 */
#include "Quillmarsh/language/widgets/LanguageCreateFontCache.h"

#include <string>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Text.h"

namespace {

// Until a flag is wired, isSet gives false, so createCache does its work on each call.
LanguageCreateFontCache::StoredFlag& storedFlag() {
  static LanguageCreateFontCache::StoredFlag wired;
  return wired;
}

}  // namespace

void LanguageCreateFontCache::setStoredFlag(StoredFlag flag) {
  storedFlag() = std::move(flag);
}

platform::Routine LanguageCreateFontCache::createCache() {
  co_await platform::nextFrame();
  if (storedFlag().isSet()) co_return;
  const std::shared_ptr<LanguageDictionary> dictionary = LanguageDictionary::getOrCreateInstance();
  std::string all;
  for (const std::string& key : dictionary->getAllKeys()) {
    // Every text but the name of Hindi, which is no longer offered.
    if (key != "language_hindi") all += dictionary->getKey(key) + "\n";
  }
  co_await platform::nextFrame();
  if (text != nullptr) text->setText(text->text() + all);
  // Set last, so a routine stopped earlier leaves the work due; it is set even when text is null.
  storedFlag().set();
}

void LanguageCreateFontCache::remapAfterClone(const platform::CloneMap& map) {
  text = map.map(text);
}
