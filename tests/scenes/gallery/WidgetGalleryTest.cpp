#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Services/ServiceProvider.h"
#include "platform/io/Resources.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/gallery/WidgetGallery.h"
#include "scenes/theme/Theme.h"

namespace {

using Lang = QmLanguage::Lang;
using platform::ui::Rect;

// The gallery on the reference canvas at scale 1, in a language of the shipped texts.
class WidgetGalleryTest : public platform::ui::testing::UiTest, public ::testing::WithParamInterface<Lang> {
 protected:
  static constexpr int kWidth = 1080, kHeight = 1920;

  void SetUp() override {
    platform::Resources::setSearchPath({});
    Chess::Services::ServiceProvider::Initialize();
    LanguageDictionary::setInstanceLanguage(GetParam());
    ui_.setScreenSize({kWidth, kHeight});
  }
  void TearDown() override { LanguageDictionary::setInstanceLanguage(Lang::English); }

  void save(platform::render::OffscreenTarget& target, const std::string& name) {
    const std::filesystem::path artefact = std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" /
                                           (name + "-" + QmLanguage::getLanguageId(GetParam()) + ".png");
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target.savePng(artefact.string()));
  }
};

TEST_P(WidgetGalleryTest, TheKitDrawsItsTextsWholeAndMirroredInRightToLeftLanguages) {
  platform::Scene& scene = runtime_.createScene("Gallery");
  scenes::WidgetGallery gallery = scenes::WidgetGallery::build(scene);
  ASSERT_EQ(LanguageDictionary::getOrCreateInstance()->getLanguage(), GetParam()) << "shipped texts missing";
  platform::render::OffscreenTarget target(kWidth, kHeight);
  ASSERT_TRUE(target.valid());
  ui_.setPainter(&target.painter());
  frame();
  frame();
  // The kit's sections follow the platform's widgets: the page is scrolled to them.
  platform::ui::RectTransform& content = *gallery.scrollView->content;
  const auto scrollBy = [&](float units) {
    content.setAnchoredPosition({0, content.anchoredPosition().y + units});
    frame();
  };
  scrollBy(content.worldBounds().max().y - gallery.kit.welcome.rect->worldBounds().max().y -
           theme::kSpacing4);
  save(target, "kit-gallery");

  const bool rightToLeft = QmLanguage::isRightToLeft(GetParam());
  const scenes::KitSection& kit = gallery.kit;
  for (const scenes::kit::Label& label : kit.labels) {
    SCOPED_TRACE(label.updater->key);
    EXPECT_TRUE(LanguageDictionary::has(label.updater->key));
    EXPECT_EQ(label.text->missingGlyphs(), 0);
    EXPECT_EQ(label.text->rightToLeft(), rightToLeft);
  }
  // The header's back button sits on the reading side.
  const Rect back = kit.iconButtons.front().rect->worldBounds();
  EXPECT_EQ(back.center().x < kWidth / 2.0f, !rightToLeft);

  // The lower half of the page: the settings card and the pooled list.
  scrollBy(1200);
  save(target, "kit-gallery-lower");

  // The first tab and the switch's on end are on the reading side; a tap on the last tab selects it.
  const Rect bar = kit.tabs->gameObject().getComponent<platform::ui::RectTransform>()->worldBounds();
  const Rect selector = kit.tabs->bgSelectorRect->worldBounds();
  EXPECT_EQ(selector.center().x < bar.center().x, !rightToLeft);
  const float lastTabX = rightToLeft ? bar.x + bar.width / 6 : bar.x + bar.width * 5 / 6;
  tap({lastTabX, bar.center().y});
  for (int i = 0; i < 30; ++i) frame();
  const Rect moved = kit.tabs->bgSelectorRect->worldBounds();
  EXPECT_NEAR(moved.center().x, lastTabX, 2);

  // The popup opens over the page and fades in.
  gallery.kit.popup.open();
  for (int i = 0; i < 20; ++i) frame();
  save(target, "kit-gallery-popup");
  EXPECT_TRUE(gallery.kit.popup.isOpen());
  const Rect card = gallery.kit.popup.card.rect->worldBounds();
  EXPECT_NEAR(card.center().x, kWidth / 2.0f, 1);
  EXPECT_NEAR(card.center().y, kHeight / 2.0f, 1);
  const Rect cross = gallery.kit.popup.close.rect->worldBounds();
  EXPECT_EQ(cross.center().x > card.center().x, !rightToLeft);
  EXPECT_GT(cross.center().y, card.center().y);
}

INSTANTIATE_TEST_SUITE_P(Languages, WidgetGalleryTest, ::testing::Values(Lang::English, Lang::Arabic),
                         [](const ::testing::TestParamInfo<Lang>& param) {
                           return QmLanguage::getLanguageId(param.param);
                         });

}  // namespace
