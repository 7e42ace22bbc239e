/*
 * Decodes UTF-8 text one code point at a time and stops at the first that lies in a requested
 * block. Broken bytes become U+FFFD, which is in none of the ranges.
 */
#include "Quillmarsh/language/UnicodeBlocks.h"

#include <cstdint>

namespace unicode_blocks {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

Range rangeOf(Block block) {
  switch (block) {
    case Block::Hebrew: return {0x0590, 0x05FF};
    case Block::Arabic: return {0x0600, 0x06FF};
    case Block::Hiragana: return {0x3040, 0x309F};
    case Block::Katakana: return {0x30A0, 0x30FF};
    case Block::CjkUnifiedIdeographs: return {0x4E00, 0x9FFF};
    case Block::HangulSyllables: return {0xAC00, 0xD7AF};
    case Block::HangulJamo: return {0x1100, 0x11FF};
    case Block::HangulCompatibilityJamo: return {0x3130, 0x318F};
  }
  // A range whose first is above its last matches no code point; reached only by a value outside
  // the enum.
  return {1, 0};
}

// Decodes the code point at `pos` and advances past it; a malformed byte yields U+FFFD and one byte.
char32_t nextCodePoint(std::string_view text, size_t& pos) {
  const auto lead = static_cast<uint8_t>(text[pos]);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || pos + static_cast<size_t>(length) > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits: 0xD7 0x90 gives 0x17, then 0x17 << 6 | 0x10 =
  // 0x5D0, a Hebrew letter.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[pos + static_cast<size_t>(i)]);
    if ((next >> 6) != 0x2) {
      // Only the lead byte is skipped, so a sound character right after a cut-off one is still
      // read.
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  pos += static_cast<size_t>(length);
  return cp;
}

}  // namespace

bool containsAny(std::string_view utf8, std::initializer_list<Block> blocks) {
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = nextCodePoint(utf8, pos);
    for (Block block : blocks) {
      const Range range = rangeOf(block);
      if (cp >= range.first && cp <= range.last) return true;
    }
  }
  return false;
}

}  // namespace unicode_blocks
