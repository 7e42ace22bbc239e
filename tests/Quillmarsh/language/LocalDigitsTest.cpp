/*
 * Under Arabic each European digit is swapped for its Arabic-Indic counterpart while letters,
 * signs and brackets stay as they are; under Hebrew and English the text comes back unchanged,
 * although Hebrew is also written from right to left.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/language/LocalDigits.h"

namespace {

using Lang = QmLanguage::Lang;

TEST(LocalDigits, ArabicWritesArabicIndicDigitsAndEveryOtherLanguageEuropeanOnes) {
  struct Case {
    Lang language;
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {Lang::Arabic, "(Elo 1950) +8", "(Elo \u0661\u0669\u0665\u0660) +\u0668"},
      {Lang::Arabic, "no figure", "no figure"},
      {Lang::Arabic, "", ""},
      {Lang::Hebrew, "Elo 1950", "Elo 1950"},
      {Lang::English, "+999", "+999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalDigits::of(c.text, c.language), c.written) << c.text;
    EXPECT_EQ(LocalDigits::arabicIndic(c.language), c.language == Lang::Arabic);
  }
}

}  // namespace
