/*
 * Applies a language choice and looks up offered languages by exact id.
 */
#include "Models/LanguageChoice.h"

#include "QmPlayerPrefs.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Services/ServiceProvider.h"

void chooseLanguage(QmLanguage::Lang language) {
  QmPlayerPrefs::setLanguage(language);
  LanguageDictionary::setInstanceLanguage(language);
  // Notified last, so that listeners fetching their texts again find the new language already in
  // place.
  if (auto* broadcast = Chess::Services::ServiceProvider::LanguageObserver()) broadcast->Notify();
}

std::optional<QmLanguage::Lang> offeredLanguageWithId(std::string_view id) {
  for (QmLanguage::Lang language : QmLanguage::getAllLanguages()) {
    if (QmLanguage::getLanguageId(language) == id) return language;
  }
  return std::nullopt;
}
