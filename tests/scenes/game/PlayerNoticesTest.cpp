/*
 * Drives the player notices from two stand-alone flags, one for whether the store keeps data and
 * one for a dropped saved game, and checks which message shows, that it fades and that it is drawn
 * whole. A test sets a flag, runs a frame and looks at the message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "UI/FadingMessage.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/game/PlayerNotices.h"

namespace {

using scenes::PlayerNotices;

// The notices over an empty screen, their sources in the test's hands.
class PlayerNoticesTest : public platform::ui::testing::UiTest {
 protected:
  PlayerNoticesTest() {
    LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
    ui_.setScreenSize({540, 960});
  }
  bool shown() const { return notices.message().gameObject().activeInHierarchy(); }
  std::string text() const { return notices.message().text->text(); }
  // Long enough for a message to fade out.
  void passTime() {
    // 480 steps of 16 ms move the wall clock by 7.68 seconds, with a frame run at each step.
    for (int i = 0; i < 60 * 8; ++i) {
      wall_.advance(16);
      frame();
    }
  }

  platform::ScopedFakeClock wall_{1'800'000'000'000};
  bool keeps = true;
  bool dropped = false;
  // Reading the dropped flag also clears it, so one drop is reported once. Both flags are declared
  // above this member and so have their values before create receives the lambdas.
  PlayerNotices& notices = PlayerNotices::create(
      scene_, {[this] { return keeps; }, [this] { return std::exchange(dropped, false); }});
};

TEST_F(PlayerNoticesTest, AStoreThatKeepsNothingIsToldOnceARun) {
  frame();
  EXPECT_FALSE(shown());
  keeps = false;
  frame();
  ASSERT_TRUE(shown());
  EXPECT_EQ(text(), LanguageDictionary::get(PlayerNotices::kStoreKey));
  passTime();
  EXPECT_FALSE(shown()) << "it fades";
  // The store still keeps nothing here, so the silence comes from the notice having been told
  // already.
  passTime();
  EXPECT_FALSE(shown()) << "and is not told again";
}

TEST_F(PlayerNoticesTest, EachDroppedSavedGameIsTold) {
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    dropped = true;
    frame();
    ASSERT_TRUE(shown());
    EXPECT_EQ(text(), LanguageDictionary::get(PlayerNotices::kDroppedGameKey));
    passTime();
    EXPECT_FALSE(shown());
  }
}

// Kept as <build>/artefacts/player-notice-<id>.png.
TEST_F(PlayerNoticesTest, TheNoticeIsDrawnWholeInEnglishAndArabic) {
  platform::render::OffscreenTarget target(540, 960);
  ASSERT_TRUE(target.valid());
  ui_.setPainter(&target.painter());
  keeps = false;
  for (const QmLanguage::Lang language : {QmLanguage::Lang::English, QmLanguage::Lang::Arabic}) {
    LanguageDictionary::setInstanceLanguage(language);
    // The store's notice is used up in the English round, so the Arabic one needs a dropped game
    // to have something to show.
    dropped = language == QmLanguage::Lang::Arabic;
    frame();
    frame();
    ASSERT_TRUE(shown());
    EXPECT_EQ(notices.message().text->missingGlyphs(), 0);
    const std::filesystem::path artefact = std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" /
                                           ("player-notice-" + QmLanguage::getLanguageId(language) + ".png");
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target.savePng(artefact.string()));
  }
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
  // The painter belongs to the local target, which ends with this test while ui_ lives on, so it
  // is taken away first.
  ui_.setPainter(nullptr);
}

}  // namespace
