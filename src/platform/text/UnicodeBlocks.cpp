/*
 * Decodes the text to UTF-16, asks ICU for the block of each character and stops at the first one
 * whose block is in the caller's list. An empty text or an empty list gives false.
 */
#include "platform/text/UnicodeBlocks.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace platform {
namespace {

// Has no default label, so a compiler can warn when an enumerator lacks its case.
UBlockCode icuBlock(UnicodeBlock block) {
  switch (block) {
    case UnicodeBlock::Hebrew:
      return UBLOCK_HEBREW;
    case UnicodeBlock::Arabic:
      return UBLOCK_ARABIC;
    case UnicodeBlock::Hiragana:
      return UBLOCK_HIRAGANA;
    case UnicodeBlock::Katakana:
      return UBLOCK_KATAKANA;
    case UnicodeBlock::CjkUnifiedIdeographs:
      return UBLOCK_CJK_UNIFIED_IDEOGRAPHS;
    case UnicodeBlock::HangulSyllables:
      return UBLOCK_HANGUL_SYLLABLES;
    case UnicodeBlock::HangulJamo:
      return UBLOCK_HANGUL_JAMO;
    case UnicodeBlock::HangulCompatibilityJamo:
      return UBLOCK_HANGUL_COMPATIBILITY_JAMO;
  }
  return UBLOCK_NO_BLOCK;
}

}  // namespace

bool containsCharacterOf(std::string_view utf8, const std::vector<UnicodeBlock>& blocks) {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  // Steps by code point, as a character above U+FFFF takes two units: for U+05D0 followed by
  // U+1F600, i runs 0, 1 and ends at 3.
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (c == 0xFFFD) continue;  // what invalid bytes decode to
    const UBlockCode code = ublock_getCode(c);
    if (std::any_of(blocks.begin(), blocks.end(), [&](UnicodeBlock b) { return icuBlock(b) == code; }))
      return true;
  }
  return false;
}

}  // namespace platform
