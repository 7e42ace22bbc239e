/*
 * Checks the generated overlay pictures: their size, opacity and colour at chosen pixels, the
 * falloff of the check glow, the stretchable borders and the mapping between names and overlays.
 * The fixture adds a get() that takes an overlay and goes through its name, so the tests use the
 * same lookup as a fetch by name. Most expectations sit in a table of cases, while properties that
 * compare pixels or sprites with one another have tests of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTesting.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/OverlaySprites.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {
namespace {

using names::Overlay;
using platform::render::SpritePtr;
using sprite_test::pixelOf;

// A get() declared here hides the base class's overloads, so the using line brings them back for
// lookups by string.
class OverlaySpritesTest : public sprite_test::SpriteMakersTest {
 protected:
  using SpriteMakersTest::get;
  static SpritePtr get(Overlay overlay) { return get(names::overlay(overlay)); }
};

constexpr int kCell = kBoardSquarePixels, kMid = kCell / 2;
// 0.28 * 255 = 71.4, cut to a whole alpha step.
constexpr int kDotAlpha = 71;  // 28 %

struct Sample {
  int x, y;
  int alpha;     // expected within 3
  // Black is 0 and is a colour worth checking, so "don't check" needs a negative value.
  int rgb = -1;  // 0xRRGGBB expected within 2 per channel, or -1
};
struct Case {
  Overlay overlay;
  int width, height;
  std::vector<Sample> samples;
};

TEST_F(OverlaySpritesTest, OverlaysHaveTheirSizeColourAndOpacity) {
  // The samples lie a few pixels inside or outside an edge computed from this radius, which keeps
  // them clear of the smoothed edge itself and lets them follow a change of the dot size.
  const int dotRadius = static_cast<int>(kCell * kMoveDotSize / 2);
  const std::vector<Case> cases = {
      {Overlay::MoveDot,
       kCell,
       kCell,
       {{kMid, kMid, kDotAlpha, 0}, {kMid + dotRadius + 2, kMid, 0}, {3, 3, 0}}},
      {Overlay::CastleDot,
       kCell,
       kCell,
       {{kMid, kMid, kDotAlpha},
        {kMid + dotRadius + 3, kMid, 0},
        {kMid + dotRadius * 7 / 4 - 3, kMid, kDotAlpha}}},
      {Overlay::PreviewDot, kCell, kCell, {{kMid, kMid, 0}, {kMid + dotRadius - 3, kMid, kDotAlpha}}},
      {Overlay::CaptureRing, kCell, kCell, {{kMid, kMid, 0}, {kMid, 4, kDotAlpha}, {2, 2, 0}}},
      {Overlay::LastMove, kHighlightPixels, kHighlightPixels, {{5, 5, 128, 0xF6F669}}},
      {Overlay::Selected, kHighlightPixels, kHighlightPixels, {{5, 5, 102, 0x4C8DF6}}},
      {Overlay::DragForbidden, kCell, kCell, {{kMid, kMid, 56, 0xF05A5A}, {7, kMid, 225}}},
      {Overlay::DragCircle, kDragCirclePixels, kDragCirclePixels, {{128, 128, 77}, {2, 2, 0}}},
      {Overlay::DragCircleBlack, kDragCirclePixels, kDragCirclePixels, {{128, 128, 77, 0}}},
      {Overlay::DragCircleGreen, kDragCirclePixels, kDragCirclePixels, {{128, 128, 89, 0x3CC98A}}},
      // The check glow fades out inside the cell; the mate's still shows near the corners.
      {Overlay::Check, kCell, kCell, {{kMid, kMid, 241, 0xFF2A1F}, {8, 8, 0}, {kMid, 0, 0}}},
      {Overlay::CheckMate, kCell, kCell, {{kMid, kMid, 252, 0xD0140A}}},
      {Overlay::Cross, kCell, kCell, {{kMid, kMid, 255, 0xF05A5A}, {kMid, 20, 0}}},
  };
  for (const Case& c : cases) {
    const SpritePtr sprite = get(c.overlay);
    SCOPED_TRACE(names::overlay(c.overlay));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width(), c.width);
    EXPECT_EQ(sprite->height(), c.height);
    for (const Sample& s : c.samples) {
      // Packs the position into one number: x 5, y 5 is traced as 5005.
      SCOPED_TRACE(s.x * 1000 + s.y);
      const auto p = pixelOf(*sprite, s.x, s.y);
      EXPECT_NEAR(p.a, s.alpha, 3);
      if (s.rgb < 0) continue;
      // Takes the channels out of 0xRRGGBB: 0xF6F669 gives 246, 246 and 105.
      EXPECT_NEAR(p.r, (s.rgb >> 16) & 0xFF, 2);
      EXPECT_NEAR(p.g, (s.rgb >> 8) & 0xFF, 2);
      EXPECT_NEAR(p.b, s.rgb & 0xFF, 2);
    }
  }
}

TEST_F(OverlaySpritesTest, TheCheckGlowIsBrightestInTheMiddleAndTheMatesReachesFurther) {
  const SpritePtr check = get(Overlay::Check), mate = get(Overlay::CheckMate);
  // One above the highest alpha, so the first sample passes whatever its value.
  int previous = 256;
  // Walks from the middle to the right edge in steps of 8. Equal neighbours are allowed, since the
  // glow may be flat in places.
  for (int x = kMid; x < kCell; x += 8) {
    const int alpha = pixelOf(*check, x, kMid).a;
    EXPECT_LE(alpha, previous) << x;
    previous = alpha;
  }
  // Sampled near a corner; the margin of 5 keeps a mere rounding difference from passing.
  EXPECT_GT(pixelOf(*mate, 12, 12).a, pixelOf(*check, 12, 12).a + 5);
}

TEST_F(OverlaySpritesTest, StretchablePicturesKeepTheirEnds) {
  const SpritePtr tail = get(Overlay::ArrowTail);
  EXPECT_GT(tail->borderBottom, 0);
  // Something must remain between the two borders, as that middle part is what gets stretched.
  EXPECT_GT(tail->height(), tail->borderBottom + tail->borderTop);
  // The shaft is narrower than the head it leads into.
  auto inkWidth = [](const platform::render::Sprite& sprite, int y) {
    int n = 0;
    // The comparison adds 1 for a pixel more than half opaque, so smoothed edge pixels count by
    // which side of half they fall on.
    for (int x = 0; x < static_cast<int>(sprite.width()); ++x) n += pixelOf(sprite, x, y).a > 128;
    return n;
  };
  const SpritePtr head = get(Overlay::ArrowHead);
  EXPECT_GT(inkWidth(*head, static_cast<int>(head->height()) - 6), inkWidth(*tail, 40) + 20);
  for (Overlay face : {Overlay::ButtonHollow, Overlay::ButtonFull}) {
    const SpritePtr sprite = get(face);
    EXPECT_TRUE(sprite->hasBorder());
    // Likewise across the width: the side borders must leave a middle.
    EXPECT_LT(sprite->borderLeft + sprite->borderRight, sprite->width());
  }
}

TEST_F(OverlaySpritesTest, EveryOverlayHasASpriteUnderItsName) {
  // Walks the enum by value, which relies on its values running without gaps from 0 and on
  // ButtonFull being the last. An overlay added after it would be skipped here.
  for (int i = 0; i <= static_cast<int>(Overlay::ButtonFull); ++i) {
    const auto overlay = static_cast<Overlay>(i);
    const std::string name = names::overlay(overlay);
    ASSERT_TRUE(name.starts_with(names::kOverlayPrefix)) << i;
    Overlay back;
    // The name without its prefix has to lead back to the same overlay. The assertion also guards
    // back, which has no value until the lookup succeeds.
    ASSERT_TRUE(names::overlayNamed(name.substr(names::kOverlayPrefix.size()), back)) << name;
    EXPECT_EQ(back, overlay);
    const SpritePtr sprite = get(overlay);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->name, name);
  }
  // The bare prefix, an unknown name, a trailing slash and wrong case are refused.
  for (const char* name : {"overlay/", "overlay/nope", "overlay/dot/", "overlay/Dot"})
    EXPECT_EQ(get(std::string(name)), nullptr) << name;
}

}  // namespace
}  // namespace scenes::sprites
