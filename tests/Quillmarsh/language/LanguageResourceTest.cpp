/*
 * Checks the path of a language text from scrambled bytes to the word on screen. The scrambler and
 * the line parser are tested alone, then LanguageDictionary is driven through a resource reader
 * that serves scrambled in-memory files and counts each read. Loading unscrambles and parses a
 * file, falls back to English when it gives no texts, and tells the screen; lookups then answer
 * from the loaded dictionary. Reader, stored language and load callback are global to
 * LanguageDictionary, so the fixture sets the first two before each test and replaces all three
 * after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "../../support/DamagedCopies.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LanguageFileParser.h"
#include "Quillmarsh/language/LanguageScrambler.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace {

// Converts each char modulo 256, so a byte such as 0xFF arrives as 255 even where char is signed.
std::vector<uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(LanguageScrambler, AddsTheKeyCyclingFromTheFirstByteOfEveryResource) {
  // 130 bytes run through the 64-byte key twice and two bytes further: byte 64 uses key[0] again,
  // and byte 129 is 2 * 64 + 1, so it uses key[1].
  const std::string plain(130, 'A');
  const std::vector<uint8_t> scrambled = language_scrambler::scramble(bytesOf(plain));
  const auto key = language_scrambler::kKey;
  EXPECT_EQ(scrambled[0], static_cast<uint8_t>('A' + key[0]));
  EXPECT_EQ(scrambled[63], static_cast<uint8_t>('A' + key[63]));
  EXPECT_EQ(scrambled[64], scrambled[0]);
  EXPECT_EQ(scrambled[129], static_cast<uint8_t>('A' + key[1]));
  // Bytes wrap modulo 256 both ways.
  const std::string high = "\xFF\xFE\xC3\xA9";
  EXPECT_EQ(language_scrambler::unscramble(language_scrambler::scramble(bytesOf(high))), high);
  // The second argument limits the result to the first two bytes.
  EXPECT_EQ(LanguageDictionary::decrypt(scrambled, 2), "AA");
}

TEST(LanguageFile, ReadsKeyTabTextLines) {
  // A key may hold no blank or control character and may not be empty, but letters beyond ASCII
  // are allowed. A few bad lines cost only themselves: one in three leaves the other two. Four bad
  // lines in five make the whole text another kind of file, so even its last, well-formed line is
  // dropped.
  const struct {
    const char* name;
    const char* text;
    std::vector<std::pair<std::string, std::string>> entries;
    size_t malformed;
  } cases[] = {
      {"plain", "a\tone\nb\ttwo", {{"a", "one"}, {"b", "two"}}, 0},
      {"empty text", "a\t\n", {{"a", ""}}, 0},
      {"no tab", "lonely\na\tone", {{"a", "one"}}, 1},
      {"blanks and tabs only", " \t \n\t\n", {}, 0},
      {"two tabs", "a\tone\tignored", {{"a", "one"}}, 0},
      {"later wins", "a\tone\nb\tx\na\ttwo", {{"a", "two"}, {"b", "x"}}, 0},
      {"carriage returns anywhere", "a\to\rne\r\n\rb\ttwo\r", {{"a", "one"}, {"b", "two"}}, 0},
      {"escaped line break kept", "a\tx\\ny", {{"a", "x\\ny"}}, 0},
      {"nothing", "", {}, 0},
      {"a key with a space", "a b\tx\nc\ty\nd\tz", {{"c", "y"}, {"d", "z"}}, 1},
      {"a key with a control character", "\x1b[2J\tx\nc\ty\nd\tz", {{"c", "y"}, {"d", "z"}}, 1},
      {"no key before the tab", "\tx\nc\ty\nd\tz", {{"c", "y"}, {"d", "z"}}, 1},
      {"a key in letters beyond ASCII", "flag_curaçao\tCuraçao", {{"flag_curaçao", "Curaçao"}}, 0},
      // Another kind of file: nothing of it, and one message for the whole.
      {"prose", "This is not a language file.\nNor is this line.\nOr this.\nOr that.\nkey\ttext", {}, 1},
      {"bytes with stray tabs", "\x01\x02\t\x03\n\xff \tx\n\x7f\t\n", {}, 1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> malformed;
    const LanguageTable table = language_file::parse(c.text, std::nullopt, malformed);
    std::vector<std::pair<std::string, std::string>> entries;
    // Walks the keys in file order. A repeated key keeps its first place and takes the last text,
    // so a, b, a lists a before b with the second text of a.
    for (const std::string& key : table.keys) entries.emplace_back(key, table.texts.at(key));
    EXPECT_EQ(entries, c.entries) << c.name;
    EXPECT_EQ(malformed.size(), c.malformed) << c.name;
  }
}

TEST(LanguageFile, MalformedLineNamesTheLanguageAsKnownSoFar) {
  std::vector<std::string> malformed;
  // Lines are read from top to bottom, so the message before the line that names the language
  // shows the key between question marks, and the one after it shows the name. Two bad lines in
  // three are still reported one by one.
  language_file::parse("broken one\nlanguage_french\tFrançais\nbroken two\n", "language_french", malformed);
  EXPECT_EQ(malformed,
            (std::vector<std::string>{"Malformed line in language '?language_french?': \"broken one\"",
                                      "Malformed line in language 'Français': \"broken two\""}));
}

// A dictionary fed from in-memory resources, restored to no dictionary at all after each test.
class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LanguageDictionary::setResourceReader(
        [this](const std::string& path) -> std::optional<std::vector<uint8_t>> {
          // Counts before the lookup, so requests for absent files show up as well.
          ++reads[path];
          const auto entry = files.find(path);
          if (entry == files.end()) return std::nullopt;
          // The dictionary expects resources as they are shipped, so the readable text is
          // scrambled on the way out.
          return language_scrambler::scramble(bytesOf(entry->second));
        });
    // Asked when a language is needed, so a test may change the stored member at any time before
    // that.
    LanguageDictionary::setStoredLanguage([this] { return stored; });
  }
  void TearDown() override {
    // Comes before the load below: a callback set by a test may refer to a local variable of the
    // test body, which no longer exists here.
    LanguageDictionary::setOnLoaded(nullptr);
    files = {{"lang/lang-en", "hello\tHello\n"}};
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
    // The reader and the stored-language function capture this fixture, so both must be replaced
    // before it is destroyed.
    LanguageDictionary::setResourceReader(
        [](const std::string& path) { return platform::Resources::loadBytes(path); });
    LanguageDictionary::setStoredLanguage([] { return QmLanguage::Lang::English; });
  }

  // Italian has no file here and German only blank lines, the two ways to have no texts. The Dutch
  // file starts with a malformed line ahead of its own name.
  std::map<std::string, std::string> files{
      {"lang/lang-en", "language_english\tEnglish\nhello\tHello\nlines\tone\\ntwo\n"},
      {"lang/lang-fr", "language_french\tFrançais\nhello\tBonjour\n"},
      {"lang/lang-de", "\n  \n"},
      {"lang/lang-nl", "no tab here\nlanguage_dutch\tNederlands\n"},
  };
  std::map<std::string, int> reads;
  QmLanguage::Lang stored = QmLanguage::Lang::French;
  platform::ScopedLogCapture log;
};

TEST_F(DictionaryTest, LooksUpTheStoredLanguageOnFirstUse) {
  EXPECT_EQ(LanguageDictionary::get("hello"), "Bonjour");
  EXPECT_EQ(LanguageDictionary::get("missing"), "?missing?");
  EXPECT_EQ(LanguageDictionary::getWithDefault(std::nullopt, "fallback"), "fallback");
  EXPECT_EQ(LanguageDictionary::getWithDefault("missing", "fallback"), "fallback");
  EXPECT_FALSE(LanguageDictionary::has(std::nullopt));
  EXPECT_TRUE(LanguageDictionary::has("hello"));
  EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getCurrentLanguageString(), "Français");
  EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getAllKeys(),
            (std::vector<std::string>{"language_french", "hello"}));
  // All the calls above were served by a single read.
  EXPECT_EQ(reads["lang/lang-fr"], 1);
}

TEST_F(DictionaryTest, LoadingReportsMalformedLinesAndKeepsTheRest) {
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::Dutch);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error,
                           "Malformed line in language '?language_dutch?': \"no tab here\""));
  EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getCurrentLanguageString(), "Nederlands");
}

TEST_F(DictionaryTest, AFileOfOtherLinesLoadsNothingSaysSoOnceAndEnglishServes) {
  std::string garbage;
  // None of these lines has a tab, so 5000 of the 5001 are malformed and the good last line is
  // given up with them.
  for (int i = 0; i < 5000; ++i) garbage += "line " + std::to_string(i) + " of no key\n";
  files["lang/lang-fr"] = garbage + "hello\tBonjour\n";
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::French);
  EXPECT_EQ(LanguageDictionary::get("hello"), "Hello");
  EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getLanguage(), QmLanguage::Lang::English);
  // One summary has to stand in for 5000 messages, which would otherwise flood the log.
  size_t aboutTheFile = 0;
  for (const platform::LogEntry& entry : log.entries()) {
    if (entry.text.find("language_french") != std::string::npos) ++aboutTheFile;
  }
  EXPECT_EQ(aboutTheFile, 1u);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "5000 of 5001 lines are not"));
}

TEST_F(DictionaryTest, EscapedLineBreaksBecomeLineFeedsAtLookup) {
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
  // The file holds a backslash and an n; the parser leaves them alone, and the lookup turns them
  // into a line feed.
  EXPECT_EQ(LanguageDictionary::get("lines"), "one\ntwo");
}

TEST_F(DictionaryTest, EveryLoadMakesANewDictionaryAndTellsTheScreen) {
  int loads = 0;
  LanguageDictionary::setOnLoaded([&] { ++loads; });
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
  // Held on purpose: a dictionary that has been replaced must still answer whoever keeps it.
  const auto english = LanguageDictionary::getOrCreateInstance();
  stored = QmLanguage::Lang::French;
  LanguageDictionary::updateLanguage();
  EXPECT_NE(LanguageDictionary::getOrCreateInstance(), english);
  EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getLanguage(), QmLanguage::Lang::French);
  EXPECT_EQ(english->getKey("hello"), "Hello");
  // One load from setInstanceLanguage() and one from updateLanguage(); fetching the instance adds
  // none.
  EXPECT_EQ(loads, 2);
}

TEST_F(DictionaryTest, MissingOrEmptyTextsFallBackToEnglishOnce) {
  for (QmLanguage::Lang lang : {QmLanguage::Lang::Italian, QmLanguage::Lang::German}) {
    // English is read again for each language, so the counts have to start from zero.
    reads.clear();
    LanguageDictionary::setInstanceLanguage(lang);
    // Three lookups must not retry the failed file: one read of it and one of English serve them
    // all.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LanguageDictionary::get("hello"), "Hello");
    EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getLanguage(), QmLanguage::Lang::English);
    EXPECT_EQ(reads[LanguageDictionary::getDictionnaryPath(lang)], 1);
    EXPECT_EQ(reads["lang/lang-en"], 1);
  }
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "Texts of language 'it' are missing; using English"));
}

TEST_F(DictionaryTest, WithNoTextsAtAllKeysShowAndNothingIsReadAgain) {
  files.clear();
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
  EXPECT_EQ(LanguageDictionary::get("hello"), "?hello?");
  EXPECT_EQ(LanguageDictionary::get("hello"), "?hello?");
  // A failed load is remembered, otherwise each lookup on screen would read the resource again.
  EXPECT_EQ(reads["lang/lang-en"], 1);
}

// A damaged language file loses at most the line the damage falls in: an emptied one falls back to
// English with an error, a cut or flipped one keeps every other text, and the sound file then loads whole.
TEST_F(DictionaryTest, DamagedCopiesOfALanguageFileKeepTheSoundLinesAndTheSoundFileLoadsAfter) {
  // Uses the real French texts. A path that does not open would give an empty string and the short
  // English file in its place, which the check for more than ten keys catches.
  std::ifstream in(CHESS_SOURCE_DIR "/assets/lang/lang-fr.txt", std::ios::binary);
  const std::string sound{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  files["lang/lang-fr"] = sound;
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::French);
  const auto soundDictionary = LanguageDictionary::getOrCreateInstance();
  ASSERT_GT(soundDictionary->getAllKeys().size(), 10u);

  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(sound)) {
    files["lang/lang-fr"] = copy.bytes;
    // A capture for this copy alone, so an error logged for an earlier copy cannot satisfy the
    // check.
    platform::ScopedLogCapture damagedLog;
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::French);
    const auto dictionary = LanguageDictionary::getOrCreateInstance();
    if (copy.bytes.empty()) {
      EXPECT_EQ(dictionary->getLanguage(), QmLanguage::Lang::English) << copy.name;
      EXPECT_TRUE(damagedLog.contains(platform::LogLevel::Error, "Texts of language 'fr' are missing"))
          << copy.name;
      continue;
    }
    EXPECT_EQ(dictionary->getLanguage(), QmLanguage::Lang::French) << copy.name;
    std::size_t changed = 0;
    for (const std::string& key : dictionary->getAllKeys()) {
      // Counts keys the sound file lacks and keys whose text differs. A flipped byte in a key
      // yields one unknown key; a cut inside the last text yields one shorter text.
      if (!soundDictionary->hasKey(key) || dictionary->getKey(key) != soundDictionary->getKey(key)) ++changed;
    }
    EXPECT_LE(changed, 1u) << copy.name;
    std::size_t kept = 0;
    for (const std::string& key : soundDictionary->getAllKeys()) kept += dictionary->hasKey(key) ? 1 : 0;
    // Equal size means a flipped byte, which may cost one key. If it hits a line break, two lines
    // merge: the first key gets a longer text and the second is lost, so one is changed and one is
    // missing. A cut copy loses all that follows the cut, so only ten keys are required.
    const std::size_t expectedKept =
        copy.bytes.size() == sound.size() ? soundDictionary->getAllKeys().size() - 1 : 10;
    EXPECT_GE(kept, expectedKept) << copy.name;
  }
  files["lang/lang-fr"] = sound;
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::French);
  EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getAllKeys(), soundDictionary->getAllKeys());
}

TEST(LanguageDictionaryText, RightToLeftWordsAndTheirReversal) {
  // One right-to-left letter is enough to make the whole text count, and the whole is then
  // reversed, Latin letters and blanks included. Reversal moves characters, not bytes, or the
  // two-byte Hebrew and Arabic letters would be torn apart. Text without such letters comes back
  // unchanged.
  const struct {
    const char* text;
    bool rtl;
    const char* reversed;
  } cases[] = {{"abc", false, "abc"},
               {"", false, ""},
               {"שלום", true, "םולש"},
               {"سلام", true, "مالس"},
               {"a ש", true, "ש a"}};
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageDictionary::IsRTLWord(c.text), c.rtl) << c.text;
    EXPECT_EQ(LanguageDictionary::ReverseRTLText(c.text), c.reversed) << c.text;
  }
}

}  // namespace
