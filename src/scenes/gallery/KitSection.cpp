/*
 * Builds the first half of the gallery's kit and runs the builders of the second half.
 * buildKitHeader comes first, since it creates the KitSection that buildKitSections and
 * buildKitPopup then add to. The builders append handles to shared lists such as labels,
 * iconButtons and redDots, so an entry's index depends on the order of the calls. Moving a section
 * on the page therefore also moves its entries in those lists.
 */
#include "scenes/gallery/KitSection.h"

#include <string>

#include "scenes/gallery/GalleryParts.h"

namespace scenes {
namespace {

using namespace platform::ui;
using namespace gallery_parts;
using kit::sprites::Icon;
using platform::GameObject;

// A pill of the header: an icon and a count.
void counter(GameObject& header, Icon icon, Color colour, const std::string& digits) {
  kit::Row chip = kit::row(header, theme::kSpacing2, {-1, 88});
  chip.group->padding = {theme::kSpacing3, theme::kSpacing4, theme::kSpacing1, theme::kSpacing1};
  chip.group->childForceExpandHeight = false;
  auto& back = chip.rect->gameObject().addComponent<Image>();
  // A radius of 44 is half the row's height of 88, which makes the ends fully round. Change the
  // two together.
  back.sprite = kit::sprites::panel(44);
  back.type = Image::Type::Sliced;
  back.color = theme::kSurface;
  back.raycastTarget = false;
  glyph(chip.rect->gameObject(), icon, 52, colour);
  number(chip.rect->gameObject(), digits, {theme::kButtonTextSize, theme::kText, true});
}

void welcomeCard(GameObject& page, KitSection& kit) {
  kit.welcome = kit::card(page);
  GameObject& card = kit.welcome.rect->gameObject();
  kit::LabelStyle title = kit::kHeadingStyle;
  // Set on a local copy, so the shared heading style stays as it is for other users.
  title.forceCase = LanguageUpdater::Case::upperCase;
  kit.labels.push_back(kit::label(card, "consent_welcome", title));
  kit.labels.push_back(wrapped(card, "consent_text_before", {theme::kBodySize, theme::kTextMuted}));
  kit.primary = kit::primaryButton(card, "consent_accept");
  kit::Row links = kit::row(card, theme::kSpacing3);
  links.group->childForceExpandWidth = true;
  // Fixes the order in kit.secondary: the terms button first, then the privacy one.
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
    kit::Card tile = kit::tappableCard(pair.rect->gameObject(), "Tile", {0, -1, 1}).card;
    tile.column->childAlignment = Alignment::MiddleCenter;
    GameObject& object = tile.rect->gameObject();
    glyph(object, entry.icon, 96, theme::kGold);
    kit::LabelStyle title{theme::kBodySize, theme::kText, true, Alignment::MiddleCenter};
    kit.labels.push_back(wrapped(object, entry.title, title));
    kit.labels.push_back(wrapped(object, entry.status,
                                 {theme::kCaptionSize, theme::kTextMuted, false, Alignment::MiddleCenter}));
    // Only the first entry sets `dot`, so the two tiles add a single red dot to the list.
    if (entry.dot) kit.redDots.push_back(kit::redDot(object));
  }
}

// Round icon buttons with a caption each; the cart has news, the lock is disabled.
void iconButtons(GameObject& page, KitSection& kit) {
  kit::Row buttons = kit::row(page, theme::kSpacing6, {-1, kit::kIconButtonSize});
  buttons.group->childAlignment = Alignment::MiddleCenter;
  for (Icon icon : {Icon::lightbulb, Icon::rotateLeft, Icon::book, Icon::cart, Icon::lock}) {
    kit.iconButtons.push_back(kit::iconButton(buttons.rect->gameObject(), icon));
    // back() is the button pushed just above, so the dot lands on the cart.
    if (icon == Icon::cart) kit.redDots.push_back(kit::redDot(kit.iconButtons.back().rect->gameObject()));
  }
  // Reaches the lock only because it is last in the list above. An icon added after it would be
  // disabled in its place.
  kit.iconButtons.back().button->interactable = false;
}

}  // namespace

KitSection buildKitHeader(GameObject& screen) {
  KitSection kit;
  kit.header = kit::header(screen, {true, true});
  // The header's own middle: the coins and the streak.
  kit::Row chips = kit::row(kit.header.middle.rect->gameObject(), theme::kSpacing3, {-1, 88});
  chips.group->childForceExpandHeight = false;
  counter(chips.rect->gameObject(), Icon::coin, theme::kGold, "1250");
  counter(chips.rect->gameObject(), Icon::fire, theme::kDanger, "7");
  // The header's buttons take indices 0 and 1 of iconButtons. The round buttons of the page
  // follow, from the lightbulb at 2 to the lock at 6. In the same way the settings dot is the
  // first red dot, ahead of the tile's and the cart's.
  kit.iconButtons.push_back(kit.header.back);
  kit.iconButtons.push_back(kit.header.settings);
  kit.redDots.push_back(kit::redDot(kit.header.settings.rect->gameObject()));
  return kit;
}

// The level pager at its first page: the previous arrow is off.
void levelPager(GameObject& page, KitSection& kit) {
  kit::Card card = kit::card(page);
  card.column->childForceExpandHeight = false;
  kit.pager =
      kit::pager(card.rect->gameObject(), "PreviousButton", "NextButton", kit::kIconButtonSize * 1.5f);
  kit.labels.push_back(kit::label(kit.pager.middle.rect->gameObject(), "difficulty_name_1_upper",
                                  {theme::kBodyLargeSize, theme::kText, true, Alignment::MiddleCenter}));
  // Pages count from zero, so this is the first of 18, the same number of levels that levelList
  // gives its list. It matches the label above, as level index 0 uses the key
  // difficulty_name_1_upper.
  kit.pager.showPage(0, 18);
}

void buildKitSections(GameObject& page, KitSection& kit) {
  // The sections are added to the page in this order, which is also the order in which their
  // handles are appended.
  welcomeCard(page, kit);
  tiles(page, kit);
  iconButtons(page, kit);
  levelPager(page, kit);
  // Uses the same text as the welcome card's main button but has its own field, so kit.primary
  // still refers to the enabled one.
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
  // The handler copies this pointer instead of capturing `kit`, which is the caller's object and
  // may be gone or moved when the button is clicked.
  PopupFadeInActiveSetter* fader = kit.popup.fader;
  accept.button->onClick().subscribe([fader] { fader->onClosePopup(); });
}

}  // namespace scenes
