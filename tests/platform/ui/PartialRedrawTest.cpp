/*
 * Checks that a frame redrawn only in parts ends up pixel for pixel like the same tree drawn
 * whole. A kept offscreen target is attached as the UI's painter and carries its picture from
 * frame to frame, while a fresh target is drawn whole for comparison. Tests build a tree, draw a
 * first frame, make a change, draw again, then look at how much was redrawn and compare the
 * pictures. The parameterised test runs this over a table of single changes; the others cover
 * outside drawing, the texture cache, blending under a clip and movement over a backdrop.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "UiTestSupport.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

using testing::UiTest;

constexpr int kWidth = 240, kHeight = 320;

// A picture smaller than where it is drawn, with see-through and coloured pixels, so that scaling,
// blending and clipping all show in the result.
render::SpritePtr patternSprite() {
  auto bitmap = render::Bitmap::create(13, 11);
  auto* pixels = static_cast<uint32_t*>(bitmap->surface()->pixels);
  // The pitch is in bytes and may include padding at the end of a row, so rows are stepped by
  // pitch / 4 pixels rather than by 13.
  const int pitch = bitmap->surface()->pitch / 4;
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 13; ++x) {
      // Diagonals where x + y divides by 3 are see-through: (1, 2) gets 0x40, (1, 0) gets 0xFF.
      const uint32_t alpha = (x + y) % 3 == 0 ? 0x40 : 0xFF;
      // The largest values, 12 * 19 = 228 and 10 * 23 = 230, fit in a byte, so no colour spills
      // into its neighbour. Colours vary with both x and y, so a picture shifted by a pixel shows.
      pixels[y * pitch + x] = (alpha << 24) | (uint32_t(x * 19) << 16) | (uint32_t(y * 23) << 8) | 0x80;
    }
  }
  return render::Sprite::of("pattern", bitmap);
}

// The widgets a change acts on: a backdrop, pictures (scaled, sliced, flat), a parent with a child,
// a clipped panel with a picture sticking out of it, a label, and a second screen shown instead.
struct Tree {
  // These pointers do not own anything; they stay null until build() fills them and hold only
  // while the objects live.
  GameObject* screen = nullptr;
  GameObject* otherScreen = nullptr;
  Image* picture = nullptr;
  Image* flat = nullptr;
  Image* pill = nullptr;
  RectTransform* parent = nullptr;
  Image* child = nullptr;
  RectTransform* mask = nullptr;
  Image* clipped = nullptr;
  Text* label = nullptr;
};

// A change is applied twice in one test, so it must be able to run again on a tree it has already
// changed.
struct Change {
  std::string name;
  std::function<void(Tree&, UiSystem&)> apply;
  // Whether the frame after the change must be drawn whole (true), in part (false), or either.
  std::optional<bool> whole;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Change. Failures then show the name instead of raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

class PartialRedrawTest : public UiTest {
 protected:
  PartialRedrawTest() { ui_.setScreenSize({kWidth, kHeight}); }
  // kept_ is destroyed before the base class that holds ui_, so the UI must let go of the painter
  // first or it would point to a dead one.
  ~PartialRedrawTest() override { ui_.setPainter(nullptr); }

  // Siblings made later lie on top, so the order here matters. Flat is see-through and covers part
  // of the picture, x 60 to 110 and y 200 to 230, so a change to either must blend both again.
  Tree build() {
    Tree tree;
    GameObject& root = canvas();
    tree.screen = &root;
    root.addComponent<Image>().color = Color::rgb(0x203040);
    Image& picture = image(root, {20, 200, 90, 70});
    picture.sprite = patternSprite();
    tree.picture = &picture;
    Image& flat = image(root, {60, 180, 100, 50});
    flat.color = {0.9f, 0.4f, 0.1f, 0.6f};
    tree.flat = &flat;
    // The fractional size puts the right and top edges between pixels, at 227.5 and 291.3, where a
    // redrawn area rounded too tightly would leave a stale edge.
    Image& pill = image(root, {130, 250, 97.5f, 41.3f});
    pill.sprite = render::SpriteStore::shared().get("panel/48");
    pill.type = Image::Type::Sliced;
    tree.pill = &pill;
    tree.parent = &box(root, "Parent", {30, 40, 80, 80});
    tree.parent->gameObject().getComponent<Image>()->color = {0.2f, 0.8f, 0.3f, 1};
    Image& child = image(tree.parent->gameObject(), {10, 10, 45, 30});
    child.sprite = picture.sprite;
    tree.child = &child;
    tree.mask = &box(root, "Mask", {120, 30, 100, 90});
    tree.mask->gameObject().addComponent<RectMask>();
    // Sticks out of the 100 by 90 mask by 20 on the left and by 30 at the top.
    Image& clipped = image(tree.mask->gameObject(), {-20, 50, 80, 70});
    clipped.sprite = picture.sprite;
    tree.clipped = &clipped;
    RectTransform& labelRect = box(root, "Label", {10, 130, 220, 40}, false);
    tree.label = &labelRect.gameObject().addComponent<Text>();
    tree.label->setText("Move 12");
    tree.label->setFontSize(28);
    tree.label->color = {1, 1, 0.8f, 1};
    GameObject& other = canvas("Other");
    other.addComponent<Image>().color = Color::rgb(0x402020);
    image(other, {50, 50, 140, 200}).sprite = picture.sprite;
    // Built with the rest but inactive, so the first frame does not show it and the screen changes
    // have only to switch it on.
    other.setActive(false);
    tree.otherScreen = &other;
    return tree;
  }

  // Relies on box() having given the object an Image when its last argument is left out.
  Image& image(GameObject& parent, Rect r) {
    return *box(parent, "Image", r).gameObject().getComponent<Image>();
  }

  // Adds up the rectangles the painter reports as redrawn. Overlapping ones would count twice, so
  // comparing the sum with kScreenArea works as a test for a whole frame only while they do not
  // overlap.
  int64_t redrawnArea() {
    int64_t area = 0;
    for (const render::PixelRect& r : kept_.painter().redrawn()) area += r.area();
    return area;
  }

  // The kept target's picture against the same tree drawn whole on a new target.
  void expectSameAsDrawnWhole() {
    render::OffscreenTarget fresh(kWidth, kHeight);
    ASSERT_TRUE(fresh.valid());
    ui_.drawTo(fresh.painter());
    int wrong = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Exact equality, with no tolerance: both pictures come from the same drawing code, so any
        // difference counts.
        if (kept_.pixels().pixel(x, y) == fresh.pixels().pixel(x, y)) continue;
        // Only the first wrong pixel is kept, in row order, to give a starting point without
        // thousands of messages.
        if (wrong++ == 0) first = std::to_string(x).append(",").append(std::to_string(y));
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels left stale, the first at " << first;
  }

  // Widened before the multiplication, to match the type that redrawnArea() returns.
  static constexpr int64_t kScreenArea = int64_t{kWidth} * kHeight;
  render::OffscreenTarget kept_{kWidth, kHeight};
};

class PartialRedrawChangeTest : public PartialRedrawTest, public ::testing::WithParamInterface<Change> {};

TEST_P(PartialRedrawChangeTest, FramesDrawnAgainInPartsMatchTheSameFramesDrawnWhole) {
  ASSERT_TRUE(kept_.valid() && kept_.painter().keepsPixels());
  Tree tree = build();
  ui_.setPainter(&kept_.painter());
  // Puts a complete picture on the kept target, the base for the partial frame that follows.
  frame();
  GetParam().apply(tree, ui_);
  frame();
  // Tests whether an expectation is given at all, not its value; the value is read through the
  // dereference below.
  if (GetParam().whole) {
    EXPECT_EQ(redrawnArea() == kScreenArea, *GetParam().whole) << redrawnArea();
  }
  expectSameAsDrawnWhole();
  // Once more from a frame that was itself drawn in parts.
  GetParam().apply(tree, ui_);
  // Changes by an offset move on again here, while those that set a fixed state, such as Hidden,
  // leave the tree as it was.
  frame();
  expectSameAsDrawnWhole();
}

TEST_F(PartialRedrawTest, AFrameAfterDrawingOutsideFramesIsDrawnWhole) {
  ASSERT_TRUE(kept_.valid() && kept_.painter().keepsPixels());
  build();
  ui_.setPainter(&kept_.painter());
  frame();
  // Paints over the kept picture behind the UI's back. No widget changed, so redrawing only
  // changed parts would leave this red square in place.
  kept_.painter().fillQuad({Vec2{0, 0}, Vec2{0, 100}, Vec2{100, 100}, Vec2{100, 0}}, {1, 0, 0, 1});
  frame();
  EXPECT_EQ(redrawnArea(), kScreenArea);
  expectSameAsDrawnWhole();
  // Drawing the tree to the other target for the comparison must not count as a change to the kept
  // one.
  frame();
  EXPECT_EQ(redrawnArea(), 0) << "nothing changed";
}

TEST_F(PartialRedrawTest, APictureScaledAnewEveryFrameKeepsItsCacheBounded) {
  ASSERT_TRUE(kept_.valid());
  Tree tree = build();
  ui_.setPainter(&kept_.painter());
  Image& growing = image(*tree.screen, {0, 0, 1000, 1000});
  growing.sprite = patternSprite();
  frame();
  const size_t before = kept_.painter().cachedTextures();
  // Each size is a new scaled copy of about 4 MB: 40 of them would hold 160 MB.
  for (int i = 1; i <= 40; ++i) {
    growing.rectTransform().setSizeDelta({1000.0f + static_cast<float>(i), 1000});
    frame();
  }
  // The limit is half of the 40 sizes drawn, so it fails if every scaled copy stays cached, yet
  // leaves the cache free to keep some.
  EXPECT_LE(kept_.painter().cachedTextures(), before + 20);
  expectSameAsDrawnWhole();
}

TEST_F(PartialRedrawTest, SeeThroughFillsBlendOverWhatIsBeneathOnlyInsideTheirClip) {
  ASSERT_TRUE(kept_.valid());
  GameObject& root = canvas();
  root.addComponent<Image>().color = Color::rgb(0xFFFFFF);
  RectTransform& mask = box(root, "Mask", {0, 0, 120, 160}, false);
  mask.gameObject().addComponent<RectMask>();
  // Covers the whole screen, but the mask lets it show only at x 0 to 120 and y 0 to 160.
  Image& dark = image(mask.gameObject(), {0, 0, kWidth, kHeight});
  Image& red = image(mask.gameObject(), {60, 0, 60, kHeight});
  red.color = {1, 0, 0, 0.25f};
  ui_.setPainter(&kept_.painter());
  struct Sample {
    int x, worldY;
    float r, g, b;  // 0..255
  };
  auto expectPixels = [&](float darkAlpha) {
    const float shade = 255 * (1 - darkAlpha);
    // In order: dark only, red over dark, right of the mask, above the mask. Red at a quarter adds
    // 255 * 0.25 = 63.75 to three quarters of the shade, so at a dark alpha of 0.5 the second is
    // about 159, 96, 96.
    for (const Sample& s : {Sample{30, 80, shade, shade, shade},
                            Sample{90, 80, shade * 0.75f + 63.75f, shade * 0.75f, shade * 0.75f},
                            Sample{200, 80, 255, 255, 255}, Sample{30, 240, 255, 255, 255}}) {
      // World y grows upwards and pixel rows downwards, so y = 80 is row 319 - 80 = 239.
      const uint32_t p = kept_.pixels().pixel(s.x, kHeight - 1 - s.worldY);
      EXPECT_NEAR(static_cast<float>((p >> 16) & 0xFF), s.r, 2) << s.x << "," << s.worldY;
      EXPECT_NEAR(static_cast<float>((p >> 8) & 0xFF), s.g, 2) << s.x << "," << s.worldY;
      EXPECT_NEAR(static_cast<float>(p & 0xFF), s.b, 2) << s.x << "," << s.worldY;
    }
  };
  // All three frames go to the same target. At 0.3 the shade must be 178.5; blending over what the
  // 0.5 frame left would give about 89.
  for (const float alpha : {0.5f, 0.3f, 0.05f}) {
    dark.color = {0, 0, 0, alpha};
    frame();
    expectPixels(alpha);
  }
  expectSameAsDrawnWhole();
}

// A rectangle's own setters, so that only the one change happens.
void moveBy(RectTransform& rect, Vec2 by) {
  // Relative to the present position, so a second call moves further: (7.4, -3.2) twice ends at
  // (14.8, -6.4).
  rect.setAnchoredPosition(rect.anchoredPosition() + by);
}

TEST_F(PartialRedrawTest, APictureMovingOverAnOpaqueBackdropLeavesNoTrace) {
  ASSERT_TRUE(kept_.valid() && kept_.painter().keepsPixels());
  auto backdrop = render::Bitmap::create(8, 8);
  auto* pixels = static_cast<uint32_t*>(backdrop->surface()->pixels);
  // The top byte keeps every pixel opaque; 63 * 4 = 252 still fits in the red byte.
  for (int i = 0; i < 64; ++i) pixels[i] = 0xFF000000u | (uint32_t(i * 4) << 16) | 0x3050;
  GameObject& root = canvas();
  // Half the screen: the other half shows the background colour, filled where it is redrawn.
  image(root, {0, 0, kWidth, kHeight / 2.0f}).sprite = render::Sprite::of("backdrop", backdrop);
  Image& moving = image(root, {20, 100, 60, 90});
  moving.sprite = patternSprite();
  ui_.setPainter(&kept_.painter());
  frame();
  // The backdrop ends at y = 160. The picture starts across that edge, moves wholly onto the
  // backdrop (60 to 150), then crosses the edge again (140 to 230), so both kinds of ground are
  // uncovered.
  for (const Vec2 by : {Vec2{30, -40}, Vec2{50, 80}}) {
    moveBy(moving.rectTransform(), by);
    frame();
    EXPECT_LT(redrawnArea(), kScreenArea);
    expectSameAsDrawnWhole();
  }
}

// The last argument turns each name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, PartialRedrawChangeTest,
    ::testing::Values(
        Change{"Nothing", [](Tree&, UiSystem&) {}, false},
        Change{"Move",
               [](Tree& tree, UiSystem&) {
                 // Fractions of a pixel, so that both the old and the new edges fall between
                 // pixels.
                 moveBy(tree.picture->rectTransform(), {7.4f, -3.2f});
               },
               false},
        Change{"MoveUnderAMask",
               [](Tree& tree, UiSystem&) {
                 // After the first move the picture still sticks out at the left and top; after
                 // the second it lies wholly inside the mask.
                 moveBy(tree.clipped->rectTransform(), {15, -25});
               },
               false},
        Change{"MoveTheMask",
               [](Tree& tree, UiSystem&) {
                 moveBy(*tree.mask, {-12, 6});
               },
               false},
        Change{"ParentMoved",
               [](Tree& tree, UiSystem&) {
                 // The child is not touched itself but moves along, so its old and new places must
                 // be redrawn too. The parent now reaches up into the label's area.
                 moveBy(*tree.parent, {40, 25});
               },
               false},
        Change{"Resized",
               [](Tree& tree, UiSystem&) {
                 // Narrower but taller than before, so some ground is uncovered at the sides while
                 // new ground is covered.
                 tree.pill->rectTransform().setSizeDelta({60, 50});
               },
               false},
        Change{"Turned", [](Tree& tree, UiSystem&) { tree.picture->rectTransform().setLocalRotation(17); },
               false},
        Change{"Hidden", [](Tree& tree, UiSystem&) { tree.flat->gameObject().setActive(false); }, false},
        Change{"Disabled", [](Tree& tree, UiSystem&) { tree.child->setEnabled(false); }, false},
        Change{"Recoloured",
               [](Tree& tree, UiSystem&) {
                 tree.flat->color = {0.1f, 0.3f, 0.9f, 0.8f};
               },
               false},
        Change{"Tinted",
               [](Tree& tree, UiSystem&) {
                 tree.pill->tint = {0.5f, 0.5f, 0.5f, 1};
               },
               false},
        Change{"Faded",
               [](Tree& tree, UiSystem&) {
                 // The group's alpha also reaches the parent's child, whose own colour stays the
                 // same.
                 tree.parent->gameObject().addComponent<CanvasGroup>().alpha = 0.35f;
               },
               false},
        Change{"SpriteReplaced", [](Tree& tree, UiSystem&) { tree.child->sprite = nullptr; }, false},
        Change{"Retexted", [](Tree& tree, UiSystem&) { tree.label->setText("Move 13"); }, false},
        Change{"BroughtToFront",
               [](Tree& tree, UiSystem&) {
                 // The last index puts the picture above all its siblings; it used to lie beneath
                 // the see-through flat.
                 tree.picture->gameObject().setSiblingIndex(tree.screen->childCount() - 1);
               },
               false},
        Change{"SentToBack", [](Tree& tree, UiSystem&) { tree.flat->gameObject().setSiblingIndex(0); },
               false},
        Change{"ScreenSwitched",
               [](Tree& tree, UiSystem&) {
                 // Either kind of redraw is accepted here, as for the overlay below; only the
                 // resulting picture is checked.
                 tree.screen->setActive(false);
                 tree.otherScreen->setActive(true);
               },
               std::nullopt},
        Change{"ScreenOverlaid", [](Tree& tree, UiSystem&) { tree.otherScreen->setActive(true); },
               std::nullopt},
        Change{"ScreenResized",
               [](Tree&, UiSystem& system) {
                 // The UI's screen becomes smaller while the kept target stays 240 by 320, and the
                 // comparison still covers the target's full area.
                 system.setScreenSize({200, 300});
               },
               true},
        Change{"BackgroundChanged",
               [](Tree&, UiSystem& system) {
                 system.clearColour = {0.3f, 0, 0, 1};
               },
               true}),
    [](const ::testing::TestParamInfo<Change>& change) { return change.param.name; });

}  // namespace
}  // namespace platform::ui
