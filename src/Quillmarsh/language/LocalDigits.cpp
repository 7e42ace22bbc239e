/*
 * Rewrites ASCII digits as Arabic-Indic ones where the language calls for it, either a given
 * language or the shared dictionary's current one.
 */
#include "Quillmarsh/language/LocalDigits.h"

#include "Quillmarsh/language/LanguageDictionary.h"

namespace LocalDigits {

bool arabicIndic(QmLanguage::Lang language) {
  return language == QmLanguage::Lang::Arabic;
}

std::string of(std::string_view text, QmLanguage::Lang language) {
  if (!arabicIndic(language)) return std::string(text);
  std::string written;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      // U+0660 ARABIC-INDIC DIGIT ZERO onwards, two bytes in UTF-8.
      written.push_back(static_cast<char>(0xD9));
      // '7' becomes 0xD9 0xA7, so each digit lengthens the text by a byte.
      written.push_back(static_cast<char>(0xA0 + (c - '0')));
    } else {
      // Bytes of multi-byte UTF-8 characters lie outside '0' to '9' and pass unchanged.
      written.push_back(c);
    }
  }
  return written;
}

std::string of(std::string_view text) {
  return of(text, LanguageDictionary::getOrCreateInstance()->getLanguage());
}

}  // namespace LocalDigits
