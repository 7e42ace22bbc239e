#include "scenes/gallery/KitSection.h"

#include <string>

#include "Quillmarsh/language/LanguageDictionary.h"
#include "platform/ui/LayoutElement.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/kit/RightToLeftMirror.h"

namespace scenes {
namespace {

using namespace platform::ui;
using kit::sprites::Icon;
using platform::GameObject;

// A plain number: digits read the same in every language, so it needs no dictionary key.
Text& number(GameObject& parent, const std::string& digits, const kit::LabelStyle& style) {
  RectTransform& rect = kit::sizedWidget(parent, "Value", {});
  auto& text = rect.gameObject().addComponent<Text>();
  text.setText(digits);
  text.setFontSize(style.size);
  text.color = style.colour;
  text.setBold(style.bold);
  text.setAlignment(style.alignment);
  text.raycastTarget = false;
  rect.gameObject().addComponent<kit::RightToLeftMirror>();
  return text;
}

Image& glyph(GameObject& parent, Icon icon, float size, Color colour) {
  RectTransform& rect = kit::sizedWidget(parent, "Glyph", {size, size});
  auto& image = rect.gameObject().addComponent<Image>();
  image.sprite = kit::sprites::icon(icon);
  image.preserveAspect = true;
  image.color = colour;
  image.raycastTarget = false;
  return image;
}

// A pill of the header: an icon and a count.
void counter(GameObject& header, Icon icon, Color colour, const std::string& digits) {
  kit::Row chip = kit::row(header, theme::kSpacing2, {-1, 88});
  chip.group->padding = {theme::kSpacing3, theme::kSpacing4, theme::kSpacing1, theme::kSpacing1};
  chip.group->childForceExpandHeight = false;
  auto& back = chip.rect->gameObject().addComponent<Image>();
  back.sprite = kit::sprites::panel(44);
  back.type = Image::Type::Sliced;
  back.color = theme::kSurface;
  back.raycastTarget = false;
  glyph(chip.rect->gameObject(), icon, 52, colour);
  number(chip.rect->gameObject(), digits, {theme::kButtonTextSize, theme::kText, true});
}

void spacer(GameObject& row) {
  kit::sizedWidget(row, "Spacer", {0, 0, 1});
}

kit::Label wrapped(GameObject& parent, const std::string& key, const kit::LabelStyle& style) {
  kit::Label label = kit::label(parent, key, style);
  label.text->setWrap(true);
  return label;
}

void welcomeCard(GameObject& page, KitSection& kit) {
  kit.welcome = kit::card(page);
  GameObject& card = kit.welcome.rect->gameObject();
  kit::LabelStyle title = kit::kHeadingStyle;
  title.forceCase = LanguageUpdater::Case::upperCase;
  kit.labels.push_back(kit::label(card, "consent_welcome", title));
  kit.labels.push_back(wrapped(card, "consent_text_before", {theme::kBodySize, theme::kTextMuted}));
  kit.primary = kit::primaryButton(card, "consent_accept");
  kit::Row links = kit::row(card, theme::kSpacing3);
  links.group->childForceExpandWidth = true;
  for (const char* key : {"consent_link_terms", "consent_link_privacy"}) {
    kit.secondary.push_back(kit::secondaryButton(links.rect->gameObject(), key, {0, -1, 1}));
  }
}

// Two tiles side by side, as on the home screen: an icon, a title and a status line.
void tiles(GameObject& page, KitSection& kit) {
  kit::Row pair = kit::row(page, theme::kSpacing3);
  pair.group->childForceExpandWidth = true;
  const struct {
    Icon icon;
    const char* title;
    const char* status;
    bool dot;
  } entries[] = {{Icon::puzzlePiece, "puzzle_overview_1", "check_mate_1_move", true},
                 {Icon::trophy, "puzzle_overview_2", "check_mate_2_moves", false}};
  for (const auto& entry : entries) {
    kit::Card tile = kit::card(pair.rect->gameObject(), {0, -1, 1});
    tile.column->childAlignment = Alignment::MiddleCenter;
    GameObject& object = tile.rect->gameObject();
    glyph(object, entry.icon, 96, theme::kGold);
    kit::LabelStyle title{theme::kBodySize, theme::kText, true, Alignment::MiddleCenter};
    kit.labels.push_back(wrapped(object, entry.title, title));
    kit.labels.push_back(wrapped(object, entry.status,
                                 {theme::kCaptionSize, theme::kTextMuted, false, Alignment::MiddleCenter}));
    if (entry.dot) kit.redDots.push_back(kit::redDot(object));
  }
}

// Round icon buttons with a caption each; the cart has news, the lock is disabled.
void iconButtons(GameObject& page, KitSection& kit) {
  kit::Row buttons = kit::row(page, theme::kSpacing6, {-1, kit::kIconButtonSize});
  buttons.group->childAlignment = Alignment::MiddleCenter;
  for (Icon icon : {Icon::lightbulb, Icon::rotateLeft, Icon::book, Icon::cart, Icon::lock}) {
    kit.iconButtons.push_back(kit::iconButton(buttons.rect->gameObject(), icon));
    if (icon == Icon::cart) kit.redDots.push_back(kit::redDot(kit.iconButtons.back().rect->gameObject()));
  }
  kit.iconButtons.back().button->interactable = false;
}

// A pill bar of three icon tabs with the selector under the chosen one.
void tabBar(GameObject& page, KitSection& kit) {
  kit::Panel bar = kit::panel(page, theme::kSurface, 48, {-1, 96});
  bar.rect->gameObject().setName("Tabs");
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

// The on/off switch: a pill track with a disc sliding between its halves.
CheckBoxButton& toggleSwitch(GameObject& row) {
  RectTransform& track = kit::sizedWidget(row, "Switch", {128, 72});
  auto& trackImage = track.gameObject().addComponent<Image>();
  trackImage.sprite = kit::sprites::panel(36);
  trackImage.type = Image::Type::Sliced;
  trackImage.color = theme::kSurfaceRaised;
  RectTransform& thumb = addWidget(track.gameObject(), "Thumb");
  thumb.stretchToParent();  // the switch moves its anchors over one half
  auto disc = [&thumb](const std::string& name, Color colour) -> Image& {
    RectTransform& rect = addWidget(thumb.gameObject(), name);
    rect.stretchToParent();
    rect.setOffsetMin({6, 6});
    rect.setOffsetMax({-6, -6});
    auto& image = rect.gameObject().addComponent<Image>();
    image.sprite = kit::sprites::circle(60, colour);  // the switch sets the tint's opacity
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
  };
  auto& box = track.gameObject().addComponent<CheckBoxButton>();
  box.thumbDisable = &disc("Off", theme::kTextMuted);
  box.thumbEnable = &disc("On", theme::kPrimary);
  box.thumb = &thumb;
  auto& button = track.gameObject().addComponent<Button>();
  button.targetGraphic = &trackImage;
  CheckBoxButton* target = &box;
  button.onClick().subscribe([target] { target->toggleState(); });
  box.setToggleState(true, false, false);
  return box;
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
  kit.soundSwitch = &toggleSwitch(language.rect->gameObject());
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

// The levels as a pooled list: one template row, a badge, the level's name and its rating.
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
      {-1, 5 * 112 + 4 * theme::kSpacing2});
  kit.levels.list->show(18, [](kit::ListRow& row, int index) {
    auto* label = row.findComponentRecursively<LanguageUpdater>();
    label->key = "difficulty_name_" + std::to_string(index + 1) + "_upper";
    label->updateString();
    row.findRecursivelyByName("Value")->getComponent<Text>()->setText(std::to_string(400 + 150 * index));
  });
}

}  // namespace

KitSection buildKitHeader(GameObject& screen) {
  KitSection kit;
  kit.header = kit::headerSlot(screen);
  GameObject& header = kit.header.rect->gameObject();
  kit::IconButton back = kit::iconButton(header, Icon::arrowLeft, 88);
  // An arrow points the way the page reads.
  back.icon->gameObject().addComponent<kit::RightToLeftMirror>().mirrorsGraphic = true;
  kit.iconButtons.push_back(back);
  counter(header, Icon::coin, theme::kGold, "1250");
  counter(header, Icon::fire, theme::kDanger, "7");
  spacer(header);
  kit.iconButtons.push_back(kit::iconButton(header, Icon::gear, 88));
  kit.redDots.push_back(kit::redDot(kit.iconButtons.back().rect->gameObject()));
  return kit;
}

void buildKitSections(GameObject& page, KitSection& kit) {
  welcomeCard(page, kit);
  tiles(page, kit);
  iconButtons(page, kit);
  kit.disabledPrimary = kit::primaryButton(page, "consent_accept");
  kit.disabledPrimary.button->interactable = false;
  tabBar(page, kit);
  settingsCard(page, kit);
  levelList(page, kit);
}

void buildKitPopup(GameObject& screen, KitSection& kit) {
  kit.popup = kit::popup(screen, "consent_welcome");
  GameObject& card = kit.popup.card.rect->gameObject();
  kit.labels.push_back(wrapped(card, "consent_text_before",
                               {theme::kBodySize, theme::kTextMuted, false, Alignment::MiddleCenter}));
  kit::TextButton accept = kit::primaryButton(card, "consent_accept");
  PopupFadeInActiveSetter* fader = kit.popup.fader;
  accept.button->onClick().subscribe([fader] { fader->onClosePopup(); });
}

}  // namespace scenes
