/*
 * Builds the shared interface widgets on one shown screen and checks their sizes, their mirroring
 * in right-to-left languages and their answer to touches. Tests put a widget at a known place,
 * drive it with presses, taps and frames, and compare its world rectangle and state with the
 * theme's values. The language is state shared beyond a test, so the fixture sets English at its
 * start and again at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/RichTextMarkup.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Header.h"
#include "scenes/kit/Label.h"
#include "scenes/kit/Pager.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Screen.h"

namespace {

using Lang = QmLanguage::Lang;
using platform::GameObject;
using platform::ui::Alignment;
using platform::ui::Rect;
using platform::ui::RectTransform;
using platform::ui::Vec2;
namespace kit = scenes::kit;

// A shown kit screen on a canvas at scale 1 (canvas units are pixels), with the shipped texts.
class KitTest : public platform::ui::testing::UiTest {
 protected:
  KitTest() {
    platform::Resources::setSearchPath({});
    Chess::Services::ServiceProvider::Initialize();
    LanguageDictionary::setInstanceLanguage(Lang::English);
  }
  ~KitTest() override { LanguageDictionary::setInstanceLanguage(Lang::English); }

  // The screen is made and shown on the first call and the same object is returned afterwards, so
  // all widgets of a test share it. Each test has its own fixture and so starts without one.
  GameObject& screen() {
    if (screen_.screen == nullptr) {
      screen_ = kit::screen(canvas(), "Screen");
      screen_.screen->Show();
    }
    return screen_.rect->gameObject();
  }
  // The order matters: observers are notified once the new language is in place, so what they read
  // is already the new one, and the frame then lays out the changed widgets.
  void showLanguage(Lang language) {
    LanguageDictionary::setInstanceLanguage(language);
    Chess::Services::ServiceProvider::LanguageObserver()->Notify();
    frame();
  }
  // Places a widget by its bottom-left corner and size, outside any layout.
  static RectTransform& place(RectTransform& rect, Rect r) {
    // With both anchors on the parent's corner the size delta is the size itself, and with the
    // pivot at the bottom left the position is that corner: {100, 600, 800, 200} covers 100 to 900
    // across and 600 to 800 up.
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0, 0});
    rect.setAnchoredPosition({r.x, r.y});
    rect.setSizeDelta({r.width, r.height});
    return rect;
  }

  kit::Screen screen_;
};

TEST_F(KitTest, ALabelShowsItsDictionaryTextAndFollowsTheLanguageInItsRow) {
  kit::Row row = kit::row(screen());
  place(*row.rect, {0, 1000, 1000, 80});
  kit::Label label = kit::label(row.rect->gameObject(), "games_won");
  kit::Label second = kit::label(row.rect->gameObject(), "games_lost");
  frame();
  // English stands at both ends so that the way back from a right-to-left language is checked too,
  // on the same two labels.
  for (Lang language : {Lang::English, Lang::Vietnamese, Lang::Arabic, Lang::Hebrew, Lang::English}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(language));
    showLanguage(language);
    // Without this check a language that failed to load could leave another one's texts in place,
    // and the comparisons below would say nothing about the one meant.
    ASSERT_EQ(LanguageDictionary::getOrCreateInstance()->getLanguage(), language) << "shipped texts missing";
    const bool rightToLeft = QmLanguage::isRightToLeft(language);
    const std::string found = LanguageDictionary::get("games_won");
    // Left-to-right text is shown as the dictionary holds it. Right-to-left text is shaped first,
    // with the flag true for Arabic and false for Hebrew.
    EXPECT_EQ(label.text->text(), rightToLeft ? shapeRichText(found, language == Lang::Arabic) : found);
    EXPECT_EQ(label.text->rightToLeft(), rightToLeft);
    EXPECT_EQ(label.text->alignment(), rightToLeft ? Alignment::MiddleRight : Alignment::MiddleLeft);
    // Arabic and Hebrew letters are enlarged through the size, so the layout makes room for them.
    EXPECT_FLOAT_EQ(label.text->fontSize(), theme::kBodySize * LanguageUpdater::scaleFor(language));
    EXPECT_EQ(label.rect->localScale(), (Vec2{1, 1}));
    EXPECT_EQ(label.text->missingGlyphs(), 0);
    // The first label of the row stands on the reading side.
    const float first = label.rect->worldBounds().center().x, next = second.rect->worldBounds().center().x;
    EXPECT_EQ(first > next, rightToLeft);
  }
}

TEST_F(KitTest, ButtonsShrinkWhilePressedAndFadeWhileDisabled) {
  const struct {
    const char* name;
    // Each builder returns only the rectangle, so widgets of different types go through the same
    // steps; the button and canvas group are then fetched from its object.
    std::function<RectTransform*(GameObject&)> build;
    float height;
  } cases[] = {
      {"primary", [](GameObject& p) { return kit::primaryButton(p, "consent_accept").rect; }, 120},
      {"secondary", [](GameObject& p) { return kit::secondaryButton(p, "consent_link_terms").rect; }, 96},
      {"icon", [](GameObject& p) { return kit::iconButton(p, kit::sprites::Icon::gear).rect; }, 96},
      {"card",
       [](GameObject& p) {
         return kit::tappableCard(p, "PlayCard", {-1, 200}).card.rect;
       },
       200},
  };
  float y = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Column holder = kit::column(screen());
    // The holders start 300 apart, at 100, 400, 700 and 1000, and the tallest is 200, so at least
    // 100 stays free between them and a press reaches only the widget under test.
    place(*holder.rect, {100, y, 400, c.height});
    y += 300;
    RectTransform& rect = *c.build(holder.rect->gameObject());
    auto& button = *rect.gameObject().getComponent<platform::ui::Button>();
    auto& group = *rect.gameObject().getComponent<platform::ui::CanvasGroup>();
    int clicks = 0;
    button.onClick().subscribe([&clicks] { ++clicks; });
    frame();
    EXPECT_FLOAT_EQ(rect.worldBounds().height, c.height);
    const Vec2 centre = centreOf(rect);

    // Press and release are separate, with a frame after each, so the pressed scale can be seen
    // before it goes back. The click is counted once the release is done.
    press(centre);
    frame();
    EXPECT_FLOAT_EQ(rect.localScale().x, theme::kPressedScale);
    EXPECT_FLOAT_EQ(rect.localScale().y, theme::kPressedScale);
    release(centre);
    frame();
    EXPECT_EQ(rect.localScale(), (Vec2{1, 1}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(group.alpha, 1);

    button.interactable = false;
    frame();
    EXPECT_FLOAT_EQ(group.alpha, theme::kDisabledOpacity);
    press(centre);
    frame();
    EXPECT_EQ(rect.localScale(), (Vec2{1, 1})) << "a disabled button does not react";
    release(centre);
    frame();
    // Still the one click from before the button was disabled; this second press and release added
    // none.
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(KitTest, APopupShadeTakesEveryTouchAndTheCrossClosesIt) {
  kit::Column holder = kit::column(screen());
  // The button stands high on the screen so that the opened card does not cover it. A tap there
  // then meets the shade alone, which is confirmed once the popup is open.
  place(*holder.rect, {100, 1700, 800, 120});
  kit::TextButton below = kit::primaryButton(holder.rect->gameObject(), "consent_accept");
  int clicks = 0;
  below.button->onClick().subscribe([&clicks] { ++clicks; });
  kit::Popup popup = kit::popup(screen(), "consent_welcome");
  int shadeTaps = 0;
  popup.shade->onTap.subscribe([&shadeTaps] { ++shadeTaps; });
  frame();
  EXPECT_FALSE(popup.isOpen());
  // Sorting of its own, above 0, is what puts the popup over the rest of the screen.
  EXPECT_TRUE(popup.canvas->overrideSorting);
  EXPECT_GT(popup.canvas->sortingOrder, 0);
  const Vec2 underneath = centreOf(*below.rect);
  tap(underneath);
  EXPECT_EQ(clicks, 1) << "a closed popup takes no touch";

  popup.open();
  // Gives the opening time to finish; closing gets the same number of frames further down.
  for (int i = 0; i < 15; ++i) frame();
  ASSERT_TRUE(popup.isOpen());
  EXPECT_EQ(popup.title.text->text(), LanguageDictionary::get("consent_welcome"));
  EXPECT_FALSE(popup.card.rect->worldBounds().contains(underneath));
  tap(underneath);
  // This press moves 300 down before it is released, so it is a drag: the shade keeps it from the
  // button below but counts only the earlier tap, which leaves shadeTaps at 1.
  press(underneath);
  move({underneath.x, underneath.y - 300});
  release({underneath.x, underneath.y - 300});
  frame();
  EXPECT_EQ(clicks, 1) << "the shade took the taps and the drag";
  EXPECT_EQ(shadeTaps, 1);
  EXPECT_TRUE(popup.isOpen()) << "the shade closes only where the screen allows it";

  // The cross sits in the card's top-right corner.
  const Rect card = popup.card.rect->worldBounds(), cross = popup.close.rect->worldBounds();
  EXPECT_GT(cross.center().x, card.center().x);
  EXPECT_GT(cross.center().y, card.center().y);
  // The lowest and highest corners both lie in the card, so the whole cross does.
  EXPECT_TRUE(card.contains(cross.min()) && card.contains(cross.max()));
  tap(centreOf(*popup.close.rect));
  for (int i = 0; i < 15; ++i) frame();
  EXPECT_FALSE(popup.isOpen());
  tap(underneath);
  EXPECT_EQ(clicks, 2) << "closed, the popup lets touches through again";

  // With this set, the same tap that was ignored before closes the popup. It is still used up by
  // the shade, so the button's count stays at 2.
  popup.shade->closesOnTap = true;
  popup.open();
  for (int i = 0; i < 15; ++i) frame();
  tap(underneath);
  for (int i = 0; i < 15; ++i) frame();
  EXPECT_FALSE(popup.isOpen());
  EXPECT_EQ(clicks, 2);
}

// The pager's arrows sit at the row's reading ends, previous first; only the arrow that leads past an
// end is off, and an arrow that is off takes no tap.
TEST_F(KitTest, APagerTurnsOffTheArrowAtEachEndOfItsPages) {
  kit::Column holder = kit::column(screen());
  place(*holder.rect, {100, 600, 800, 200});
  kit::Pager pager = kit::pager(holder.rect->gameObject(), "PreviousButton", "NextButton", 144);
  // Previous takes one away and next adds one, so the sum shows which arrow answered: on page 0 of
  // 18 it is 1, on page 17 it is -1. Both arrows on give 0, as do both off; the interactable
  // checks tell those apart.
  int steps = 0;
  pager.previous.button->onClick().subscribe([&steps] { --steps; });
  pager.next.button->onClick().subscribe([&steps] { ++steps; });
  const struct {
    // The index counts from 0, so 17 is the last of 18 pages. A single page is both first and last
    // and turns both arrows off.
    int index, count;
    bool previous, next;
  } cases[] = {{0, 18, false, true}, {5, 18, true, true}, {17, 18, true, false}, {0, 1, false, false}};
  for (Lang language : {Lang::English, Lang::Arabic}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(language));
    showLanguage(language);
    const bool previousFirst = centreOf(*pager.previous.rect).x < centreOf(*pager.next.rect).x;
    EXPECT_EQ(previousFirst, !QmLanguage::isRightToLeft(language));
    for (const auto& c : cases) {
      SCOPED_TRACE(c.index);
      pager.showPage(c.index, c.count);
      EXPECT_EQ(pager.previous.button->interactable, c.previous);
      EXPECT_EQ(pager.next.button->interactable, c.next);
      // The subscriptions last for the whole test, so the count starts again for each case.
      steps = 0;
      tap(centreOf(*pager.previous.rect));
      tap(centreOf(*pager.next.rect));
      EXPECT_EQ(steps, (c.next ? 1 : 0) - (c.previous ? 1 : 0));
    }
  }
}

// A header holds the buttons asked for at its ends, mirrored in right-to-left languages, and its middle
// between them over the rest of the bar.
TEST_F(KitTest, AHeaderHoldsItsButtonsAtItsEndsAndItsMiddleBetween) {
  // The first flag asks for the back button, the second for settings. A button that was not asked
  // for has a null rect, which callers must check before using it.
  kit::Header bare = kit::header(screen(), {false, true});
  EXPECT_EQ(bare.back.rect, nullptr);
  kit::TitledHeader titled = kit::titledHeader(screen(), "consent_welcome", {true, true});
  const kit::Header& h = titled.header;
  ASSERT_NE(h.back.rect, nullptr);
  ASSERT_NE(h.settings.rect, nullptr);
  EXPECT_EQ(h.back.rect->gameObject().name(), "BackButton");
  EXPECT_EQ(h.settings.rect->gameObject().name(), "SettingsButton");
  for (Lang language : {Lang::English, Lang::Hebrew}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(language));
    showLanguage(language);
    const Rect back = h.back.rect->worldBounds(), middle = h.middle.rect->worldBounds(),
               settings = h.settings.rect->worldBounds(), bar = h.bar.rect->worldBounds();
    const bool rightToLeft = QmLanguage::isRightToLeft(language);
    // Left edges are compared: English runs back, middle, settings from the left, and Hebrew runs
    // the other way. Comparing against the direction lets one line serve both.
    EXPECT_EQ(back.x < middle.x, !rightToLeft);
    EXPECT_EQ(middle.x < settings.x, !rightToLeft);
    EXPECT_GT(middle.width, bar.width / 2) << "the middle takes the rest of the bar";
    EXPECT_EQ(titled.title.updater->key, "consent_welcome");
  }
}

TEST_F(KitTest, TheRedDotSitsOnItsOwnersReadingCorner) {
  RectTransform& owner = box(screen(), "Owner", {200, 400, 300, 200});
  kit::RedDot dot = kit::redDot(owner.gameObject());
  frame();
  // Measured once, before the language changes: the owner stays put and only the dot moves across
  // it.
  const Rect corner = owner.worldBounds();
  for (Lang language : {Lang::English, Lang::Arabic, Lang::English}) {
    SCOPED_TRACE(QmLanguage::getLanguageId(language));
    showLanguage(language);
    const Rect bounds = dot.rect->worldBounds();
    EXPECT_FLOAT_EQ(bounds.width, theme::kRedDotSize);
    EXPECT_FLOAT_EQ(bounds.height, theme::kRedDotSize);
    // For an owner from 200 to 500 across, the dot belongs at 500 in English and at 200 in Arabic.
    const float cornerX = QmLanguage::isRightToLeft(language) ? corner.x : corner.x + corner.width;
    // Half a dot of play in each direction means the owner's corner always lies under the dot's
    // square, though the dot need not be centred on it.
    EXPECT_NEAR(bounds.center().x, cornerX, theme::kRedDotSize / 2);
    EXPECT_NEAR(bounds.center().y, corner.y + corner.height, theme::kRedDotSize / 2);
  }
  // The danger disc in its white ring.
  const platform::render::Sprite& sprite = *dot.image->sprite;
  // Sampled halfway across and two rows in from the edge, which falls on the ring; the second
  // sample is the middle of the disc. The mask keeps the low 24 bits, so the top byte plays no
  // part in the comparison.
  const uint32_t edge = sprite.bitmap->pixel(sprite.bitmap->width() / 2, 2);
  const uint32_t middle = sprite.bitmap->pixel(sprite.bitmap->width() / 2, sprite.bitmap->height() / 2);
  EXPECT_EQ(edge & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(middle & 0xFFFFFF, 0xF05A5Au);
}

}  // namespace
