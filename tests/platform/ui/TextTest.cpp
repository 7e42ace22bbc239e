/*
 * Covers text from markup to pixels: parsing tags into spans, laying the spans out in lines and
 * pieces, and drawing the glyphs. The markup tests call the parser alone, the layout tests build a
 * TextLayout directly, and the others place Text widgets on the fixture's canvas. Widget tests
 * that depend on position or pixels run a frame first and then ask the widget or read the
 * offscreen bitmap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/render/FontSet.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

using testing::UiTest;

// Writes each span as its set attributes followed by its text in brackets, so a whole parse
// compares as one string. A size shows as a percentage: scale 0.5 gives "s50", and scale 1 is left
// out. A link shows its index, which starts at 0, while a negative index means no link.
std::string joined(const ParsedText& parsed) {
  std::string out;
  for (const auto& span : parsed.spans) {
    out += "[";
    if (span.bold) out += "b ";
    if (span.italic) out += "i ";
    if (span.hasColour) out += "c ";
    if (span.sizeScale != 1)
      out.append("s").append(std::to_string(static_cast<int>(span.sizeScale * 100))).append(" ");
    if (span.link >= 0) out.append("l").append(std::to_string(span.link)).append(" ");
    out.append(span.text).append("]");
  }
  return out;
}

TEST(RichTextMarkup, TagsGiveSpansAndBadTagsStayText) {
  struct Case {
    const char* markup;
    const char* spans;
  };
  // The base size is 40, so <size=20> is a scale of 0.5 and reads s50, while 150% reads s150
  // whatever the base. A tag that is not understood stays in the text but starts a span of its
  // own, which is why the last three cases have the brackets where they do.
  const Case cases[] = {
      {"plain", "[plain]"},
      {"a <b>bold</b> word", "[a ][b bold][ word]"},
      {"<color=#1A88FF>blue</color>", "[c blue]"},
      {"<color=#1A88FF80>half</color>", "[c half]"},
      {"<size=20>small</size>", "[s50 small]"},
      {"<size=150%>big</size>", "[s150 big]"},
      {"<link=\"{1}\"><color=#1A88FF>Terms</color></link> and <link=p>Policy</link>",
       "[c l0 Terms][ and ][l1 Policy]"},
      {"<i><b>both</b></i>", "[b i both]"},
      {"1 < 2 and <unknown>tag", "[1 < 2 and ][<unknown>tag]"},
      {"<color=blue>x</color>", "[<color=blue>x][</color>]"},
      {"</b>stray", "[</b>stray]"},
  };
  for (const Case& c : cases) EXPECT_EQ(joined(parseRichText(c.markup, 40)), c.spans) << c.markup;
  // A span holds only the index of its link; the names are kept in links in the order they appear,
  // without their quotes.
  const ParsedText links = parseRichText("<link=\"{1}\">a</link><link=second>b</link>", 40);
  EXPECT_EQ(links.links, (std::vector<std::string>{"{1}", "second"}));
}

TEST(RichTextMarkup, EscapedTextKeepsItsMarkupAsTyped) {
  EXPECT_EQ(joined(plainText("<b>Nick</b>")), "[<b>Nick</b>]");
}

class TextTest : public UiTest {
 protected:
  GameObject& root_ = canvas();
  // Adds a widget without an Image, so that Text is its only graphic. The rectangle is measured
  // from the canvas's bottom-left corner.
  Text& text(Rect r, const std::string& content, float size = 40) {
    RectTransform& rect = box(root_, "Text", r, false);
    auto& t = rect.gameObject().addComponent<Text>();
    t.setFontSize(size);
    t.setText(content);
    return t;
  }
};

TEST_F(TextTest, LinkUnderThePointerIsFound) {
  ASSERT_TRUE(render::FontSet::shared().available());
  Text& t = text(
      {0, 1000, 1000, 200},
      "Read the <link=\"terms\">Terms of Service</link> and the <link=\"privacy\">Privacy Policy</link>", 32);
  t.setAlignment(Alignment::UpperLeft);
  frame();
  const Rect area = t.rectTransform().worldBounds();
  // World y grows upwards and the text sits at the top of its area, so the line is found by going
  // down from the upper edge: 1000 + 200 - 25 = 1175.
  const float lineMiddle = area.y + area.height - 25;
  // "Read the " is about 140 units wide at size 32; the first link follows it.
  EXPECT_EQ(t.linkAt({5, lineMiddle}), std::nullopt) << "before the first link";
  EXPECT_EQ(t.linkAt({300, lineMiddle}), std::optional<std::string>("terms"));
  EXPECT_EQ(t.linkAt({300, area.y + 5}), std::nullopt) << "below the line";
  const Rect bounds = t.textBounds();
  // Measured back from the end of the drawn text, since the area is wider than the line and its
  // right edge may lie past the last link.
  EXPECT_EQ(t.linkAt({bounds.x + bounds.width - 20, lineMiddle}), std::optional<std::string>("privacy"));
  t.setEscaped(true);
  EXPECT_EQ(t.linkAt({300, lineMiddle}), std::nullopt) << "escaped text has no links";
}

TEST_F(TextTest, EveryScriptOfTheInterfaceHasItsGlyphs) {
  const char* samples[] = {
      "Grüße, garçon, Łódź", "Καλώς ορίσατε", "Добре дошли, привіт", "Tiếng Việt: Chào mừng",
      "مرحبا بالعالم",       "שלום עולם",     "♔♕♖♗♘♙♚♛♜♝♞♟",        "\U0001F600\U0001F1EB\U0001F1F7"};
  for (const char* sample : samples) {
    Text& t = text({0, 0, 1000, 100}, sample);
    EXPECT_EQ(t.missingGlyphs(), 0) << sample;
    EXPECT_GT(t.preferredWidth(), 40) << sample;
  }
  EXPECT_GT(text({0, 0, 100, 100}, "\U000E0001\U0010FFFD").missingGlyphs(), 0)
      << "characters no font draws are counted";
}

TEST_F(TextTest, RightToLeftParagraphPutsTheFirstWordAtTheRight) {
  // Logical order: two Hebrew words, then the Latin word "abc".
  render::TextSpan span;
  span.text = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD abc";
  render::TextOptions options;
  options.pixelSize = 40;
  // Gives the width of the piece with the smallest x. The two directions are told apart by width
  // alone: at size 40 "abc" is narrower than 100 and the Hebrew run is wider. An empty layout
  // gives 0, which would fail the left-to-right check.
  auto leftmostWidth = [&](bool rightToLeft) {
    options.rightToLeft = rightToLeft;
    const render::TextLayout layout = render::TextLayout::build({span}, options);
    const render::TextLayout::Piece* left = nullptr;
    for (const auto& piece : layout.pieces) {
      if (!left || piece.x < left->x) left = &piece;
    }
    return left ? left->run.width : 0.0f;
  };
  EXPECT_LT(leftmostWidth(true), 100) << "right to left: abc comes first from the left";
  EXPECT_GT(leftmostWidth(false), 100) << "left to right: the Hebrew words come first";
}

TEST_F(TextTest, AFallbackFaceSharesTheLinesBaseline) {
  // A Latin "l" from the primary face and an Arabic alef from the Arabic one both stand on the baseline;
  // the Arabic face's taller ascent must not push its letters down the line.
  constexpr int kWidth = 400, kHeight = 200;
  ui_.setScreenSize({kWidth, kHeight});
  Text& line = text({0, 0, kWidth, kHeight}, "l \u0627", 100);
  line.color = {1, 1, 1, 1};
  line.setAlignment(Alignment::MiddleCenter);
  render::OffscreenTarget target(kWidth, kHeight);
  ASSERT_TRUE(target.valid());
  ui_.setPainter(&target.painter());
  frame();
  const render::Bitmap& shot = target.pixels();
  // The lowest row holding ink, in the left and in the right half.
  auto lowestInk = [&](int from, int to) {
    // Bitmap rows count downwards, so the search starts at the last row and the first hit is the
    // lowest ink. The threshold of 128 passes over faint pixels at the glyphs' edges.
    for (int y = kHeight - 1; y >= 0; --y) {
      for (int x = from; x < to; ++x) {
        if ((shot.pixel(x, y) & 0xFF) > 128) return y;
      }
    }
    return -1;
  };
  const int latin = lowestInk(0, kWidth / 2), arabic = lowestInk(kWidth / 2, kWidth);
  // Without these two checks, two blank halves would both give -1 and pass the comparison below.
  ASSERT_GE(latin, 0);
  ASSERT_GE(arabic, 0);
  EXPECT_NEAR(arabic, latin, 3);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndLineBreaks) {
  render::TextOptions options;
  options.pixelSize = 30;
  render::TextSpan span;
  span.text = "one two three four five six seven eight";
  const render::TextLayout unwrapped = render::TextLayout::build({span}, options);
  // Half the width of the single line forces at least one break, whatever the font's own
  // measurements are.
  options.wrapWidth = unwrapped.width / 2;
  const render::TextLayout wrapped = render::TextLayout::build({span}, options);
  EXPECT_EQ(unwrapped.lineWidths.size(), 1u);
  EXPECT_GE(wrapped.lineWidths.size(), 2u);
  for (float width : wrapped.lineWidths) EXPECT_LE(width, options.wrapWidth + 0.5f);
  span.text = "first\nsecond\n\nfourth";
  options.wrapWidth = 0;
  // The text has four lines, the third of them empty, and lineWidths holds three entries, so its
  // size is not the number of lines typed.
  EXPECT_EQ(render::TextLayout::build({span}, options).lineWidths.size(), 3u)
      << "an empty line has no pieces";
}

}  // namespace
}  // namespace platform::ui
