#pragma once

#include <string_view>
#include <vector>

namespace platform {

// The Unicode blocks the game tests texts for (right-to-left scripts, scripts the fonts of retired
// languages needed).
enum class UnicodeBlock {
  Hebrew,
  Arabic,
  Hiragana,
  Katakana,
  CjkUnifiedIdeographs,
  HangulSyllables,
  HangulJamo,
  HangulCompatibilityJamo,
};

// Whether any character of the UTF-8 text lies in one of the blocks (ICU's block data). Bytes that are
// not valid UTF-8 count as no character.
bool containsCharacterOf(std::string_view utf8, const std::vector<UnicodeBlock>& blocks);

}  // namespace platform
