/*
 * Fetches chess-piece sprites by name from the shared sprite store and judges them by their
 * pixels. Small helpers reduce a sprite to a few numbers, such as counts of light and dark pixels
 * or the mean brightness of its upper and lower ink, and the tests compare those numbers between
 * colours and themes. Other tests check the theme list and the mapping from names to sprites,
 * including names that must give none. The fixture registers the sprite makers before each test
 * body, so a lookup can produce its picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SpriteTesting.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {
namespace {

using platform::render::Sprite;
using platform::render::SpritePtr;
using sprite_test::pixelOf;

// White's six letters come first and Black's follow in the same order, so index i + 6 is the same
// piece in the other colour: 1 is Q, 7 is q.
const std::string kLetters = "KQRBNPkqrbnp";

class PieceSpritesTest : public sprite_test::SpriteMakersTest {
 protected:
  using SpriteMakersTest::get;
  // Declaring this overload hides the inherited one that takes a full name, so the using line
  // above is needed for both to be callable.
  static SpritePtr get(std::string_view theme, char letter) { return get(names::piece(theme, letter)); }
};

struct Shades {
  int light = 0;
  int dark = 0;
};
// Opaque pixels near white and near black.
Shades shadesOf(const Sprite& sprite) {
  Shades shades;
  for (int y = 0; y < sprite.bitmap->height(); ++y) {
    for (int x = 0; x < sprite.bitmap->width(); ++x) {
      const auto p = pixelOf(sprite, x, y);
      // Soft edge pixels blend into transparency and would blur the counts. Mid greys, with
      // channels from 60 to 220, fall in neither count.
      if (p.a < 250) continue;
      if (p.r > 220 && p.g > 220 && p.b > 220) ++shades.light;
      if (p.r < 60 && p.g < 60 && p.b < 60) ++shades.dark;
    }
  }
  return shades;
}

// Brightness of the opaque light pixels in the upper and the lower third of a white piece's ink, and
// the share of half-transparent dark pixels below the lowest opaque row (the drop shadow).
struct Lighting {
  double top = 0, bottom = 0;
  int shadow = 0;
};
Lighting lightingOf(const Sprite& sprite) {
  const int w = static_cast<int>(sprite.width()), h = static_cast<int>(sprite.height());
  // Start values outside the picture, so the first opaque pixel found sets both rows.
  int first = h, last = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixelOf(sprite, x, y).a > 250) first = std::min(first, y), last = std::max(last, y);
  Lighting lighting;
  double topSum = 0, bottomSum = 0;
  int topCount = 0, bottomCount = 0;
  // With ink from row 10 to row 100 a third is 30: the top band is rows 10 to 39 and the bottom
  // band rows 71 to 100.
  const int third = (last - first) / 3;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto p = pixelOf(sprite, x, y);
      const int brightness = (p.r + p.g + p.b) / 3;
      // Must stay ahead of the alpha check below, which skips every pixel this counts. The margin
      // of two rows keeps the soft lower edge of the ink out of the shadow.
      if (y > last + 2 && p.a > 10 && p.a < 200 && brightness < 40) ++lighting.shadow;
      if (p.a < 250 || brightness < 128) continue;  // the fill, not the outline
      if (y < first + third) topSum += brightness, ++topCount;
      if (y > last - third) bottomSum += brightness, ++bottomCount;
    }
  }
  lighting.top = topCount ? topSum / topCount : 0;
  lighting.bottom = bottomCount ? bottomSum / bottomCount : 0;
  return lighting;
}

TEST_F(PieceSpritesTest, EveryThemeGivesTwelveDistinctPieces) {
  for (const PieceTheme& theme : pieceThemes()) {
    SCOPED_TRACE(theme.id);
    // Compared by address, so two letters answered with one shared sprite would leave fewer than
    // twelve entries.
    std::set<const Sprite*> distinct;
    for (char letter : kLetters) {
      const SpritePtr piece = get(theme.id, letter);
      ASSERT_TRUE(piece) << letter;
      EXPECT_EQ(piece->name, names::piece(theme.id, letter));
      EXPECT_GT(piece->width(), 60) << letter;
      EXPECT_GT(piece->height(), 60) << letter;
      distinct.insert(piece.get());
    }
    EXPECT_EQ(distinct.size(), 12u);
  }
}

TEST_F(PieceSpritesTest, TheFixedIdsNameTheHouseSetsAndEveryFontHasOne) {
  struct Case {
    std::string_view id;
    bool is2D;
  };
  for (const Case& c : {Case{"default", true}, Case{"default3D", false}, Case{"pieces_theme_diamond", false},
                        Case{"pieces_theme_flat", true}}) {
    const PieceTheme* theme = findPieceTheme(c.id);
    ASSERT_TRUE(theme) << c.id;
    EXPECT_EQ(theme->is2D(), c.is2D) << c.id;
  }
  EXPECT_EQ(fontPieceThemeId("Noto Sans Symbols2"), "pieces_font_noto_sans_symbols2");
  for (const std::string& family : pieceFamilies()) {
    const PieceTheme* theme = findPieceTheme(fontPieceThemeId(family));
    ASSERT_TRUE(theme) << family;
    EXPECT_EQ(theme->family, family);
    EXPECT_TRUE(theme->is2D());
  }
  // The four fixed ids above plus one theme for each font family, with no room for an extra or
  // missing entry.
  EXPECT_EQ(pieceThemes().size(), 4 + pieceFamilies().size());
}

TEST_F(PieceSpritesTest, FlatPiecesAreFilledInTheirColourInsideTheOtherColour) {
  for (const PieceTheme& theme : pieceThemes()) {
    if (theme.look != PieceLook::Flat) continue;
    SCOPED_TRACE(theme.id);
    for (size_t i = 0; i < 6; ++i) {
      const Shades l = shadesOf(*get(theme.id, kLetters[i])), d = shadesOf(*get(theme.id, kLetters[i + 6]));
      // The first pair shows that the outline in the opposite colour exists, the second that the
      // fill outweighs it.
      EXPECT_GT(l.dark, 50) << kLetters[i];
      EXPECT_GT(d.light, 50) << kLetters[i + 6];
      EXPECT_GT(l.light, d.light) << kLetters[i];
      EXPECT_GT(d.dark, l.dark) << kLetters[i + 6];
    }
  }
}

TEST_F(PieceSpritesTest, ReliefPiecesAreLitFromAboveAndThrowAShadowUnlikeFlatOnes) {
  // White pieces only, because lightingOf ignores opaque pixels darker than 128 and would find
  // little to average in a black fill.
  for (char letter : std::string("KQRBNP")) {
    SCOPED_TRACE(letter);
    const Lighting flat = lightingOf(*get(kDefaultPieces, letter));
    const Lighting relief = lightingOf(*get(kDefaultReliefPieces, letter));
    const Lighting gem = lightingOf(*get(kDiamondPieces, letter));
    // Edges smoothed into the outline make the flat piece's thirds differ a little too.
    EXPECT_GT(relief.top - relief.bottom, flat.top - flat.bottom + 15);
    EXPECT_EQ(flat.shadow, 0);
    EXPECT_GT(relief.shadow, 40);
    EXPECT_GT(gem.shadow, 40);
    // The shadow's room is left around every look, so sets swap without changing the pieces' size.
    for (std::string_view theme : {kDefaultReliefPieces, kDiamondPieces, kFlatPieces}) {
      EXPECT_EQ(get(theme, letter)->width(), get(kDefaultPieces, letter)->width()) << theme;
      EXPECT_EQ(get(theme, letter)->height(), get(kDefaultPieces, letter)->height()) << theme;
    }
  }
}

TEST_F(PieceSpritesTest, TheFlatSetSplitsEachPieceIntoTwoTones) {
  const SpritePtr king = get(kFlatPieces, 'K');
  const int w = static_cast<int>(king->width()), h = static_cast<int>(king->height());
  std::set<int> left, right;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto p = pixelOf(*king, x, y);
      // Keeps the fully opaque light fill and drops the dark outline. For a width of 90, columns 0
      // to 46 feed the left set and 47 to 89 the right.
      if (p.a < 255 || p.r < 150) continue;
      (x < w / 2 - 1 ? left : x > w / 2 + 1 ? right : left).insert(p.r);
    }
  }
  // Reading the last element of an empty set is undefined, so both halves must have pixels before
  // the comparison.
  ASSERT_FALSE(left.empty());
  ASSERT_FALSE(right.empty());
  // The sets are sorted, so this compares the brightest red value of each half: 240 against 215
  // passes, 240 against 220 does not.
  EXPECT_GT(*left.rbegin(), *right.rbegin() + 20);
}

TEST_F(PieceSpritesTest, FallbackPiecesAreTheDefaultSetsAndTheStarIsOneForAll) {
  EXPECT_EQ(names::fallbackPiece('q', false), names::piece("default", 'q'));
  EXPECT_EQ(names::fallbackPiece('Q', true), names::piece("default3D", 'Q'));
  // The letter s gives the same overlay name whichever theme is asked for.
  EXPECT_EQ(names::piece("default3D", 's'), names::overlay(names::Overlay::Star));
  EXPECT_EQ(names::piece("pieces_theme_diamond", 's'), names::overlay(names::Overlay::Star));
}

TEST_F(PieceSpritesTest, NamesOfNoPieceGiveNoSprite) {
  for (const char* name : {"pieces/default/x", "pieces/default/qq", "pieces/default/", "pieces/default",
                           "pieces/q", "pieces/", "pieces/no_such_theme/q", "pieces/DEFAULT/q"}) {
    EXPECT_EQ(get(std::string(name)), nullptr) << name;
  }
  // A valid name as a control: without it, a store that answered null to everything would pass.
  EXPECT_NE(get(std::string("pieces/default/q")), nullptr);
}

}  // namespace
}  // namespace scenes::sprites
