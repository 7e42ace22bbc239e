#include <gtest/gtest.h>

#include <string>

#include "platform/text/ArabicShaping.h"

namespace platform {
namespace {

TEST(ArabicShapingTest, LettersTakeTheirJoinedFormsInLogicalOrder) {
  struct Case {
    const char* text;
    bool keepDiacritics;
    bool arabicDigits;
    const char* shaped;
  };
  const Case cases[] = {
      // seen initial, lam-alef final ligature, meem isolated: "peace", still first letter first
      {"سلام", false, false, "\uFEB3\uFEFC\uFEE1"},
      // beh initial, teh marbuta final; a lone letter stays isolated
      {"بة ب", false, false, "\uFE91\uFE94 \uFE8F"},
      // dal never joins what follows: dal isolated, alef isolated
      {"دا", false, false, "\uFEA9\uFE8D"},
      {"مَرْحَبًا", false, false, "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"},  // vowels dropped, letters still joined
      {"لعبة 12", false, true, "\uFEDF\uFECC\uFE92\uFE94 \u0661\u0662"},
      {"لعبة 12", false, false, "\uFEDF\uFECC\uFE92\uFE94 12"},
      {"שלום 12", false, true, "שלום \u0661\u0662"},  // no Arabic letters: only the digits asked for
      {"Play 3", false, false, "Play 3"},
      {"", false, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shapeArabic(c.text, c.keepDiacritics, c.arabicDigits), c.shaped) << c.text;
  }
  // Kept on request: beh isolated with the fatha in its own presentation form.
  EXPECT_EQ(shapeArabic("بَ", true, false), "\uFE8F\uFE76");
}

}  // namespace
}  // namespace platform
