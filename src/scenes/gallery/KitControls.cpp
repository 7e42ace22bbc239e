#include <string>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "scenes/gallery/GalleryParts.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/RightToLeftMirror.h"

// The second half of the gallery's kit: the tab bar, the switch with the statistics, the pooled list.
namespace scenes::gallery_parts {
namespace {

using namespace platform::ui;
using kit::sprites::Icon;
using platform::GameObject;

}  // namespace

// A pill bar of three icon tabs with the selector under the chosen one.
void tabBar(GameObject& page, KitSection& kit) {
  kit::Panel bar = kit::panel(page, theme::kSurface, 48, {-1, 96});
  bar.rect->gameObject().setName("Tabs");
  // Read right to left, the first tab is the rightmost: the bar is drawn mirrored, icons included.
  bar.rect->gameObject().addComponent<kit::RightToLeftMirror>().mirrorsGraphic = true;
  RectTransform& selector = addWidget(bar.rect->gameObject(), "Selector");
  selector.stretchToParent();  // the bar moves its anchors; no offsets
  auto& pill = selector.gameObject().addComponent<Image>();
  pill.sprite = kit::sprites::panel(48);
  pill.type = Image::Type::Sliced;
  pill.color = theme::kSecondary;
  pill.raycastTarget = false;
  RectTransform& buttons = addWidget(bar.rect->gameObject(), "Buttons");
  buttons.stretchToParent();
  auto& group = buttons.gameObject().addComponent<HorizontalLayoutGroup>();
  group.childControlWidth = group.childControlHeight = true;
  group.childForceExpandWidth = group.childForceExpandHeight = true;
  kit.tabs = &bar.rect->gameObject().addComponent<TabsPanel>();
  kit.tabs->bgSelectorRect = &selector;
  kit.tabs->nTabs = 3;
  int index = 0;
  for (Icon icon : {Icon::star, Icon::chart, Icon::trophy}) {
    RectTransform& tab = addWidget(buttons.gameObject(), "Tab");
    auto& catcher = tab.gameObject().addComponent<Image>();
    catcher.color = {0, 0, 0, 0};
    auto& button = tab.gameObject().addComponent<Button>();
    TabsPanel* tabs = kit.tabs;
    button.onClick().subscribe([tabs, index] { tabs->onTabButtonClick(index); });
    RectTransform& mark = addWidget(tab.gameObject(), "Icon");
    mark.stretchToParent();
    mark.setOffsetMin({0, 24});
    mark.setOffsetMax({0, -24});
    auto& image = mark.gameObject().addComponent<Image>();
    image.sprite = kit::sprites::icon(icon);
    image.preserveAspect = true;
    image.raycastTarget = false;
    ++index;
  }
}

// Settings and statistics lines: an icon, a label, and a switch or a value at the far end.
void settingsCard(GameObject& page, KitSection& kit) {
  kit::Card card = kit::card(page);
  GameObject& object = card.rect->gameObject();
  const kit::LabelStyle body{theme::kBodySize, theme::kText};
  const kit::LabelStyle value{theme::kBodySize, theme::kGold, true, Alignment::MiddleRight};
  kit::Row language = kit::row(object, theme::kSpacing3, {-1, 80});
  glyph(language.rect->gameObject(), Icon::globe, 56, theme::kSecondary);
  const QmLanguage::Lang current = LanguageDictionary::getOrCreateInstance()->getLanguage();
  kit.labels.push_back(
      kit::label(language.rect->gameObject(), QmLanguage::getLanguageKey(current), body, {-1, -1, 1}));
  kit.soundSwitch = &kit::toggleSwitch(language.rect->gameObject(), "Switch", true);
  const struct {
    Icon icon;
    const char* key;
    const char* digits;
  } stats[] = {{Icon::trophy, "games_won", "42"},
               {Icon::star, "games_draw", "7"},
               {Icon::fire, "games_lost", "13"},
               {Icon::chart, "win_rate", "68%"}};
  for (const auto& stat : stats) {
    kit::Row line = kit::row(object, theme::kSpacing3, {-1, 72});
    glyph(line.rect->gameObject(), stat.icon, 48, theme::kTextMuted);
    kit.labels.push_back(kit::label(line.rect->gameObject(), stat.key, body, {-1, -1, 1}));
    number(line.rect->gameObject(), stat.digits, value);
  }
}

// The levels as a recycling list: one template row, a badge, the level's name and its rating.
void levelList(GameObject& page, KitSection& kit) {
  kit.labels.push_back(kit::label(page, "difficulty_name_17_upper", kit::kCaptionStyle));
  kit.levels = kit::scrollList(
      page, 112,
      [](GameObject& row) {
        RectTransform& badge = kit::sizedWidget(row, "Badge", {72, 72});
        auto& disc = badge.gameObject().addComponent<Image>();
        disc.sprite = kit::sprites::circle(72);
        disc.color = theme::kSurface;
        disc.raycastTarget = false;
        Image& mark = glyph(badge.gameObject(), Icon::star, 40, theme::kGold);
        mark.rectTransform().setSizeDelta({40, 40});
        kit::label(row, "difficulty_name_1_upper", {theme::kBodySize, theme::kText, true}, {-1, -1, 1});
        number(row, "0", {theme::kBodySize, theme::kTextMuted, false, Alignment::MiddleRight});
      },
      {-1, 5 * 112 + 4 * theme::kSpacing2}, 5, 2);
  kit.levels.list->setData(18, [](kit::ListRow& row, int index) {
    auto* label = row.findComponentRecursively<LanguageUpdater>();
    label->key = "difficulty_name_" + std::to_string(index + 1) + "_upper";
    label->updateString();
    row.findRecursivelyByName("Value")->getComponent<Text>()->setText(std::to_string(400 + 150 * index));
  });
}

}  // namespace scenes::gallery_parts
