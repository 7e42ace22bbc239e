/*
 * Covers how LanguageUpdater turns a key into the text of its widgets: look up, force the case,
 * replace, then shape and scale for right-to-left languages. Labels are built in a real runtime
 * over small in-memory dictionaries, and most tests call updateString() directly. The rest depend
 * on order: a label subscribes to the language broadcast when a frame starts it, a language load
 * comes before Notify(), and only then do the labels render again. They also cover the interplay
 * with LanguageRTL, showing and hiding a screen, and cloning.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "InMemoryLanguages.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/LanguageRTL.h"
#include "Quillmarsh/language/widgets/LanguageUpdater.h"
#include "Quillmarsh/language/widgets/RichTextMarkup.h"
#include "Services/ServiceProvider.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/render/FontSet.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Runtime.h"
#include "platform/text/ArabicShaping.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

using Case = LanguageUpdater::Case;
using Lang = QmLanguage::Lang;
using platform::GameObject;
using platform::ui::Text;

// The second constant must stay the exact beginning of the first, one word shorter, because the
// wrapping test measures it as the expected first line.
const char* const kArabicTitle = "العبوا مباراة جديدة معا";
const char* const kArabicFirstWords = "العبوا مباراة جديدة";

// Adds nothing to its base; it gives the tests a component that can be created and cloned, with
// Show() and Hide() to drive the labels below it.
class Screen : public platform::Clonable<Screen, Chess::UI::Abstractions::SceneCanvasUI> {};

// Labels in a loaded runtime, with four small dictionaries held in memory.
class LanguageUpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    serveLanguages({
        {"lang/lang-en", "title\tplay a NEW game\nhello\tHello {0}!\nscore\tScore 12\n"},
        {"lang/lang-ar", std::string("title\t") + kArabicTitle + "\nhello\tمرحبا {0}!\nscore\tالنتيجة 12\n"},
        {"lang/lang-he", "title\tשחקו משחק חדש\nhello\tשלום {0}!\nscore\tתוצאה 12\n"},
        {"lang/lang-vi", "title\tchơi một ván mới\nhello\tXin chào {0}!\n"},
    });
  }
  void TearDown() override { serveShippedLanguages(); }

  // A label with a rectangle, a plain text, a rich text (on a child) and an input field.
  struct Label {
    // The pointers do not own anything: the components belong to their game objects and are gone
    // once the label or a parent is destroyed.
    LanguageUpdater* updater;
    Text* plain;
    Text* rich;
    platform::ui::InputField* input;
  };
  Label label(GameObject& parent, const std::string& key, Case forced = Case::defaultCase) {
    platform::ui::RectTransform& rect = platform::ui::addWidget(parent, "Label");
    // The two axes differ and neither is 1, so a factor that replaced the scale, or used one axis
    // for both, would show.
    rect.setLocalScale({2, 3});
    GameObject& object = rect.gameObject();
    Label made{};
    made.plain = &object.addComponent<Text>();
    made.plain->setRichText(false);
    made.rich = &object.addChild("Rich").addComponent<Text>();
    made.input = &object.addComponent<platform::ui::InputField>();
    made.updater = &object.addComponent<LanguageUpdater>();
    made.updater->richText = made.rich;
    made.updater->textInput = made.input;
    made.updater->key = key;
    made.updater->forceCase = forced;
    // The key and widgets are set only after the component is added, and no frame has run yet, so
    // the first rendering is asked for here.
    made.updater->updateString();
    return made;
  }

  double clock_ = 0;
  platform::Runtime runtime_{platform::Runtime::Options{[this] { return clock_; }, false}};
  platform::Scene& scene_ = runtime_.createScene("Labels");
  GameObject& root_ = scene_.createRoot("Canvas");
};

// The steps run in a fixed order. "Hello {0}!" in upper case becomes "HELLO {0}!" and only then
// "HELLO Ann!", so an inserted name keeps its own case. A missing key is shown between question
// marks without the forced case, yet still gets the replacement: "missing_{0}" with x gives
// "?missing_x?". Every occurrence is replaced, and an empty replaceSrc replaces nothing.
TEST_F(LanguageUpdaterTest, ForcedCaseAppliesToFoundTextsAndReplacementToEveryText) {
  struct Row {
    const char* key;
    Case forced;
    const char* src;
    const char* dest;
    const char* shown;
  };
  const Row rows[] = {
      {"title", Case::defaultCase, "", "", "play a NEW game"},
      {"title", Case::upperCase, "", "", "PLAY A NEW GAME"},
      {"title", Case::lowerCase, "", "", "play a new game"},
      {"title", Case::capitalizeCase, "", "", "Play a new game"},
      {"title", Case::capitalizeEachWordsCase, "", "", "Play A New Game"},
      {"hello", Case::upperCase, "{0}", "Ann", "HELLO Ann!"},  // the case comes before the replacement
      {"missing", Case::upperCase, "", "", "?missing?"},       // a missing key keeps its case
      {"missing_{0}", Case::upperCase, "{0}", "x", "?missing_x?"},
      {"hello", Case::defaultCase, "l", "L", "HeLLo {0}!"},
  };
  for (const Row& row : rows) {
    Label l = label(root_, row.key, row.forced);
    l.updater->replaceSrc = row.src;
    l.updater->replaceDest = row.dest;
    l.updater->updateString();
    EXPECT_EQ(l.plain->text(), row.shown) << row.key;
    EXPECT_EQ(l.rich->text(), row.shown) << row.key;
    EXPECT_EQ(l.input->text(), row.shown) << row.key;
    EXPECT_FALSE(l.rich->rightToLeft());
  }
}

// A replacement may be text typed by a player, so its tags must not format the rich text. The
// plain text and the input field do not read markup and get it unchanged.
TEST_F(LanguageUpdaterTest, AReplacementEntersTheRichTextEscaped) {
  Label l = label(root_, "hello");
  l.updater->replaceSrc = "{0}";
  l.updater->replaceDest = "<b>Eve</b><color=#FF0000>";
  l.updater->updateString();
  EXPECT_EQ(l.plain->text(), "Hello <b>Eve</b><color=#FF0000>!");
  EXPECT_EQ(l.input->text(), "Hello <b>Eve</b><color=#FF0000>!");
  const platform::ui::ParsedText parsed = platform::ui::parseRichText(l.rich->text(), 40);
  std::string shown;
  for (const auto& span : parsed.spans) {
    EXPECT_FALSE(span.bold);
    EXPECT_FALSE(span.hasColour);
    shown += span.text;
  }
  // A zero-width space after each "<" keeps the parser from seeing a tag, while the reader still
  // sees the typed characters.
  EXPECT_EQ(shown, "Hello <\u200Bb>Eve<\u200B/b><\u200Bcolor=#FF0000>!");
}

TEST_F(LanguageUpdaterTest, RightToLeftLanguagesShapeTheRichTextAndScaleTheLabelOnce) {
  Label l = label(root_, "score");
  auto& rect = *l.updater->gameObject().getComponent<platform::ui::RectTransform>();
  struct Step {
    Lang language;
    float scale;
    const char* rich;
    bool rightToLeft;
  };
  // Each factor applies to the label's original scale, not to the last one: from 2 by 3, Hebrew
  // gives 2.2 by 3.3 and the Arabic after it 2.4 by 3.6, not 2.64 by 3.96. English brings back 2
  // by 3, and the second Arabic step shows that going back and forth does not add up.
  const Step steps[] = {
      {Lang::Hebrew, 1.1f, "תוצאה 12", true},  // Hebrew keeps European digits
      {Lang::Arabic, 1.2f, "\uFE8D\uFEDF\uFEE8\uFE98\uFEF4\uFEA0\uFE94 \u0661\u0662", true},
      {Lang::English, 1.0f, "Score 12", false},
      {Lang::Arabic, 1.2f, "\uFE8D\uFEDF\uFEE8\uFE98\uFEF4\uFEA0\uFE94 \u0661\u0662", true},
  };
  for (const Step& step : steps) {
    LanguageDictionary::setInstanceLanguage(step.language);
    l.updater->updateString();
    EXPECT_FLOAT_EQ(rect.localScale().x, 2 * step.scale);
    EXPECT_FLOAT_EQ(rect.localScale().y, 3 * step.scale);
    EXPECT_EQ(l.rich->text(), step.rich);
    EXPECT_EQ(l.rich->rightToLeft(), step.rightToLeft);
    EXPECT_EQ(l.plain->text(), step.rich);
    EXPECT_EQ(l.plain->rightToLeft(), step.rightToLeft);
    EXPECT_EQ(l.input->text(), LanguageDictionary::get("score")) << "the input field is never shaped";
  }
  // Arabic is still loaded here. With shaping off, the label shows the dictionary text with its
  // European digits and clears the flag, even one set by hand just before.
  l.updater->useArabicShaperIfRequired = false;
  l.rich->setRightToLeft(true);
  l.updater->updateString();
  EXPECT_EQ(l.rich->text(), "النتيجة 12");
  EXPECT_FALSE(l.rich->rightToLeft());
  EXPECT_FALSE(l.plain->rightToLeft());
}

// The language load flags right-to-left texts, then the broadcast renders the labels again: a label's
// text must be reversed by the layout exactly once, whichever component came first.
TEST_F(LanguageUpdaterTest, TheRightToLeftFlaggerAndALabelNeverBothReverseOneText) {
  // The label subscribes to the observer when it starts, so the services have to exist before the
  // first frame.
  Chess::Services::ServiceProvider::Initialize();
  for (const bool flaggerFirst : {true, false}) {
    SCOPED_TRACE(flaggerFirst ? "flagger created first" : "label created first");
    LanguageDictionary::setInstanceLanguage(Lang::Arabic);
    GameObject& canvas = scene_.createRoot("Canvas");
    if (flaggerFirst) canvas.addComponent<LanguageRTL>();
    Label l = label(canvas, "title");
    Text& other = canvas.addChild("Other").addComponent<Text>();
    other.setText("مرحبا");
    if (!flaggerFirst) canvas.addComponent<LanguageRTL>();
    runtime_.runFrame();  // starts the label: it subscribes to the broadcast
    const std::string shaped = shapeRichText(kArabicTitle, true);
    EXPECT_EQ(l.rich->text(), shaped);
    EXPECT_TRUE(l.rich->rightToLeft());
    // The load alone lets the flagger walk the tree; the label's own text changes only with
    // Notify(). Between the two, the old Arabic text is still in the label.
    LanguageDictionary::setInstanceLanguage(Lang::Hebrew);
    EXPECT_TRUE(other.rightToLeft());  // a text no label renders is still flagged
    Chess::Services::ServiceProvider::LanguageObserver()->Notify();
    EXPECT_EQ(l.rich->text(), "שחקו משחק חדש");
    EXPECT_TRUE(l.rich->rightToLeft());
    LanguageDictionary::setInstanceLanguage(Lang::Arabic);
    Chess::Services::ServiceProvider::LanguageObserver()->Notify();
    // Equal to the first rendering, so passing through Hebrew and back has neither shaped the text
    // twice nor turned it round.
    EXPECT_EQ(l.rich->text(), shaped);
    EXPECT_TRUE(l.rich->rightToLeft());
    // Takes the flagger and the label's subscription away, so that the second pass starts with its
    // own components only.
    runtime_.destroyImmediate(canvas);
  }
}

// Two lines of an Arabic label: the first line must hold the first words, read from the right.
TEST_F(LanguageUpdaterTest, AWrappedArabicLabelKeepsItsLinesInReadingOrder) {
  platform::render::FontSet& fonts = platform::render::FontSet::shared();
  if (!fonts.available()) GTEST_SKIP() << "no fonts installed";
  LanguageDictionary::setInstanceLanguage(Lang::Arabic);
  Label l = label(root_, "title");
  // Measures with the label's own direction flag, so the layout gets the text as it would on
  // screen. The calls with a wrap of 0 read the width of the whole text as one line.
  auto lineWidths = [&](const std::string& text, float wrap) {
    platform::render::TextOptions options;
    options.pixelSize = 40;
    options.wrapWidth = wrap;
    options.rightToLeft = l.rich->rightToLeft();
    return platform::render::TextLayout::build(platform::ui::plainText(text).spans, options).lineWidths;
  };
  const float firstWords = lineWidths(shapeRichText(kArabicFirstWords, true), 0).at(0);
  const float whole = lineWidths(l.rich->text(), 0).at(0);
  // The last word must need clearly more room than the 4 spare pixels given below; otherwise it
  // could fit on the first line and the test would prove nothing.
  ASSERT_GT(whole, firstWords + 20);
  const std::vector<float> lines = lineWidths(l.rich->text(), firstWords + 4);
  ASSERT_EQ(lines.size(), 2u);
  // Had the text been reversed before wrapping, the first line would hold the last word and its
  // width would not match the first words.
  EXPECT_NEAR(lines[0], firstWords, 1.0f);
  EXPECT_NEAR(lines[1], lineWidths(shapeRichText("معا", true), 0).at(0), 1.0f);
}

TEST_F(LanguageUpdaterTest, ALabelFollowsTheBroadcastOnlyWhileItsScreenIsShown) {
  Chess::Services::ServiceProvider::Initialize();
  GameObject& screenObject = root_.addChild("Screen");
  Screen& screen = screenObject.addComponent<Screen>();
  screen.OnValidate();
  Label l = label(screenObject, "title");
  // Starts the label, which subscribes it although its screen has not been shown yet.
  runtime_.runFrame();
  LanguageDictionary::setInstanceLanguage(Lang::Vietnamese);
  Chess::Services::ServiceProvider::LanguageObserver()->Notify();
  EXPECT_EQ(l.plain->text(), "chơi một ván mới");  // subscribed from its start
  screen.Show();
  // Hiding is what ends the subscription, so the next broadcast leaves the Vietnamese text in
  // place. Showing the screen again renders the label at once, without another Notify(), so it
  // catches up on the change it missed.
  screen.Hide();
  LanguageDictionary::setInstanceLanguage(Lang::English);
  Chess::Services::ServiceProvider::LanguageObserver()->Notify();
  EXPECT_EQ(l.plain->text(), "chơi một ván mới");  // hidden: no longer subscribed
  screen.Show();
  EXPECT_EQ(l.plain->text(), "play a NEW game");  // shown: rendered again
  runtime_.destroyImmediate(screenObject);
  // The label's memory is gone by now, so a subscription that outlived it would be called on a
  // destroyed object.
  Chess::Services::ServiceProvider::LanguageObserver()->Notify();  // nothing left subscribed
}

// Rows made from a template must not write to the template. Cloning has to redirect richText and
// textInput to the matching widgets inside the copy; a pointer carried over as it was would make
// each row change the template's texts instead of its own.
TEST_F(LanguageUpdaterTest, ACopyOfATemplateLabelRendersOnItsOwnWidgets) {
  GameObject& row = root_.addChild("RowTemplate");
  row.setActive(false);
  Label l = label(row, "title", Case::upperCase);
  GameObject& copy = platform::instantiate(row, &root_);
  // The copy is made from an inactive template, so it is switched on before its label is examined.
  copy.setActive(true);
  GameObject& copiedLabel = copy.child(0);
  auto* updater = copiedLabel.getComponent<LanguageUpdater>();
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->richText, copiedLabel.child(0).getComponent<Text>());
  EXPECT_EQ(updater->textInput, copiedLabel.getComponent<platform::ui::InputField>());
  EXPECT_EQ(updater->richText->text(), "PLAY A NEW GAME");
  EXPECT_NE(updater->richText, l.rich);
}

}  // namespace
