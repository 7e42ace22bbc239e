/*
 * Builds one scrolling page that shows the toolkit's widgets and the kit's components side by
 * side, and returns pointers to those a caller may want to reach. Canvas, screen and kit header
 * come first, then the scroll view, whose content column stacks whatever is added to it from top
 * to bottom. Controls, texts, pieces, emoji and swatches go into that column in turn; the kit
 * sections and the popup close the build, filling the same KitSection that the header step began.
 * The widgets belong to the scene's objects, not to the returned struct, so the scene registration
 * can drop its copy once the page stands.
 */
#include "scenes/gallery/WidgetGallery.h"

#include "Quillmarsh/language/LanguageDictionary.h"
#include "Quillmarsh/language/widgets/RichTextMarkup.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Runtime.h"
#include "platform/text/ArabicShaping.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace platform;
using namespace platform::ui;

// Adds the Image itself, so the object should not have one yet. The returned reference lets
// callers make it a targetGraphic or turn off its raycasts.
Image& panel(GameObject& object, Color colour, float radius) {
  auto& image = object.addComponent<Image>();
  image.sprite = kit::sprites::panel(radius);
  // Sliced stretches the middle of the sprite and keeps its corners, so one sprite per radius
  // serves boxes of every size.
  image.type = Image::Type::Sliced;
  image.color = colour;
  return image;
}

// The samples of each script are written out (they are about the fonts, not the dictionary).
Text& sample(GameObject& parent, const std::string& name, const std::string& content, bool rightToLeft) {
  RectTransform& rect = addWidget(parent, name);
  auto& text = rect.gameObject().addComponent<Text>();
  text.setText(content);
  text.setFontSize(theme::kBodySize);
  text.setAlignment(rightToLeft ? Alignment::MiddleRight : Alignment::MiddleLeft);
  // This sets only the direction; the content is taken as it comes, so callers shape Arabic before
  // they pass it in.
  text.setRightToLeft(rightToLeft);
  text.color = theme::kText;
  return text;
}

// The consent line with its two links, from the dictionary, in the reading order of the language.
Text& consentText(GameObject& parent) {
  // The id goes into the tag as it is, without escaping, so it must not contain a quote. The key
  // picks the visible caption from the dictionary.
  auto link = [](const char* id, const char* key) {
    return std::string("<link=\"") + id + "\"><color=#4C8DF6>" + LanguageDictionary::get(key) +
           "</color></link>";
  };
  // The five parts are joined with nothing between them, so the spaces around the links have to
  // come from the dictionary texts.
  const std::string markup =
      LanguageDictionary::get("consent_text_before") + link("terms", "consent_link_terms") +
      LanguageDictionary::get("consent_text_between") + link("privacy", "consent_link_privacy") +
      LanguageDictionary::get("consent_text_after");
  // The language is read once, while building; nothing here rebuilds the line when the language
  // changes later.
  const QmLanguage::Lang language = LanguageDictionary::getOrCreateInstance()->getLanguage();
  const bool rightToLeft = QmLanguage::isRightToLeft(language);
  // The string already holds tags at this point, hence the shaper for rich text and not the plain
  // one used for the samples. Its flag is true for Arabic alone: another right-to-left language
  // also passes through the shaper, but with false.
  Text& text =
      sample(parent, "Terms",
             rightToLeft ? shapeRichText(markup, language == QmLanguage::Lang::Arabic) : markup, rightToLeft);
  return text;
}

}  // namespace

WidgetGallery WidgetGallery::build(Scene& scene) {
  // Has to run before the first sprite is asked for, and the header below already draws some.
  sprites::registerSpriteMakers();  // also when the gallery is built without the program (tests)
  WidgetGallery g;
  GameObject& root = buildScreenCanvas(scene, "GalleryCanvas");
  g.screen = kit::screen(root, "Gallery");
  GameObject& screen = g.screen.rect->gameObject();
  // This assigns the whole KitSection, so it must stay ahead of buildKitSections and
  // buildKitPopup: run after them, it would wipe the fields they fill.
  g.kit = buildKitHeader(screen);

  // The scrolling page under the header, with a scrollbar at its right edge.
  RectTransform& view = addWidget(screen, "ScrollView");
  view.stretchToParent();
  view.setOffsetMin({0, 0});
  // Leaves 24 units free at the right and the header's height at the top. The scrollbar below is
  // 16 wide, so a gap of 8 remains between it and the page.
  view.setOffsetMax({-24, -kit::kHeaderHeight});
  auto& catcher = view.gameObject().addComponent<Image>();
  // Fully transparent: it is there to give the viewport a graphic of its own, so that a drag begun
  // between two widgets still has something to hit.
  catcher.color = {0, 0, 0, 0};
  view.gameObject().addComponent<RectMask>();
  auto& scroll = view.gameObject().addComponent<ScrollRect>();
  g.scrollView = &scroll;

  RectTransform& content = addWidget(view.gameObject(), "Content");
  // Anchored along the top edge with the pivot at the top, the content is as wide as the viewport
  // and grows downwards as rows are added.
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  auto& column = content.gameObject().addComponent<VerticalLayoutGroup>();
  column.padding = {theme::kSpacing4, theme::kSpacing4, theme::kSpacing4, theme::kSpacing4};
  column.spacing = theme::kSpacing3;
  column.childControlWidth = column.childControlHeight = true;
  // Rows keep their own heights; without this, spare height would be shared out among them.
  column.childForceExpandHeight = false;
  auto& fitter = content.gameObject().addComponent<ContentSizeFitter>();
  // The column reports the height its rows need and the fitter applies it, which gives the scroll
  // view its range. A new row therefore needs no height sum here.
  fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  scroll.content = &content;

  RectTransform& bar = addWidget(screen, "Scrollbar");
  bar.setAnchors({1, 0}, {1, 1});
  bar.setPivot({1, 0.5f});
  bar.setOffsetMin({-16, 0});
  bar.setOffsetMax({0, -kit::kHeaderHeight});
  panel(bar.gameObject(), theme::kSurface, 8);
  auto& scrollbar = bar.gameObject().addComponent<Scrollbar>();
  RectTransform& handle = addWidget(bar.gameObject(), "Handle");
  panel(handle.gameObject(), theme::kTextMuted, 8);
  scrollbar.handleRect = &handle;
  // Finds the Image that panel() has just added to the handle, so the panel call has to come
  // first.
  scrollbar.targetGraphic = handle.gameObject().getComponent<Image>();
  scroll.verticalScrollbar = &scrollbar;

  GameObject& page = content.gameObject();
  // The platform's own widgets first (a button, a toggle and a pulsing badge on one row), the kit after
  // them.
  kit::Row controls = kit::row(page, theme::kSpacing3, {-1, theme::kMainButtonHeight});
  g.button = kit::primaryButton(controls.rect->gameObject(), "consent_accept", {420, -1}).button;
  g.button->gameObject().setName("AcceptButton");
  RectTransform& toggleRect = kit::sizedWidget(controls.rect->gameObject(), "SoundToggle", {120, -1});
  auto& toggleBox = panel(toggleRect.gameObject(), theme::kSurfaceRaised, theme::kButtonRadius);
  g.toggle = &toggleRect.gameObject().addComponent<Toggle>();
  g.toggle->targetGraphic = &toggleBox;
  RectTransform& check = addWidget(toggleRect.gameObject(), "Check");
  check.stretchToParent();
  // Insets the check mark by 24 on each side: in the 120 wide box it gets 72.
  check.setOffsetMin({24, 24});
  check.setOffsetMax({-24, -24});
  auto& checkImage = check.gameObject().addComponent<Image>();
  checkImage.sprite = kit::sprites::icon(kit::sprites::Icon::check);
  checkImage.preserveAspect = true;
  checkImage.color = theme::kPrimary;
  checkImage.raycastTarget = false;
  g.toggle->graphic = &checkImage;
  // Set once both graphics are assigned, so the check mark is already known when the state
  // changes.
  g.toggle->setIsOn(true, false);

  RectTransform& badge = kit::sizedWidget(controls.rect->gameObject(), "RedDot", {56, -1});
  auto& dot = badge.gameObject().addComponent<Image>();
  dot.sprite = kit::sprites::redDot();
  dot.preserveAspect = true;
  g.animation = &badge.gameObject().addComponent<AnimationPlayer>();
  AnimationTimeline pulse;
  pulse.name = "pulse";
  pulse.duration = 1;
  pulse.loop = true;
  // The track writes only the alpha and leaves the dot's colour alone. It starts and ends at 1,
  // with 0.4 at half a second, so the loop restarts without a jump. The lambda refers to the Image
  // on the same object as the player, not to a local copy.
  pulse.track([&dot](float alpha) { dot.color.a = alpha; }, {{0, 1}, {0.5f, 0.4f}, {1, 1}});
  g.animation->add(std::move(pulse));
  // Must match the timeline's name above, since the clip is looked up by it.
  g.animation->playOnEnable = "pulse";

  // Slider with a fill and a handle.
  RectTransform& sliderRect = kit::sizedWidget(page, "VolumeSlider", {-1, 56});
  panel(sliderRect.gameObject(), theme::kSurfaceRaised, 16);
  g.slider = &sliderRect.gameObject().addComponent<Slider>();
  RectTransform& fill = addWidget(sliderRect.gameObject(), "Fill");
  fill.setSizeDelta({0, 0});
  // Fill and track share the corner radius of 16; the fill takes no raycasts, which leaves them to
  // the track and the knob.
  panel(fill.gameObject(), theme::kSecondary, 16).raycastTarget = false;
  RectTransform& knob = addWidget(sliderRect.gameObject(), "Handle");
  knob.setSizeDelta({56, 0});
  auto& knobImage = knob.gameObject().addComponent<Image>();
  // The circle's size equals the knob's width and the slider's height, all 56.
  knobImage.sprite = kit::sprites::circle(56);
  knobImage.preserveAspect = true;
  g.slider->fillRect = &fill;
  g.slider->handleRect = &knob;
  g.slider->targetGraphic = &knobImage;
  // Comes after the fill and the handle are assigned, as both have to follow the value.
  g.slider->setValue(0.6f, false);

  // Input field with a placeholder.
  RectTransform& fieldRect = kit::sizedWidget(page, "NameField", {-1, 96});
  auto& fieldBox = panel(fieldRect.gameObject(), theme::kSurface, theme::kButtonRadius);
  g.inputField = &fieldRect.gameObject().addComponent<InputField>();
  g.inputField->targetGraphic = &fieldBox;
  Text& typed = sample(fieldRect.gameObject(), "Typed", "", false);
  typed.rectTransform().stretchToParent();
  typed.rectTransform().setOffsetMin({24, 0});
  // Placed with the same 24 inset as the typed text, so the hint stands exactly where the first
  // letters will appear.
  Text& hint = sample(fieldRect.gameObject(), "Placeholder", "Your name", false);
  hint.rectTransform().stretchToParent();
  hint.rectTransform().setOffsetMin({24, 0});
  hint.color = theme::kTextMuted;
  g.inputField->textComponent = &typed;
  g.inputField->placeholder = &hint;

  // The scripts of the interface languages.
  const struct {
    // Serves three ends: the key in g.samples, the suffix of the object's name, and the test that
    // picks Arabic for shaping. Renaming an entry changes all three.
    const char* language;
    const char* text;
    bool rightToLeft;
  } samples[] = {
      {"Latin", "Welcome! Äpfel, garçon, señor, Straße, Łódź", false},
      {"Greek", "Καλώς ορίσατε! Αποδοχή", false},
      {"Cyrillic", "Добре дошли! Приемане, привіт", false},
      {"Vietnamese", "Chào mừng bạn! Tiếng Việt", false},
      {"Arabic", "مرحبا بك في لعبة الشطرنج", true},
      {"Hebrew", "ברוכים הבאים למשחק השחמט", true},
  };
  // The language is turned into a std::string before the comparison, because comparing two const
  // char pointers would compare addresses and not letters.
  for (const auto& s : samples) {
    // Arabic letters are shown in their joined forms, as labels show them.
    const std::string shown = std::string(s.language) == "Arabic" ? shapeArabic(s.text, true, true) : s.text;
    g.samples.push_back(
        {s.language, &sample(page, std::string("Sample") + s.language, shown, s.rightToLeft)});
  }

  g.richText = &consentText(page);

  // Every piece set: white king to white pawn, then black.
  const std::string letters = "KQRBNPkqrbnp";
  // One row per family, with upper case for white and lower case for black. The order of the
  // letters fixes the index in g.pieces: in each set 0 is the white king, 5 the white pawn, 6 the
  // black king and 11 the black pawn.
  for (const std::string& family : sprites::pieceFamilies()) {
    kit::Row pieceRow = kit::row(page, 8, {-1, 72});
    pieceRow.rect->gameObject().setName("Pieces " + family);
    auto& back = panel(pieceRow.rect->gameObject(), Color::rgb(0x769656), 12);
    back.raycastTarget = false;
    std::vector<Image*> set;
    for (char letter : letters) {
      RectTransform& cell = kit::sizedWidget(pieceRow.rect->gameObject(), std::string(1, letter), {72, -1});
      auto& image = cell.gameObject().addComponent<Image>();
      image.sprite = kit::sprites::piece(sprites::fontPieceThemeId(family), letter);
      image.preserveAspect = true;
      image.raycastTarget = false;
      set.push_back(&image);
    }
    g.pieces.push_back(std::move(set));
  }

  // Emoji (avatars, flags) and icons.
  kit::Row emojiRow = kit::row(page, 16, {-1, 80});
  // The last two entries are flags, each a pair of regional indicator code points that must stay
  // together in one string.
  for (const char* e :
       {"\U0001F600", "\U0001F3C6", "\U0001F525", "\U0001F1EB\U0001F1F7", "\U0001F1EF\U0001F1F5"}) {
    RectTransform& cell = kit::sizedWidget(emojiRow.rect->gameObject(), "Emoji", {80, -1});
    auto& image = cell.gameObject().addComponent<Image>();
    // The emoji's own text is part of the sprite's name, so no separate table of names is needed.
    image.sprite = render::SpriteStore::shared().get(std::string("emoji/") + e);
    image.preserveAspect = true;
    g.emoji.push_back(&image);
  }
  using kit::sprites::Icon;
  for (Icon icon : {Icon::gear, Icon::trophy, Icon::lightbulb, Icon::lock}) {
    RectTransform& cell = kit::sizedWidget(emojiRow.rect->gameObject(), "Icon", {80, -1});
    auto& image = cell.gameObject().addComponent<Image>();
    image.sprite = kit::sprites::icon(icon);
    image.preserveAspect = true;
    // The icon sprites are tinted here, whereas the emoji above keep their own colours.
    image.color = theme::kGold;
    g.icons.push_back(&image);
  }

  // A grid of swatches, a filled ring and a card.
  kit::Row lower = kit::row(page, theme::kSpacing3, {-1, 120});
  RectTransform& gridRect = kit::sizedWidget(lower.rect->gameObject(), "Swatches", {300, -1});
  auto& grid = gridRect.gameObject().addComponent<GridLayoutGroup>();
  // Five cells of 48 with four gaps of 12 make 288, which fits the width of 300. The ten colours
  // fill two rows, 108 high in a row of 120, so an eleventh would start a third row that does not
  // fit.
  grid.cellSize = {48, 48};
  grid.spacing = {12, 12};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 5;
  for (Color c :
       {theme::kPrimary, theme::kSecondary, theme::kGold, theme::kDanger, theme::kSurfaceRaised, theme::kText,
        theme::kTextMuted, theme::kSurface, Color::rgb(0xEEEED2), Color::rgb(0x769656)}) {
    RectTransform& swatch = addWidget(gridRect.gameObject(), "Swatch");
    auto& image = swatch.gameObject().addComponent<Image>();
    image.sprite = kit::sprites::circle(48);
    image.color = c;
  }
  RectTransform& ringRect = kit::sizedWidget(lower.rect->gameObject(), "Ring", {120, -1});
  auto& ring = ringRect.gameObject().addComponent<Image>();
  ring.sprite = kit::sprites::circle(120);
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  // Draws 0.7 of the full turn, that is 252 of 360 degrees.
  ring.fillAmount = 0.7f;
  ring.color = theme::kGold;
  kit::Card card = kit::card(lower.rect->gameObject(), {0, -1, 1});
  card.image->color = theme::kSurfaceRaised;
  kit::label(card.rect->gameObject(), "check_mate_1_move", kit::kCaptionStyle)
      .text->setAlignment(Alignment::MiddleCenter);

  // Goes to the page, so the kit's sections scroll along below the rows above. The popup goes to
  // the screen instead, outside the scroll view's mask, and is added after the view so that it
  // draws over it.
  buildKitSections(page, g.kit);
  buildKitPopup(screen, g.kit);
  // Shown last, when every widget is in place.
  g.screen.screen->Show();

  return g;
}

void registerGalleryScene(Runtime& runtime) {
  runtime.registerScene(kGallerySceneName, [](Scene& scene) {
    // The handles are for callers that build the gallery themselves; here the scene keeps the
    // widgets and the struct may go.
    WidgetGallery gallery = WidgetGallery::build(scene);
    (void)gallery;
  });
}

}  // namespace scenes
