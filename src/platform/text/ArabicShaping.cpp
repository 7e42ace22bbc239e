/*
 * Decodes the UTF-8 to UTF-16, filters out the marks if asked, and has ICU shape the rest in two
 * passes, one to measure and one to write, before encoding back to UTF-8. When either pass fails,
 * the caller gets the input as it came, marks and European digits included.
 */
#include "platform/text/ArabicShaping.h"

#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <vector>

namespace platform {
namespace {

// The combining marks of the Arabic block: harakat, Quranic annotation signs, the superscript alef.
bool isArabicMark(char16_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8) ||
         (c >= 0x06EA && c <= 0x06ED);
}

}  // namespace

std::string shapeArabic(std::string_view utf8, bool keepDiacritics, bool arabicIndicDigits) {
  icu::UnicodeString source =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  std::u16string text;
  text.reserve(static_cast<size_t>(source.length()));
  // Single UTF-16 units are enough here: the marks all lie below U+0700, so neither half of a
  // surrogate pair matches and pairs are copied whole.
  for (int32_t i = 0; i < source.length(); ++i) {
    const char16_t c = source.charAt(i);
    if (keepDiacritics || !isArabicMark(c)) text.push_back(c);
  }
  uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
  if (arabicIndicDigits) options |= U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN;
  const auto length = static_cast<int32_t>(text.size());
  UErrorCode status = U_ZERO_ERROR;
  // With no buffer, ICU reports an overflow and returns the length it needs, so that status is the
  // expected one.
  const int32_t needed =
      u_shapeArabic(reinterpret_cast<const UChar*>(text.data()), length, nullptr, 0, options, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(utf8);
  // One unit more leaves room for the terminating NUL. The status must be reset, as ICU functions
  // do nothing when entered with a failure code.
  std::vector<UChar> shaped(static_cast<size_t>(needed) + 1);
  status = U_ZERO_ERROR;
  const int32_t written = u_shapeArabic(reinterpret_cast<const UChar*>(text.data()), length, shaped.data(),
                                        static_cast<int32_t>(shaped.size()), options, &status);
  if (U_FAILURE(status)) return std::string(utf8);
  std::string out;
  icu::UnicodeString(shaped.data(), written).toUTF8String(out);
  return out;
}

}  // namespace platform
