/*
 * Pins how QmLanguage maps its numeric language values to ids, name keys and flags, and device
 * language codes to app languages. The tables build Lang from raw integers, so retired and
 * out-of-range values can be passed in as well. The lookups treat such values differently: the id
 * falls back to "en", while the key and flag tables throw, which refusal() turns into a string the
 * rows can compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Quillmarsh/language/QmLanguage.h"
#include "platform/io/Log.h"

namespace {

using Lang = QmLanguage::Lang;

// Serbian is value 32, and 4 and 6 are retired, so thirty entries in value order are 1 to 32
// without those two.
TEST(QmLanguage, OffersThirtyLanguagesInValueOrderWithoutTheRetiredOnes) {
  const std::vector<Lang> offered = QmLanguage::getAllLanguages();
  ASSERT_EQ(offered.size(), 30u);
  EXPECT_EQ(std::vector<Lang>(offered.begin(), offered.begin() + 5),
            (std::vector<Lang>{Lang::English, Lang::Spanish, Lang::French, Lang::German, Lang::Italian}));
  EXPECT_EQ(offered.back(), Lang::Serbian);
  // The key lookup throws for a retired value, so this loop catches one that slipped into the
  // offered list.
  for (Lang lang : offered) EXPECT_NO_THROW(QmLanguage::getLanguageKey(lang)) << static_cast<int>(lang);
}

TEST(QmLanguage, IdsNameTheResourcesAndDefaultToEnglish) {
  const struct {
    int value;
    const char* id;
  } cases[] = {{0, "en"},  {1, "en"},  {2, "es"},  {4, "en"},  {6, "en"},  {9, "ar"},  {14, "uk"}, {18, "ga"},
               {19, "no"}, {20, "he"}, {25, "cs"}, {30, "ms"}, {32, "sr"}, {33, "en"}, {-1, "en"}};
  for (const auto& c : cases) EXPECT_EQ(QmLanguage::getLanguageId(Lang{c.value}), c.id) << c.value;
}

// A successful result gets the prefix "no error: ", so a returned key cannot pass for an exception
// message. Only std::invalid_argument is caught; another exception type fails the test.
std::string refusal(const std::function<std::string()>& lookUp) {
  try {
    return "no error: " + lookUp();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
}

// getLanguageKey and languageKey are separate tables with separate messages: 26 is known to both,
// while Arabic (9) and Hebrew (20) are refused by languageKey. Messages are compared whole, so
// rewording one breaks its rows.
TEST(QmLanguage, NameKeysAndFlagsRefuseRetiredAndUnknownValues) {
  const struct {
    std::string (*table)(Lang);
    int value;
    const char* expected;
  } cases[] = {
      {QmLanguage::getLanguageKey, 26, "no error: language_hungarian"},
      {QmLanguage::getLanguageKey, 32, "no error: language_serbian"},
      {QmLanguage::getLanguageKey, 0, "Missing language key conversion"},
      {QmLanguage::getLanguageKey, 4, "Missing language key conversion"},
      {QmLanguage::getLanguageKey, 6, "Missing language key conversion"},
      {QmLanguage::getLanguageKey, 33, "Missing language key conversion"},
      {QmLanguage::getLanguageFlagName, 1, "no error: flag-uk"},
      {QmLanguage::getLanguageFlagName, 9, "no error: flag-arabic"},
      {QmLanguage::getLanguageFlagName, 26, "no error: flag-hungary"},
      {QmLanguage::getLanguageFlagName, 27, "Missing language flag conversion"},
      {QmLanguage::getLanguageFlagName, 6, "Missing language flag conversion"},
      {QmLanguage::languageKey, 26, "no error: language_hungarian"},
      {QmLanguage::languageKey, 9, "Unkown language"},
      {QmLanguage::languageKey, 20, "Unkown language"},
      {QmLanguage::languageKey, 27, "Unkown language"},
      {QmLanguage::languageKey, 4, "Unkown language"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusal([&] { return c.table(Lang{c.value}); }), c.expected) << c.value;
  }
}

TEST(QmLanguage, RightToLeftAreArabicAndHebrewOnly) {
  for (Lang lang : QmLanguage::getAllVornelLanguages()) {
    EXPECT_EQ(QmLanguage::isRightToLeft(lang), lang == Lang::Arabic || lang == Lang::Hebrew);
  }
}

TEST(QmLanguage, DeviceLanguagesStartInTheirAppLanguage) {
  const struct {
    QmLanguage::SystemLanguage code;
    Lang lang;
  } cases[] = {{0, Lang::English},    {1, Lang::Arabic},      {2, Lang::French},   {5, Lang::Spanish},
               {11, Lang::Russian},   {17, Lang::Hebrew},     {22, Lang::English}, {23, Lang::English},
               {24, Lang::Russian},   {25, Lang::Russian},    {31, Lang::Serbian}, {32, Lang::Czech},
               {38, Lang::Ukrainian}, {39, Lang::Vietnamese}, {43, Lang::English}, {44, Lang::English}};
  for (const auto& c : cases) {
    // A fresh capture for each row keeps an error logged for one code from counting for the next.
    // Code 43 gives English silently; 44 gives English too but logs the error.
    platform::ScopedLogCapture log;
    EXPECT_EQ(QmLanguage::systemLanguageToLang(c.code), c.lang) << c.code;
    EXPECT_EQ(log.contains(platform::LogLevel::Error, "Missing language conversion"), c.code >= 44) << c.code;
  }
}

// The SystemLanguage overload has its own table and does not go through systemLanguageToLang: code
// 32 gives "sk" here but Czech above, and code 1 gives "en" here but Arabic above.
TEST(QmLanguage, DirectIdOfADeviceLanguage) {
  const struct {
    QmLanguage::SystemLanguage code;
    const char* id;
  } cases[] = {{0, "ms"}, {1, "en"}, {24, "lv"}, {31, "sr"}, {32, "sk"}, {37, "tr"}, {38, "en"}, {40, "en"}};
  for (const auto& c : cases) EXPECT_EQ(QmLanguage::getLanguageId(c.code), c.id) << c.code;
}

// Single Hangul jamo count as Korean, both the conjoining and the compatibility form. The bytes E3
// 81 are a kana cut short of its third byte, which must give false without reading past the end.
TEST(QmLanguage, FindsJapaneseAndKoreanLetters) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"", false},         {"Guest_123", false}, {"ひらがな", true},
               {"カタカナ", true},  {"漢字", true},       {"한국어", true},
               {"ᄀ", true},        {"ㄱ", true},         {"Ünïcödé Ελλάδα", false},
               {"\xE3\x81", false}, {"שלום", false}};
  for (const auto& c : cases) EXPECT_EQ(QmLanguage::ContainsJapaneseOrKorean(c.text), c.expected) << c.text;
}

}  // namespace
