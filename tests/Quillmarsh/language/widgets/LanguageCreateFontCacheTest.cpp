/*
 * Steps the createCache routine frame by frame over a three-entry dictionary, with the stored flag
 * kept in the fixture. The first run appends the texts to the label, leaving out the
 * language_hindi entry, and sets the flag; a later run finds the flag set and ends without
 * touching the label.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "InMemoryLanguages.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/LanguageCreateFontCache.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

namespace {

class LanguageCreateFontCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    serveLanguages({{"lang/lang-en", "play\tPlay\nlanguage_hindi\tHindi\nquit\tQuit\n"}});
    LanguageCreateFontCache::setStoredFlag({[this] { return stored_; }, [this] { stored_ = true; }});
    cache_.text = &object_.addComponent<platform::ui::Text>();
    cache_.text->setText("warm:");
  }
  void TearDown() override {
    // The callbacks capture this fixture, so they have to be dropped before it is destroyed.
    LanguageCreateFontCache::setStoredFlag({});
    serveShippedLanguages();
  }
  void frame() {
    clock_ += 0.02;
    runtime_.runFrame();
  }

  bool stored_ = false;
  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::GameObject& object_ = runtime_.createScene("Cache").createRoot("Cache");
  LanguageCreateFontCache& cache_ = object_.addComponent<LanguageCreateFontCache>();
};

TEST_F(LanguageCreateFontCacheTest, RendersEveryTextOnceThenOnlyChecksTheFlag) {
  const platform::RoutineHandle first = cache_.startRoutine(cache_.createCache());
  // The first frame leaves the label as it was; the texts are appended in the second, which also
  // ends the routine.
  frame();
  EXPECT_EQ(cache_.text->text(), "warm:");
  frame();
  EXPECT_TRUE(first.finished());
  EXPECT_EQ(cache_.text->text(), "warm:Play\nQuit\n");
  EXPECT_TRUE(stored_);
  const platform::RoutineHandle later = cache_.startRoutine(cache_.createCache());
  frame();
  EXPECT_TRUE(later.finished()) << "a later start ends after its first frame";
  EXPECT_EQ(cache_.text->text(), "warm:Play\nQuit\n");
}

}  // namespace
