/*
 * Holds each offered language's shipped dictionary to two references: its plain source file in the
 * source tree and the English key set. shippedTable() reads a table the way the app does and fails
 * the calling test on malformed lines. The tests then go through keys, flag labels, language names
 * and text direction, so a key added to English has to be added to every other language as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/RegionFlags.h"
#include "platform/io/Files.h"
#include "platform/io/Resources.h"

namespace {

using Lang = QmLanguage::Lang;

// CHESS_SOURCE_DIR has to be defined by the build as the source tree's root; English, for example,
// gives "/assets/lang/lang-en.txt" below it.
std::string sourcePath(Lang lang) {
  return std::string(CHESS_SOURCE_DIR) + "/assets/lang/lang-" + QmLanguage::getLanguageId(lang) + ".txt";
}

// The texts as the app reads them: through its resources.
LanguageTable shippedTable(Lang lang) {
  // readTable reports the lines it cannot use here instead of failing, so a non-empty list is what
  // shows a broken resource.
  std::vector<std::string> malformed;
  LanguageTable table = LanguageDictionary::readTable(lang, malformed);
  EXPECT_EQ(malformed, std::vector<std::string>{}) << QmLanguage::getLanguageId(lang);
  return table;
}

TEST(ShippedLanguages, EveryResourceUnscramblesToItsSource) {
  for (Lang lang : QmLanguage::getAllLanguages()) {
    const auto resource = platform::Resources::loadBytes(LanguageDictionary::getDictionnaryPath(lang));
    const auto source = platform::readWholeFile(sourcePath(lang));
    ASSERT_TRUE(resource && source) << QmLanguage::getLanguageId(lang);
    const std::string plain = LanguageDictionary::decrypt(*resource, static_cast<int64_t>(resource->size()));
    // The comparison is byte for byte, line ends included, so the scrambled resource has to be
    // made again after each edit of its source.
    EXPECT_EQ(plain, std::string(source->begin(), source->end())) << QmLanguage::getLanguageId(lang);
  }
}

TEST(ShippedLanguages, EveryLanguageHoldsExactlyTheEnglishKeys) {
  const LanguageTable english = shippedTable(Lang::English);
  const std::set<std::string> englishKeys(english.keys.begin(), english.keys.end());
  for (Lang lang : QmLanguage::getAllLanguages()) {
    const LanguageTable table = shippedTable(lang);
    const std::string id = QmLanguage::getLanguageId(lang);
    // This loop finds missing keys and the one below finds stray ones; together they make the two
    // key sets equal. The fatal check guards the use of the iterator after it.
    for (const std::string& key : english.keys) {
      const auto text = table.texts.find(key);
      ASSERT_NE(text, table.texts.end()) << id << " lacks " << key;
      // A text that is empty in English may be empty or filled in a translation.
      if (!english.texts.at(key).empty()) {
        EXPECT_FALSE(text->second.empty()) << id << " " << key;
      }
    }
    for (const std::string& key : table.keys)
      EXPECT_TRUE(englishKeys.contains(key)) << id << " has stray " << key;
  }
}

// The flag chooser and the editor label each flag with its key; English names it as ICU does.
TEST(ShippedLanguages, EveryLanguageLabelsEveryShippedFlag) {
  const RegionFlags flags = RegionFlags::parse(platform::Resources::loadText("flag-country").value_or(""),
                                               platform::Resources::loadText("flags").value_or(""));
  // Without this check an absent flag list would parse as empty and the loop below would pass
  // without testing a single label.
  ASSERT_GE(flags.flags().size(), 249u);
  for (Lang lang : QmLanguage::getAllLanguages()) {
    const LanguageTable table = shippedTable(lang);
    for (const std::string& flag : flags.flags())
      EXPECT_TRUE(table.texts.contains(RegionFlags::labelKey(flag)))
          << QmLanguage::getLanguageId(lang) << " " << flag;
  }
  const LanguageTable english = shippedTable(Lang::English);
  EXPECT_EQ(english.texts.at("flag_brazil"), "Brazil");
  EXPECT_EQ(english.texts.at("flag_curaçao"), "Curaçao");
  EXPECT_EQ(shippedTable(Lang::German).texts.at("flag_unitedstates"), "Vereinigte Staaten");
  EXPECT_EQ(RegionFlags::labelKey("flag-guinea-bissau"), "flag_guinea_bissau");
}

// Each table must name all thirty languages, its own included, since a language list is shown in
// whichever language is loaded.
TEST(ShippedLanguages, EveryLanguageNamesAllOffered) {
  for (Lang lang : QmLanguage::getAllLanguages()) {
    const LanguageTable table = shippedTable(lang);
    for (Lang named : QmLanguage::getAllLanguages()) {
      EXPECT_TRUE(table.texts.contains(QmLanguage::getLanguageKey(named))) << QmLanguage::getLanguageId(lang);
    }
  }
}

TEST(ShippedLanguages, ArabicAndHebrewTextsAreRightToLeftAndNoOthers) {
  for (Lang lang : QmLanguage::getAllLanguages()) {
    const LanguageTable table = shippedTable(lang);
    for (const auto& [key, text] : table.texts) {
      // An empty text has no letters to show a direction. Every other Arabic or Hebrew text must
      // be judged right-to-left, so a translation left in English fails here.
      if (text.empty()) continue;
      EXPECT_EQ(LanguageDictionary::IsRTLWord(text), QmLanguage::isRightToLeft(lang))
          << QmLanguage::getLanguageId(lang) << " " << key;
    }
  }
}

}  // namespace
