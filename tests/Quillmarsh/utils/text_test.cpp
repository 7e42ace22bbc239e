// The text helpers, on the worked examples of engine lines and stored values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quillmarsh/utils/UtilsText.h"

namespace {

// Some names also occur inside longer words: "pv" is first found within "multipv", so a search for
// it yields the text that starts at "2 score".
const std::string EngineLine = "info depth 12 seldepth 20 multipv 2 score cp -35 nodes 1000 pv e2e4 e7e5";

struct TextCase {
  std::string actual;
  std::string expected;
};

// getParamByName takes the first textual match, skips one character after the name, and reads to
// the end or to the given separator; a name that is absent or ends the text gives an empty string.
// getParam also drops one character at its start, even when that is no space: index 0 of "e2e4
// e7e5" gives "2e4 ", with the closing space kept. Callers that need a bare move must allow for
// both.
TEST(UtilsTokens, EngineLineReaders) {
  const std::vector<TextCase> cases = {
      {Utils::getParamByName(EngineLine, "depth"),
       "12 seldepth 20 multipv 2 score cp -35 nodes 1000 pv e2e4 e7e5"},
      {Utils::getParamByName(EngineLine, "depth", " "), "12"},
      {Utils::getParamByName(EngineLine, "cp", " "), "-35"},
      {Utils::getParamByName(EngineLine, "pv"), "2 score cp -35 nodes 1000 pv e2e4 e7e5"},
      {Utils::getParamByName(EngineLine, "mate", " "), ""},
      {Utils::getParamByName("bestmove e2e4", "e2e4", " "), ""},
      {Utils::getParamByName("x=5;y", "x", ";"), "5"},  // the character after the name is dropped
      {Utils::getParam("bestmove e2e4 ponder e7e5", 1), "e2e4 "},
      {Utils::getParam("bestmove e7e8q", 1), "e7e8q"},
      {Utils::getParam("e2e4 e7e5", 0), "2e4 "},
      {Utils::getParam(" e2e4 e7e5", 0), "e2e4 e7e5"},
      {Utils::getParam("bestmove", 1), "estmove"},
      {Utils::getParam("bestmove", 0), "estmove"},
      {Utils::getParam("a  b", 1), " "},
      {Utils::getParam("a\tb c", 1), "c"},
      {Utils::getParam("abc def", -1), "bc def"},
      {Utils::getParam("", 0), ""},
      {Utils::getParam("", 3), ""},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  // The value handed on is "2 score cp ...", and toInt stops at the first space, so the rest of
  // the line needs no trimming.
  EXPECT_EQ(Utils::toInt(Utils::getParamByName(EngineLine, "multipv")), 2);
}

// A length of -1 means up to the end. A start at or beyond the end gives an empty string instead
// of throwing, as std::string::substr would for 5 in "abc".
TEST(UtilsSubstring, ClipsToTheText) {
  EXPECT_EQ(Utils::substring("abcdef", 2, 3), "cde");
  EXPECT_EQ(Utils::substring("abc", 1, 10), "bc");
  EXPECT_EQ(Utils::substring("abc", 1, -1), "bc");
  EXPECT_EQ(Utils::substring("abc", 3, 1), "");
  EXPECT_EQ(Utils::substring("abc", 0, 0), "");
  EXPECT_EQ(Utils::substring("abc", 5, -1), "");
}

// Reading stops at the first character that cannot continue the number, so "5-3" gives 5 and "3.9"
// gives 3. Only a single leading minus is accepted: a leading space or plus gives 0. A value
// outside the 32-bit range also gives 0 and is not clamped, while both limits themselves are read
// exactly.
TEST(UtilsNumbers, TolerantIntegers) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"12 x", 12},
      {" 5", 0},
      {"-7", -7},
      {"--7", 0},
      {"5-3", 5},
      {"+5", 0},
      {"99999999999", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"-", 0},
      {"", 0},
      {"3.9", 3},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Utils::toInt(text), value) << text;
  EXPECT_EQ(Utils::toInt(static_cast<const char*>(nullptr)), 0);
}

// Comma and point both serve as the decimal mark and spaces are skipped, so "1 234,5" is 1234.5. A
// second mark ends the number: "1,000.5" is read as 1.000. There is no sign or exponent, hence 0
// for "-1.5" and 1 for "1E-05".
TEST(UtilsNumbers, TolerantDecimals) {
  const std::vector<std::pair<const char*, float>> cases = {
      {"1.5", 1.5f},     {"1,5", 1.5f},   {"1.05", 1.05f}, {" 2,50\n", 2.5f}, {"1 234,5", 1234.5f},
      {"1,000.5", 1.0f}, {"12px", 12.0f}, {".5", 0.5f},    {"3.", 3.0f},      {"-1.5", 0.0f},
      {"1E-05", 1.0f},   {"abc", 0.0f},   {"", 0.0f},
  };
  for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(Utils::toFloat(text), value) << text;
  EXPECT_FLOAT_EQ(Utils::toFloat(static_cast<const char*>(nullptr)), 0.0f);
}

// The suffix picks the factor: w takes the second argument, h the third and % the fourth. The
// percent value is multiplied as it stands, 50 times 400 being 20000. Without one of these
// suffixes the number itself is the result, so "12px" is 12.
TEST(UtilsNumbers, SizesWithUnits) {
  EXPECT_FLOAT_EQ(Utils::pixelFromUnit("50%", 1, 1, 400), 20000);
  EXPECT_FLOAT_EQ(Utils::pixelFromUnit("0,5w", 300, 7, 9), 150);
  EXPECT_FLOAT_EQ(Utils::pixelFromUnit("2h", 300, 7, 9), 14);
  EXPECT_FLOAT_EQ(Utils::pixelFromUnit("30", 300, 7, 9), 30);
  EXPECT_FLOAT_EQ(Utils::pixelFromUnit("-5w", 300, 7, 9), 0);
  EXPECT_FLOAT_EQ(Utils::pixelFromUnit("12px", 300, 7, 9), 12);
}

// With true only the very first letter is raised; with false the letter after each space, tab or
// newline is too. The other letters are lowered and the white space is kept as it was, double
// spaces included.
TEST(UtilsCapitalize, FirstLetterOrEachWord) {
  EXPECT_EQ(Utils::capitalize("hELLO wORLD", false), "Hello World");
  EXPECT_EQ(Utils::capitalize("hELLO wORLD", true), "Hello world");
  EXPECT_EQ(Utils::capitalize("a\tb\nc  d", false), "A\tB\nC  D");
  EXPECT_EQ(Utils::capitalize("", false), "");
  EXPECT_EQ(Utils::capitalize("élan ÉCOLE", false), "Élan École");
}

TEST(UtilsCase, UpperAndLowerCaseEveryLetterBeyondAscii) {
  EXPECT_EQ(Utils::toUpper("Jouer à l'échiquier 3"), "JOUER À L'ÉCHIQUIER 3");
  EXPECT_EQ(Utils::toLower("ÇA VA, Привет"), "ça va, привет");
  EXPECT_EQ(Utils::toUpper("Tiếng Việt"), "TIẾNG VIỆT");
  EXPECT_EQ(Utils::toUpper("مرحبا"), "مرحبا");  // scripts without case stay as they are
  EXPECT_EQ(Utils::toLower(""), "");
}

// Once a unit is not zero, the smaller ones are written even when they are zero: 3600000 gives
// "1h0m0s 0ms". Milliseconds are always present.
TEST(UtilsFormatTime, WritesEveryUnitFromTheFirstNonZero) {
  const std::vector<std::pair<std::int64_t, const char*>> cases = {
      {0, "0ms"},
      {1500, "1s 500ms"},
      {61000, "1m1s 0ms"},
      {3600000, "1h0m0s 0ms"},
      {86400000 + 3600000 + 60000 + 1000 + 1, "1d 1h1m1s 1ms"},
  };
  for (const auto& [millis, text] : cases) EXPECT_EQ(Utils::FormatTime(millis), text);
}

// The dots are removed and the digits compared as one number, so the count of digits matters: 1210
// is above 129, but "2.0" becomes 20 and ranks below 199.
TEST(UtilsVersions, CompareJoinedDigits) {
  EXPECT_EQ(Utils::CompareVersions("1.2.10", "1.2.9"), 1);
  EXPECT_EQ(Utils::CompareVersions("2.0", "1.99"), -1);
  EXPECT_EQ(Utils::CompareVersions("1.2.00", "1200"), 0);
  EXPECT_EQ(Utils::CompareVersions("1.2.00", "1165"), 1);
  EXPECT_EQ(Utils::NormalizeVersion("1.2.3"), "123");
}

}  // namespace
