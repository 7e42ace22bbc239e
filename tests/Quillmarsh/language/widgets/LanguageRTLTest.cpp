/*
 * Checks which texts LanguageRTL marks as right-to-left, and when. Loading a language makes the
 * live updater walk its tree from the root: rich texts holding Arabic or Hebrew letters are
 * flagged under a right-to-left language and cleared under another. No frame is run here, so
 * creating an updater and loading a language must both take effect at once. LanguageRTL::instance
 * and the dictionary are shared by the whole process, which is why the fixture restores the
 * shipped languages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "InMemoryLanguages.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/LanguageRTL.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace {

using platform::ui::Text;
using Lang = QmLanguage::Lang;

// A scene of texts in a loaded runtime, with dictionaries of three languages held in memory.
class LanguageRTLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    serveLanguages({
        {"lang/lang-en", "language_english\tEnglish\n"},
        {"lang/lang-ar", "language_arabic\tالعربية\n"},
        {"lang/lang-he", "language_hebrew\tעברית\n"},
    });
  }
  // This also clears the dictionary's on-loaded callback while the runtime and its components
  // still exist.
  void TearDown() override { serveShippedLanguages(); }

  Text& text(platform::GameObject& parent, const std::string& name, const std::string& content,
             bool rich = true) {
    Text& added = parent.addChild(name).addComponent<Text>();
    added.setText(content);
    added.setRichText(rich);
    return added;
  }

  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::Scene& scene_ = runtime_.createScene("Texts");
};

TEST_F(LanguageRTLTest, LoadingALanguageFlagsTheRichTextsThatHoldItsScript) {
  platform::GameObject& root = scene_.createRoot("Canvas");
  platform::GameObject& panel = root.addChild("Panel");
  Text& hebrew = text(panel, "Hebrew", "שלום");
  Text& arabic = text(root, "Arabic", "مرحبا 12");
  Text& latin = text(panel, "Latin", "Play");
  // Placed below an object that has a text of its own, to show that the walk goes on past a match.
  Text& nested = text(hebrew.gameObject(), "Nested", "עברית");
  Text& plain = text(root, "Plain", "שלום", false);
  Text& empty = text(root, "Empty", "");
  // Set by hand, so that a walk that cleared empty texts would be noticed under any of the
  // languages.
  empty.setRightToLeft(true);
  // The updater sits deep in the tree; it walks from the root.
  panel.addChild("Updater").addComponent<LanguageRTL>();
  ASSERT_NE(LanguageRTL::instance, nullptr);

  // The flag depends on the text's script and on whether the language is right-to-left, not on the
  // two matching: the Arabic text is flagged under Hebrew too. The rows alternate direction, so
  // each load has to change the flags.
  const struct {
    Lang language;
    bool hebrew, arabic;
  } cases[] = {
      {Lang::Hebrew, true, true},
      {Lang::English, false, false},
      {Lang::Arabic, true, true},
      {Lang::French, false, false},  // missing texts fall back to English
  };
  for (const auto& c : cases) {
    LanguageDictionary::setInstanceLanguage(c.language);
    const std::string name = QmLanguage::getLanguageId(c.language);
    EXPECT_EQ(hebrew.rightToLeft(), c.hebrew) << name;
    EXPECT_EQ(nested.rightToLeft(), c.hebrew) << name;
    EXPECT_EQ(arabic.rightToLeft(), c.arabic) << name;
    EXPECT_FALSE(latin.rightToLeft()) << name;
    EXPECT_FALSE(plain.rightToLeft()) << name << ": a plain text is not the updater's";
    EXPECT_TRUE(empty.rightToLeft()) << name << ": an empty text keeps its flag";
  }
}

TEST_F(LanguageRTLTest, AGivenObjectLimitsTheWalkToWhatLiesBelowIt) {
  LanguageDictionary::setInstanceLanguage(Lang::Hebrew);
  platform::GameObject& root = scene_.createRoot("Canvas");
  Text& outside = text(root, "Outside", "שלום");
  Text& start = text(root, "Start", "שלום");
  Text& inside = text(start.gameObject(), "Inside", "שלום");
  auto& updater = root.addComponent<LanguageRTL>();
  // Creating the updater under Hebrew has already flagged these texts, so they are cleared to make
  // the limited walk's effect visible.
  outside.setRightToLeft(false);
  start.setRightToLeft(false);
  inside.setRightToLeft(false);

  updater.updateAllRTLTexts(&start.gameObject());
  EXPECT_FALSE(outside.rightToLeft());
  EXPECT_FALSE(start.rightToLeft()) << "the start object itself is not examined";
  EXPECT_TRUE(inside.rightToLeft());
}

TEST_F(LanguageRTLTest, CreatedUpdaterFlagsAtOnceAndTheLastOneCreatedIsLive) {
  LanguageDictionary::setInstanceLanguage(Lang::Arabic);
  platform::GameObject& first = scene_.createRoot("First");
  Text& firstText = text(first, "Label", "مرحبا");
  first.addComponent<LanguageRTL>();
  EXPECT_TRUE(firstText.rightToLeft());

  platform::GameObject& second = scene_.createRoot("Second");
  Text& secondText = text(second, "Label", "مرحبا");
  auto& live = second.addComponent<LanguageRTL>();
  EXPECT_EQ(LanguageRTL::instance, &live);
  // The first updater still exists, but the second has replaced it as instance, so this load
  // clears only the second tree.
  LanguageDictionary::setInstanceLanguage(Lang::English);
  EXPECT_FALSE(secondText.rightToLeft());
  EXPECT_TRUE(firstText.rightToLeft()) << "only the live updater's tree is walked";

  runtime_.destroyImmediate(second);
  // Destroying the live updater leaves no instance; the first updater does not take its place, and
  // its text keeps the old flag through the next load.
  EXPECT_EQ(LanguageRTL::instance, nullptr);
  LanguageDictionary::setInstanceLanguage(Lang::Hebrew);  // no updater: nothing to do, nothing breaks
  EXPECT_TRUE(firstText.rightToLeft());
}

}  // namespace
