#include "scenes/gallery/WidgetGallery.h"

#include "platform/render/Sprites.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace platform;
using namespace platform::ui;

render::SpritePtr sprite(const std::string& name) {
  return render::SpriteStore::shared().get(name);
}

RectTransform& widget(GameObject& parent, const std::string& name, float preferredHeight = -1,
                      float preferredWidth = -1) {
  RectTransform& rect = addWidget(parent, name);
  if (preferredHeight >= 0 || preferredWidth >= 0) {
    auto& element = rect.gameObject().addComponent<LayoutElement>();
    element.preferredHeightValue = preferredHeight;
    element.preferredWidthValue = preferredWidth;
  }
  return rect;
}

Image& panel(GameObject& object, Color colour, int radius) {
  auto& image = object.addComponent<Image>();
  image.sprite = sprite("panel/" + std::to_string(radius));
  image.type = Image::Type::Sliced;
  image.color = colour;
  return image;
}

Text& label(GameObject& parent, const std::string& name, const std::string& content, float size,
            Alignment alignment) {
  RectTransform& rect = addWidget(parent, name);
  auto& text = rect.gameObject().addComponent<Text>();
  text.setText(content);
  text.setFontSize(size);
  text.setAlignment(alignment);
  text.color = theme::kText;
  return text;
}

Text& stretchedLabel(GameObject& parent, const std::string& content, float size) {
  Text& text = label(parent, "Label", content, size, Alignment::MiddleCenter);
  text.rectTransform().stretchToParent();
  return text;
}

HorizontalLayoutGroup& row(GameObject& object, float spacing) {
  auto& group = object.addComponent<HorizontalLayoutGroup>();
  group.spacing = spacing;
  group.childControlWidth = group.childControlHeight = true;
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = true;
  group.childAlignment = Alignment::MiddleLeft;
  return group;
}

}  // namespace

WidgetGallery WidgetGallery::build(Scene& scene) {
  sprites::registerSpriteMakers();  // also when the gallery is built without the program (tests)
  WidgetGallery g;
  GameObject& root = buildScreenCanvas(scene, "GalleryCanvas");

  // The scrolling page, with a scrollbar at its right edge.
  RectTransform& view = addWidget(root, "ScrollView");
  view.stretchToParent();
  view.setOffsetMin({0, 0});
  view.setOffsetMax({-24, 0});
  auto& catcher = view.gameObject().addComponent<Image>();
  catcher.color = {0, 0, 0, 0};
  view.gameObject().addComponent<RectMask>();
  auto& scroll = view.gameObject().addComponent<ScrollRect>();
  g.scrollView = &scroll;

  RectTransform& content = addWidget(view.gameObject(), "Content");
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  auto& column = content.gameObject().addComponent<VerticalLayoutGroup>();
  column.padding = {theme::kSpacing4, theme::kSpacing4, theme::kSpacing4, theme::kSpacing4};
  column.spacing = theme::kSpacing2;
  column.childControlWidth = column.childControlHeight = true;
  column.childForceExpandHeight = false;
  auto& fitter = content.gameObject().addComponent<ContentSizeFitter>();
  fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  scroll.content = &content;

  RectTransform& bar = addWidget(root, "Scrollbar");
  bar.setAnchors({1, 0}, {1, 1});
  bar.setPivot({1, 0.5f});
  bar.setSizeDelta({16, 0});
  panel(bar.gameObject(), theme::kSurface, 8);
  auto& scrollbar = bar.gameObject().addComponent<Scrollbar>();
  RectTransform& handle = addWidget(bar.gameObject(), "Handle");
  panel(handle.gameObject(), theme::kTextMuted, 8);
  scrollbar.handleRect = &handle;
  scrollbar.targetGraphic = handle.gameObject().getComponent<Image>();
  scroll.verticalScrollbar = &scrollbar;

  GameObject& page = content.gameObject();
  Text& title = label(page, "Title", "Widgets", theme::kHeadingSize, Alignment::MiddleCenter);
  title.setBold(true);

  // Button, toggle and a pulsing badge on one row.
  RectTransform& controls = widget(page, "Controls", theme::kMainButtonHeight);
  row(controls.gameObject(), theme::kSpacing3);
  RectTransform& buttonRect = widget(controls.gameObject(), "PlayButton", -1, 420);
  auto& buttonImage = panel(buttonRect.gameObject(), theme::kPrimary, static_cast<int>(theme::kButtonRadius));
  g.button = &buttonRect.gameObject().addComponent<Button>();
  g.button->targetGraphic = &buttonImage;
  stretchedLabel(buttonRect.gameObject(), "Play", theme::kButtonTextSize).setBold(true);

  RectTransform& toggleRect = widget(controls.gameObject(), "SoundToggle", -1, 120);
  auto& toggleBox = panel(toggleRect.gameObject(), theme::kSurfaceRaised, 16);
  g.toggle = &toggleRect.gameObject().addComponent<Toggle>();
  g.toggle->targetGraphic = &toggleBox;
  RectTransform& check = addWidget(toggleRect.gameObject(), "Check");
  check.stretchToParent();
  check.setOffsetMin({24, 24});
  check.setOffsetMax({-24, -24});
  auto& checkImage = check.gameObject().addComponent<Image>();
  checkImage.sprite = sprite("icon/check");
  checkImage.preserveAspect = true;
  checkImage.color = theme::kPrimary;
  checkImage.raycastTarget = false;
  g.toggle->graphic = &checkImage;
  g.toggle->setIsOn(true, false);

  RectTransform& badge = widget(controls.gameObject(), "RedDot", -1, 120);
  auto& dot = badge.gameObject().addComponent<Image>();
  dot.sprite = render::Sprite::of("red-dot", render::drawn::circle(56, theme::kDanger, 8, {1, 1, 1, 1}));
  dot.preserveAspect = true;
  g.animation = &badge.gameObject().addComponent<AnimationPlayer>();
  AnimationTimeline pulse;
  pulse.name = "pulse";
  pulse.duration = 1;
  pulse.loop = true;
  pulse.track([&dot](float alpha) { dot.color.a = alpha; }, {{0, 1}, {0.5f, 0.4f}, {1, 1}});
  g.animation->add(std::move(pulse));
  g.animation->playOnEnable = "pulse";

  // Slider with a fill and a handle.
  RectTransform& sliderRect = widget(page, "VolumeSlider", 56);
  panel(sliderRect.gameObject(), theme::kSurfaceRaised, 16);
  g.slider = &sliderRect.gameObject().addComponent<Slider>();
  RectTransform& fill = addWidget(sliderRect.gameObject(), "Fill");
  fill.setSizeDelta({0, 0});
  panel(fill.gameObject(), theme::kSecondary, 16).raycastTarget = false;
  RectTransform& knob = addWidget(sliderRect.gameObject(), "Handle");
  knob.setSizeDelta({56, 0});
  auto& knobImage = knob.gameObject().addComponent<Image>();
  knobImage.sprite = sprite("circle/56");
  knobImage.preserveAspect = true;
  g.slider->fillRect = &fill;
  g.slider->handleRect = &knob;
  g.slider->targetGraphic = &knobImage;
  g.slider->setValue(0.6f, false);

  // Input field with a placeholder.
  RectTransform& fieldRect = widget(page, "NameField", 96);
  auto& fieldBox = panel(fieldRect.gameObject(), theme::kSurface, static_cast<int>(theme::kButtonRadius));
  g.inputField = &fieldRect.gameObject().addComponent<InputField>();
  g.inputField->targetGraphic = &fieldBox;
  Text& typed = stretchedLabel(fieldRect.gameObject(), "", theme::kBodySize);
  typed.setAlignment(Alignment::MiddleLeft);
  typed.rectTransform().setOffsetMin({24, 0});
  Text& hint = stretchedLabel(fieldRect.gameObject(), "Your name", theme::kBodySize);
  hint.setAlignment(Alignment::MiddleLeft);
  hint.rectTransform().setOffsetMin({24, 0});
  hint.color = theme::kTextMuted;
  g.inputField->textComponent = &typed;
  g.inputField->placeholder = &hint;

  // The scripts of the interface languages.
  const struct {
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
  for (const auto& s : samples) {
    Text& text = label(page, std::string("Sample") + s.language, s.text, theme::kBodySize,
                       s.rightToLeft ? Alignment::MiddleRight : Alignment::MiddleLeft);
    text.setRightToLeft(s.rightToLeft);
    g.samples.push_back({s.language, &text});
  }

  g.richText =
      &label(page, "Terms",
             "Please accept the <link=\"terms\"><color=#4C8DF6>Terms of Service</color></link> and the "
             "<link=\"privacy\"><color=#4C8DF6>Privacy Policy</color></link>, <b>then play</b>.",
             theme::kBodySize, Alignment::MiddleLeft);

  // Every piece set: white king to white pawn, then black.
  const std::string letters = "KQRBNPkqrbnp";
  for (const std::string& family : sprites::pieceFamilies()) {
    RectTransform& pieceRow = widget(page, "Pieces " + family, 72);
    row(pieceRow.gameObject(), 8);
    auto& back = panel(pieceRow.gameObject(), Color::rgb(0x769656), 12);
    back.raycastTarget = false;
    std::vector<Image*> set;
    for (char letter : letters) {
      RectTransform& cell = widget(pieceRow.gameObject(), std::string(1, letter), -1, 72);
      auto& image = cell.gameObject().addComponent<Image>();
      image.sprite = sprite(sprites::names::piece(sprites::fontPieceThemeId(family), letter));
      image.preserveAspect = true;
      image.raycastTarget = false;
      set.push_back(&image);
    }
    g.pieces.push_back(std::move(set));
  }

  // Emoji (avatars, flags) and icons.
  RectTransform& emojiRow = widget(page, "Emoji", 80);
  row(emojiRow.gameObject(), 16);
  for (const char* e :
       {"\U0001F600", "\U0001F3C6", "\U0001F525", "\U0001F1EB\U0001F1F7", "\U0001F1EF\U0001F1F5"}) {
    RectTransform& cell = widget(emojiRow.gameObject(), "Emoji", -1, 80);
    auto& image = cell.gameObject().addComponent<Image>();
    image.sprite = sprite(std::string("emoji/") + e);
    image.preserveAspect = true;
    g.emoji.push_back(&image);
  }
  for (const char* name : {"gear", "trophy", "lightbulb", "lock"}) {
    RectTransform& cell = widget(emojiRow.gameObject(), name, -1, 80);
    auto& image = cell.gameObject().addComponent<Image>();
    image.sprite = sprite(std::string("icon/") + name);
    image.preserveAspect = true;
    image.color = theme::kGold;
    g.icons.push_back(&image);
  }

  // A grid of swatches, a filled ring and a card.
  RectTransform& lower = widget(page, "Lower", 120);
  row(lower.gameObject(), theme::kSpacing3);
  RectTransform& gridRect = widget(lower.gameObject(), "Swatches", -1, 300);
  auto& grid = gridRect.gameObject().addComponent<GridLayoutGroup>();
  grid.cellSize = {48, 48};
  grid.spacing = {12, 12};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 5;
  for (Color c :
       {theme::kPrimary, theme::kSecondary, theme::kGold, theme::kDanger, theme::kSurfaceRaised, theme::kText,
        theme::kTextMuted, theme::kSurface, Color::rgb(0xEEEED2), Color::rgb(0x769656)}) {
    RectTransform& swatch = addWidget(gridRect.gameObject(), "Swatch");
    auto& image = swatch.gameObject().addComponent<Image>();
    image.sprite = sprite("circle/48");
    image.color = c;
  }
  RectTransform& ringRect = widget(lower.gameObject(), "Ring", -1, 120);
  auto& ring = ringRect.gameObject().addComponent<Image>();
  ring.sprite = sprite("circle/120");
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillAmount = 0.7f;
  ring.color = theme::kGold;
  RectTransform& cardRect = widget(lower.gameObject(), "Card", -1, 320);
  panel(cardRect.gameObject(), theme::kSurfaceRaised, static_cast<int>(theme::kCardRadius));
  stretchedLabel(cardRect.gameObject(), "Card", theme::kCaptionSize).color = theme::kTextMuted;

  return g;
}

void registerGalleryScene(Runtime& runtime) {
  runtime.registerScene(kGallerySceneName, [](Scene& scene) {
    WidgetGallery gallery = WidgetGallery::build(scene);
    (void)gallery;
  });
}

}  // namespace scenes
