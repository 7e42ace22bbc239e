/*
 * Checks that choosing a language stores it, loads its texts and then tells subscribers, and that
 * an offered language is found by its exact id. The fixture swaps the dictionary's resource reader
 * for one that serves two small scrambled texts from memory. That reader and the dictionary's
 * language are shared static state, so TearDown restores both before the base fixture is torn
 * down.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Language/LanguageObserver.h"
#include "Models/LanguageChoice.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/LanguageScrambler.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "support/PlayerDataFixture.h"

namespace {

using Lang = QmLanguage::Lang;

class LanguageChoiceTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // French and English texts, scrambled as shipped.
    LanguageDictionary::setResourceReader([](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      const std::string plain = path == "lang/lang-fr"   ? "language_french\tFrançais\ngreeting\tBonjour\n"
                                : path == "lang/lang-en" ? "language_english\tEnglish\ngreeting\tHello\n"
                                                         : "";
      // Paths other than the two above count as a missing resource.
      if (plain.empty()) return std::nullopt;
      return language_scrambler::scramble({reinterpret_cast<const uint8_t*>(plain.data()), plain.size()});
    });
  }
  void TearDown() override {
    LanguageDictionary::setResourceReader(
        [](const std::string& path) { return platform::Resources::loadBytes(path); });
    {
      // Back to the shipped texts for the tests that follow (this run's resource folder holds none).
      platform::ScopedLogCapture quiet;
      LanguageDictionary::setInstanceLanguage(Lang::English);
    }
    PlayerDataTest::TearDown();
  }

 public:
  // Public because the test body is a class derived from this one and names the member pointer
  // through LanguageChoiceTest, which protected access would not allow.
  void onLanguageChanged() { ++notified_; }
  int notified_ = 0;
};

TEST_F(LanguageChoiceTest, StoresTheChoiceLoadsItsTextsAndTellsTheBroadcast) {
  Chess::Services::ServiceProvider::Initialize();
  auto callback =
      Chess::UI::Langauge::LanguageObserver::Callback::of<&LanguageChoiceTest::onLanguageChanged>(this);
  Chess::Services::ServiceProvider::LanguageObserver()->Subscribe(callback);
  // Preference and dictionary both start in English, so the switch to French is visible in each.
  QmPlayerPrefs::setLanguage(Lang::English);
  LanguageDictionary::setInstanceLanguage(Lang::English);
  ASSERT_EQ(LanguageDictionary::get("greeting"), "Hello");

  chooseLanguage(Lang::French);
  EXPECT_EQ(QmPlayerPrefs::getLanguage(), Lang::French) << "stored for the next start";
  EXPECT_EQ(LanguageDictionary::getOrCreateInstance()->getLanguage(), Lang::French);
  EXPECT_EQ(LanguageDictionary::get("greeting"), "Bonjour") << "the texts are loaded before the broadcast";
  EXPECT_EQ(notified_, 1);
  // The callback is bound to this test object, which is destroyed after the test, so it must leave
  // the observer first.
  Chess::Services::ServiceProvider::LanguageObserver()->Unsubscribe(callback);
}

TEST_F(LanguageChoiceTest, AnOfferedLanguageIsFoundByItsExactId) {
  struct Case {
    const char* id;
    std::optional<Lang> language;
  };
  // "FR" and "fr " show that the lookup neither folds case nor trims blanks.
  const Case cases[] = {{"fr", Lang::French},  {"en", Lang::English}, {"he", Lang::Hebrew},
                        {"sr", Lang::Serbian}, {"FR", std::nullopt},  {"xx", std::nullopt},
                        {"", std::nullopt},    {"fr ", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(offeredLanguageWithId(c.id), c.language) << c.id;
}

}  // namespace
