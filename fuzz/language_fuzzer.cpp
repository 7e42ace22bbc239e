// The dictionary loader on a language resource made from the input (scrambled as shipped), then every
// lookup the interface makes of the texts it read.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LanguageScrambler.h"
#include "platform/io/Log.h"

namespace {

std::vector<std::uint8_t> resource;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every language reads the input; English too, so the fallback path meets it as well.
  LanguageDictionary::setResourceReader([](const std::string&) { return std::optional(resource); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  platform::ScopedLogCapture quiet;
  const std::vector<QmLanguage::Lang> languages = QmLanguage::getAllLanguages();
  const QmLanguage::Lang lang = languages[data[0] % languages.size()];
  resource = language_scrambler::scramble(std::span<const std::uint8_t>(data + 1, size - 1));
  LanguageDictionary::setInstanceLanguage(lang);
  const auto dictionary = LanguageDictionary::getOrCreateInstance();
  (void)dictionary->getCurrentLanguageString();
  for (const std::string& key : dictionary->getAllKeys()) {
    const std::string text = LanguageDictionary::get(key);
    (void)LanguageDictionary::ReverseRTLText(text);
    (void)LanguageDictionary::ReverseRTLText(key);
  }
  (void)LanguageDictionary::get(std::nullopt);
  return 0;
}
