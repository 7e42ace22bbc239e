/*
 * Builds a card of localised labels in each of four languages, renders it offscreen, saves a
 * picture and checks each label's text, direction, glyphs and height. SetUp() sets the instance
 * language from the test parameter before the scene is loaded, and TearDown() puts English back
 * because that setting is shared by the whole process. Loading the scene runs build(), which
 * leaves pointers to the labels in labels_; two frames follow before the checks read them. The
 * expected text is worked out from the dictionary with the upper-casing and shaping helpers, not
 * stored in the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/LanguageUpdater.h"
#include "Quillmarsh/language/widgets/RichTextMarkup.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "platform/io/Resources.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/theme/Theme.h"

namespace {

using Lang = QmLanguage::Lang;
using platform::GameObject;
using platform::ui::Text;

// A concrete component type that build() can add to a game object; it adds no behaviour of its
// own.
class LabelScreen : public platform::Clonable<LabelScreen, Chess::UI::Abstractions::SceneCanvasUI> {};

// An empty key means the language's own name, which build() looks up. The pointer must not be
// null, as build() reads its first character.
struct LabelSpec {
  const char* key;
  LanguageUpdater::Case forced;
  float size;
  platform::ui::Color colour;
};

// A card of labels: a forced-case title, the language's own name, and body lines, one of them long
// enough to wrap.
const std::vector<LabelSpec> kLabels{
    {"consent_welcome", LanguageUpdater::Case::upperCase, theme::kHeadingSize, theme::kText},
    {"", LanguageUpdater::Case::defaultCase, theme::kBodySize, theme::kTextMuted},  // the language's name
    {"puzzle_overview_1", LanguageUpdater::Case::defaultCase, theme::kBodyLargeSize, theme::kText},
    {"check_mate_2_moves", LanguageUpdater::Case::defaultCase, theme::kBodySize, theme::kGold},
    {"games_won", LanguageUpdater::Case::defaultCase, theme::kBodySize, theme::kText},
    {"consent_text_before", LanguageUpdater::Case::defaultCase, theme::kBodySize, theme::kTextMuted},
};

// Code points of a UTF-8 text.
std::u32string codePoints(const std::string& text) {
  // The text must be valid UTF-8, since no sequence is rejected. The lead byte alone decides how
  // many bytes follow it.
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask strips the length bits from the lead byte: 0x1F for one extra byte, 0x0F for two,
    // 0x07 for three. D8 A7 gives 0x18, then 0x18 << 6 | 0x27 = 0x627.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    // The size test keeps a sequence cut off at the end of the text from being read past it.
    for (int k = 1; k <= extra && i + k < text.size(); ++k) c = c << 6 | (text[i + k] & 0x3F);
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

class LocalisedScreenTest : public platform::ui::testing::UiTest, public ::testing::WithParamInterface<Lang> {
 protected:
  void SetUp() override {
    platform::Resources::setSearchPath({});
    ui_.setScreenSize(theme::kDefaultWindowSize);
    LanguageDictionary::setInstanceLanguage(GetParam());
  }
  void TearDown() override { LanguageDictionary::setInstanceLanguage(Lang::English); }

  // The screen: canvas, a card with a column of labels, shown.
  std::vector<LanguageUpdater*> build(platform::Scene& scene) {
    const bool rightToLeft = QmLanguage::isRightToLeft(GetParam());
    GameObject& canvas = scenes::buildScreenCanvas(scene, "Canvas");
    platform::ui::RectTransform& screenRect = platform::ui::addWidget(canvas, "Screen");
    screenRect.stretchToParent();
    auto& screen = screenRect.gameObject().addComponent<LabelScreen>();
    screen.OnValidate();
    platform::ui::RectTransform& card = platform::ui::addWidget(screenRect.gameObject(), "Card");
    // Anchored along the screen's top edge with the pivot at top centre, so the width is the
    // screen's less a kSpacing6 margin on each side, while 760 is a plain height. The card hangs
    // 160 below the top.
    card.setAnchors({0, 1}, {1, 1});
    card.setPivot({0.5f, 1});
    card.setSizeDelta({-2 * theme::kSpacing6, 760});
    card.setAnchoredPosition({0, -160});
    auto& panel = card.gameObject().addComponent<platform::ui::Image>();
    // The radius is cast to a whole number because std::to_string() of a float would put six
    // decimals into the sprite's name.
    panel.sprite = platform::render::SpriteStore::shared().get(
        "panel/" + std::to_string(static_cast<int>(theme::kCardRadius)));
    panel.type = platform::ui::Image::Type::Sliced;
    panel.color = theme::kSurface;
    // The column is narrowed by the labels' scale, so that enlarged labels fill the card's width; it
    // sits on the reading side.
    const float scale = LanguageUpdater::scaleFor(GetParam());
    // The pivot's x for the column and for each label. A label enlarged about that pivot grows
    // inwards from the reading edge and not out of the card.
    const float side = rightToLeft ? 1.0f : 0.0f;
    const float pad = theme::kCardPadding;
    platform::ui::RectTransform& columnRect = platform::ui::addWidget(card.gameObject(), "Column");
    columnRect.setPivot({side, 1});
    if (rightToLeft) {
      // The mirror image of the other branch: on a card 400 wide with a pad of 20 and a scale of
      // 1.25, the column runs from 80 + 12 = 92 to 380, again 288 wide.
      columnRect.setAnchors({1 - 1 / scale, 0}, {1, 1});
      columnRect.setOffsetMin({-pad + 2 * pad / scale, pad});
      columnRect.setOffsetMax({-pad, -pad});
    } else {
      // With a card 400 wide, a pad of 20 and a scale of 1.25, the column runs from 20 to 320 - 12
      // = 308. Its 288 units times 1.25 make 360, the card's width less both pads.
      columnRect.setAnchors({0, 0}, {1 / scale, 1});
      columnRect.setOffsetMin({pad, pad});
      columnRect.setOffsetMax({pad - 2 * pad / scale, -pad});
    }
    auto& column = columnRect.gameObject().addComponent<platform::ui::VerticalLayoutGroup>();
    column.spacing = theme::kSpacing4;
    // The labels are given no size in build(), so the column has to control both axes.
    column.childControlWidth = column.childControlHeight = true;
    column.childForceExpandHeight = false;
    std::vector<LanguageUpdater*> labels;
    for (const LabelSpec& spec : kLabels) {
      platform::ui::RectTransform& rect = platform::ui::addWidget(columnRect.gameObject(), "Label");
      rect.setPivot({side, 1});
      auto& text = rect.gameObject().addComponent<Text>();
      text.setFontSize(spec.size);
      text.color = spec.colour;
      // Boldness follows from the size, so a spec cannot ask for it separately.
      text.setBold(spec.size >= theme::kHeadingSize);
      text.setAlignment(rightToLeft ? platform::ui::Alignment::UpperRight
                                    : platform::ui::Alignment::UpperLeft);
      auto& label = rect.gameObject().addComponent<LanguageUpdater>();
      label.Reset();  // takes the rich text of its object
      label.key = *spec.key ? spec.key : QmLanguage::getLanguageKey(GetParam());
      label.forceCase = spec.forced;
      labels.push_back(&label);
    }
    screen.Show();
    return labels;
  }

  // Not owned: the labels belong to the scene's objects, so the pointers are good only while that
  // scene is loaded.
  std::vector<LanguageUpdater*> labels_;
};

TEST_P(LocalisedScreenTest, EachLabelShowsItsDictionaryTextShapedWhereItMustWithEveryGlyph) {
  const Lang language = GetParam();
  const std::string id = QmLanguage::getLanguageId(language);
  runtime_.registerScene("Labels", [this](platform::Scene& scene) { labels_ = build(scene); });
  ASSERT_TRUE(runtime_.loadScene("Labels"));
  platform::render::OffscreenTarget target(static_cast<int>(theme::kDefaultWindowSize.x),
                                           static_cast<int>(theme::kDefaultWindowSize.y));
  ASSERT_TRUE(target.valid());
  // The painter has to be set before the frames run, so that they are drawn into the target that
  // savePng() writes.
  ui_.setPainter(&target.painter());
  frame();
  frame();
  // One picture per language id, so the parametrised runs do not overwrite each other. It is saved
  // before the label checks and so exists even when one of them fails; nothing compares it.
  const std::filesystem::path artefact =
      std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / ("localised-labels-" + id + ".png");
  std::filesystem::create_directories(artefact.parent_path());
  ASSERT_TRUE(target.savePng(artefact.string()));
  // Stops here if the dictionary holds another language than the one asked for, as the comparisons
  // below would then use the wrong texts.
  ASSERT_EQ(LanguageDictionary::getOrCreateInstance()->getLanguage(), language) << "shipped texts missing";

  for (size_t i = 0; i < labels_.size(); ++i) {
    const LanguageUpdater& label = *labels_[i];
    SCOPED_TRACE(label.key);
    ASSERT_TRUE(LanguageDictionary::has(label.key));
    std::string expected = LanguageDictionary::get(label.key);
    // Upper case comes before shaping, which has to work on the final letters.
    if (label.forceCase == LanguageUpdater::Case::upperCase) expected = Utils::toUpper(expected);
    const Text& text = *label.richText;
    if (QmLanguage::isRightToLeft(language)) {
      // Hebrew goes through the same function as Arabic, but with the flag false.
      EXPECT_EQ(text.text(), shapeRichText(expected, language == Lang::Arabic));
      EXPECT_TRUE(text.rightToLeft());
    } else {
      EXPECT_EQ(text.text(), expected);
      EXPECT_FALSE(text.rightToLeft());
    }
    EXPECT_EQ(text.missingGlyphs(), 0);
    EXPECT_GT(text.rectTransform().worldBounds().height, 10);
    if (language == Lang::Arabic) {
      // Joined forms only: no Arabic letter is left in its plain, unjoined code point.
      for (const char32_t c : codePoints(text.text())) {
        // U+0627 would fail here, while its final form U+FE8E lies outside the range and passes.
        EXPECT_FALSE(c >= 0x0621 && c <= 0x064A) << "U+" << std::hex << static_cast<int>(c);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalisedScreenTest,
                         ::testing::Values(Lang::English, Lang::Arabic, Lang::Hebrew, Lang::Vietnamese),
                         [](const ::testing::TestParamInfo<Lang>& param) {
                           // The id becomes part of the test's name, so it must be unique and hold
                           // only characters that GoogleTest allows there.
                           return QmLanguage::getLanguageId(param.param);
                         });

}  // namespace
