/*
 * Checks the generated board, thumbnail, single square and background pictures against the skin
 * and gradient tables they come from. Sprites are fetched by name through the base fixture's
 * get(). statsOf() then reduces part of a square to a mean colour and a brightness spread, and
 * expectColour() compares the mean with a table colour. The mean shows that a square has its
 * skin's colour even under grain, and the spread tells a grained square from a plain one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "SpriteTesting.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {
namespace {

using platform::render::Sprite;
using platform::render::SpritePtr;
using sprite_test::pixelOf;

class BoardSpritesTest : public sprite_test::SpriteMakersTest {};

// Channels are on the 0 to 255 scale of the pixels, while the skin colours run from 0 to 1.
struct Stats {
  double r = 0, g = 0, b = 0, spread = 0;  // mean colour, and the spread of the brightness
};
// Over the middle half of a square (file 0-7, row 0-7 from rank 8) of a board picture of 8 x side pixels.
Stats statsOf(const Sprite& board, int file, int row, int side) {
  Stats s;
  double sum2 = 0;
  int n = 0;
  // Leaves out a quarter of the square on each side, so neighbouring squares don't enter the mean.
  // For file 3, row 4 and side 8 it reads x 26 to 29 and y 34 to 37, 16 pixels.
  for (int y = row * side + side / 4; y < row * side + side * 3 / 4; ++y) {
    for (int x = file * side + side / 4; x < file * side + side * 3 / 4; ++x) {
      const auto p = pixelOf(board, x, y);
      s.r += p.r, s.g += p.g, s.b += p.b;
      const double brightness = (p.r + p.g + p.b) / 3.0;
      // During the loop spread holds the plain sum of brightness; it becomes the standard
      // deviation after it.
      s.spread += brightness, sum2 += brightness * brightness;
      ++n;
    }
  }
  s.r /= n, s.g /= n, s.b /= n;
  const double mean = s.spread / n;
  // Root of the mean square minus the squared mean: brightnesses 10 and 20 give 250 - 225 = 25, so
  // a spread of 5. On a flat square rounding can push the difference just below zero, and max()
  // keeps sqrt() from returning NaN.
  s.spread = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
  return s;
}

void expectColour(const Stats& s, Color c, double tolerance) {
  EXPECT_NEAR(s.r, c.r * 255, tolerance);
  EXPECT_NEAR(s.g, c.g * 255, tolerance);
  EXPECT_NEAR(s.b, c.b * 255, tolerance);
}

TEST_F(BoardSpritesTest, SkinIdsEndInTheirIndexWithTheGreenDefaultLast) {
  // Stops before the last entry, the default skin, whose id has no index.
  for (size_t i = 0; i + 1 < kBoardSkins.size(); ++i)
    // Appended, not `"_" + ...`: GCC 12 at -O3 takes that for an overlapping copy (-Wrestrict).
    EXPECT_TRUE(kBoardSkins[i].id.ends_with(std::string("_").append(std::to_string(i)))) << kBoardSkins[i].id;
  const BoardSkin& last = kBoardSkins.back();
  EXPECT_EQ(last.id, "default");
  EXPECT_EQ(last.light, Color::rgb(0xEEEED2));
  EXPECT_EQ(last.dark, Color::rgb(0x769656));
  EXPECT_EQ(findBoardSkin("board_walnut_6")->grain, Grain::Wood);
  EXPECT_EQ(findBoardSkin("board_marble_7")->grain, Grain::Marble);
  // The whole id has to match: a known skin name with another index finds nothing.
  EXPECT_EQ(findBoardSkin("board_walnut_7"), nullptr);
}

TEST_F(BoardSpritesTest, EverySkinGivesABoardAndAThumbnailInItsSquareColours) {
  // a8 and h1 are light, b8 and d4 dark.
  struct Square {
    int file, row;
    bool dark;
  };
  // A square is light when file + row is even: 7 + 7 = 14 is light, 3 + 4 = 7 is dark.
  const Square squares[] = {{0, 0, false}, {7, 7, false}, {1, 0, true}, {3, 4, true}};
  for (const BoardSkin& skin : kBoardSkins) {
    SCOPED_TRACE(skin.id);
    const SpritePtr board = get(names::board(skin.id)), thumb = get(names::boardThumb(skin.id));
    ASSERT_TRUE(board && thumb);
    EXPECT_EQ(board->width(), 8 * kBoardSquarePixels);
    EXPECT_EQ(board->height(), 8 * kBoardSquarePixels);
    EXPECT_EQ(thumb->width(), 8 * kThumbSquarePixels);
    // Grained squares keep their colour on average.
    const double tolerance = skin.grain == Grain::None ? 1 : 14;
    for (const Square& q : squares) {
      // Traced as two digits, file then row, so 34 is d4.
      SCOPED_TRACE(q.file * 10 + q.row);
      const Color expected = q.dark ? skin.dark : skin.light;
      const Stats big = statsOf(*board, q.file, q.row, kBoardSquarePixels);
      expectColour(big, expected, tolerance);
      expectColour(statsOf(*thumb, q.file, q.row, kThumbSquarePixels), expected, tolerance + 2);
      if (skin.grain == Grain::None)
        EXPECT_LT(big.spread, 0.01);
      else
        EXPECT_GT(big.spread, 3);  // wood grain and veins, not a plain colour
    }
  }
}

TEST_F(BoardSpritesTest, GrainedSquaresAreEachTheirOwnTile) {
  for (std::string_view id : {"board_walnut_6", "board_marble_7"}) {
    const SpritePtr board = get(names::board(id));
    // Three distinct pixel values are needed below: one tile repeated over the light squares would
    // leave a single value in the set.
    std::set<uint32_t> rows;
    // The same spot of a8, c8 and a6: three light squares.
    for (auto [file, row] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 2}})
      rows.insert(board->bitmap->pixel(file * kBoardSquarePixels + 40, row * kBoardSquarePixels + 70));
    EXPECT_EQ(rows.size(), 3u) << id;
  }
}

TEST_F(BoardSpritesTest, SquaresAreRegionsOfTheWholeBoard) {
  const SpritePtr board = get(names::board("board_blue_1"));
  const SpritePtr light = get(names::boardSquare("board_blue_1", false));
  const SpritePtr dark = get(names::boardSquare("board_blue_1", true));
  ASSERT_TRUE(light && dark);
  // The pointers are compared: a square shares the board's bitmap and differs from it just in its
  // region.
  EXPECT_EQ(light->bitmap, board->bitmap);
  EXPECT_EQ(dark->bitmap, board->bitmap);
  EXPECT_EQ(light->width(), kBoardSquarePixels);
  EXPECT_EQ(dark->height(), kBoardSquarePixels);
  expectColour(statsOf(*light, 0, 0, kBoardSquarePixels), Color::rgb(0xDEE3E6), 1);
  // Both squares are read at file 0, row 0 yet give different colours, because pixel positions
  // count from the corner of the sprite's region.
  expectColour(statsOf(*dark, 0, 0, kBoardSquarePixels), Color::rgb(0x8CA2AD), 1);
}

TEST_F(BoardSpritesTest, TheDefaultBackgroundIndexShowsTheDefaultGradient) {
  ASSERT_EQ(kBackgroundCount, 6);
  EXPECT_EQ(backgroundGradient(kDefaultBackgroundIndex)->top, theme::kBackgroundTop);
  std::set<uint32_t> tops;
  for (int i = 0; i < kBackgroundCount; ++i) {
    SCOPED_TRACE(i);
    const SpritePtr sprite = get(names::background(i));
    ASSERT_TRUE(sprite);
    const auto top = pixelOf(*sprite, 0, 0);
    const auto bottom = pixelOf(*sprite, 0, static_cast<int>(sprite->height()) - 1);
    // The picture index is shifted against the table: 0 to 4 show gradients 1 to 5, and 5 wraps
    // round to gradient 0.
    const theme::Gradient expected =
        i == 5 ? theme::kBackgroundGradients[0] : theme::kBackgroundGradients[i + 1];
    // Rounded to the nearest step, as the pixel must match exactly.
    EXPECT_EQ(top.r, std::lround(expected.top.r * 255));
    EXPECT_EQ(top.b, std::lround(expected.top.b * 255));
    EXPECT_EQ(bottom.g, std::lround(expected.bottom.g * 255));
    tops.insert(sprite->bitmap->pixel(0, 0));
  }
  // No two backgrounds share a top colour, so a picture returned for the wrong index can't go
  // unnoticed.
  EXPECT_EQ(tops.size(), 6u);
}

TEST_F(BoardSpritesTest, NamesOfNoSkinOrBackgroundGiveNoSprite) {
  // Covers an empty or unknown id, a wrong part, a trailing slash, wrong case, an index outside 0
  // to 5 and text that is no number. "05" is refused as well, so a background has one spelling.
  for (const char* name : {"board/", "board/nope", "board/default/middle", "board/default/", "board/Default",
                           "board-thumb/", "board-thumb/default/light", "background/6", "background/-1",
                           "background/x", "background/", "background/05"}) {
    EXPECT_EQ(get(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace scenes::sprites
