#pragma once

#include <initializer_list>
#include <string_view>

// Tests for characters of the Unicode blocks that decide text direction and retired-language names.
// Text is UTF-8; a malformed sequence counts as a character of no block.
namespace unicode_blocks {

enum class Block { Hebrew, Arabic, Hiragana, Katakana, CjkUnifiedIdeographs, HangulSyllables, HangulJamo,
                   HangulCompatibilityJamo };

bool containsAny(std::string_view utf8, std::initializer_list<Block> blocks);

}  // namespace unicode_blocks
