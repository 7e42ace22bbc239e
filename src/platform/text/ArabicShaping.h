#pragma once

#include <string>
#include <string_view>

namespace platform {

// Arabic letters of a UTF-8 text in their contextual presentation forms (initial, medial, final,
// isolated; lam-alef joined into one glyph), the forms the Arabic font draws as they are. The text
// stays in logical order: a layout that runs right to left puts it, line by line, in display order.
// Without keepDiacritics the Arabic vowel and other combining marks are dropped; with
// arabicIndicDigits the European digits become Arabic-Indic ones. Other characters pass unchanged.
std::string shapeArabic(std::string_view utf8, bool keepDiacritics, bool arabicIndicDigits);

}  // namespace platform
