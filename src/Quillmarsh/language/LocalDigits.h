#pragma once

#include <string>
#include <string_view>

#include "Quillmarsh/language/QmLanguage.h"

// One rule for the digits of every number the game writes, in labels, titles, counts and figures alike:
// Arabic writes Arabic-Indic digits, every other language (Hebrew too) European ones.
namespace LocalDigits {

bool arabicIndic(QmLanguage::Lang language);
// `text` with its European digits written as `language` writes them.
std::string of(std::string_view text, QmLanguage::Lang language);
// The same in the dictionary's current language.
std::string of(std::string_view text);

}  // namespace LocalDigits
