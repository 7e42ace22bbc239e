#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/UnicodeBlocks.h"

namespace platform {
namespace {

TEST(UnicodeBlocks, FindsCharactersOfTheAskedBlocksOnly) {
  using B = UnicodeBlock;
  const std::vector<UnicodeBlock> japaneseOrKorean = {
      B::Hiragana,        B::Katakana,   B::CjkUnifiedIdeographs,
      B::HangulSyllables, B::HangulJamo, B::HangulCompatibilityJamo};
  struct Case {
    std::string text;
    std::vector<UnicodeBlock> blocks;
    bool found;
  };
  const Case cases[] = {
      {"", japaneseOrKorean, false},
      {"Magnus", japaneseOrKorean, false},
      {"name \xe3\x81\x82", japaneseOrKorean, true},  // Hiragana a
      {"\xe3\x82\xab", japaneseOrKorean, true},       // Katakana ka
      {"\xe6\xa3\x8b", japaneseOrKorean, true},       // CJK ideograph for chess
      {"\xea\xb0\x80", japaneseOrKorean, true},       // Hangul syllable ga
      {"\xe1\x84\x80", japaneseOrKorean, true},       // Hangul jamo
      {"\xe3\x84\xb1", japaneseOrKorean, true},       // Hangul compatibility jamo
      {"\xd7\xa9\xd7\x97", {B::Hebrew}, true},        // Hebrew
      {"\xd7\xa9\xd7\x97", {B::Arabic}, false},
      {"\xd8\xb4\xd8\xb7", {B::Arabic}, true},  // Arabic
      {"\xef\xbb\xb7", {B::Arabic}, false},     // an Arabic presentation form is another block
      {"\xff\xfe broken", japaneseOrKorean, false},
      {"\xe3\x81", japaneseOrKorean, false},  // a cut sequence is no character
  };
  for (const Case& c : cases) EXPECT_EQ(containsCharacterOf(c.text, c.blocks), c.found) << c.text;
}

}  // namespace
}  // namespace platform
