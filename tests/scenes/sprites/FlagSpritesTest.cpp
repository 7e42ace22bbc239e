/*
 * Checks how region codes become flag emoji, how the flag list is parsed, and that the flags named
 * in the "flags" resource have a coloured picture. shippedFlags() reads the names, and the second
 * test fetches a sprite for each, looks for a clearly coloured pixel and draws it into a grid
 * saved as a PNG. The makers must be registered before the first sprite is fetched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "SpriteTesting.h"
#include "platform/io/Resources.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "scenes/sprites/FlagSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/theme/Theme.h"

namespace scenes::sprites {
namespace {

using platform::render::SpritePtr;
using platform::render::SpriteStore;

// Splits the text into its non-empty lines. A resource that can't be loaded gives an empty list,
// which the size check in the test then reports.
std::vector<std::string> shippedFlags() {
  std::vector<std::string> flags;
  const std::string text = platform::Resources::loadText("flags").value_or("");
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) flags.push_back(line);
    // The last line may lack a newline. Without this break, npos + 1 would wrap to 0 and the loop
    // would start over without end.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return flags;
}

TEST(FlagSprites, ARegionCodeBecomesItsRegionalIndicatorPair) {
  // The UTF-8 bytes of U+1F1E7 and U+1F1F7. Indicators start at U+1F1E6 for A, so B is one further
  // and R seventeen.
  EXPECT_EQ(flagEmoji("br"), "\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7");
  EXPECT_EQ(flagEmoji("US"), flagEmoji("us"));
  for (const char* bad : {"", "b", "bra", "b1", "-r"}) EXPECT_FALSE(flagEmoji(bad)) << bad;

  // Covers a Windows line end, an upper-case code that must come out in lower case, an empty line
  // and a line without a code; the last two add no entry.
  const auto regions = regionsByFlag("flag-brazil br\r\nflag-antigua&barbuda AG\n\nbroken\n");
  EXPECT_EQ(regions.at("flag-brazil"), "br");
  EXPECT_EQ(regions.at("flag-antigua&barbuda"), "ag");
  EXPECT_EQ(regions.size(), 2u);
}

// Every flag of the shipped list has a picture, drawn in colour; the sheet of them all is kept.
TEST(FlagSprites, EveryShippedFlagHasItsColourPicture) {
  registerSpriteMakers();
  const std::vector<std::string> flags = shippedFlags();
  ASSERT_GT(flags.size(), 200u) << "the flag list is built with the resources";
  constexpr int kCell = 48, kColumns = 16;
  // Rounds up so that a partly filled row gets its space: 201 flags give 216 / 16 = 13 rows.
  const int rows = static_cast<int>((flags.size() + kColumns - 1) / kColumns);
  platform::render::OffscreenTarget sheet(kColumns * kCell, rows * kCell);
  ASSERT_TRUE(sheet.valid());
  sheet.painter().clear(theme::kBackgroundBottom);
  for (size_t i = 0; i < flags.size(); ++i) {
    SCOPED_TRACE(flags[i]);
    const SpritePtr flag = SpriteStore::shared().get(flags[i]);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->name, flags[i]);
    // A flag is drawn in colour, not as the grey box of a missing glyph.
    bool coloured = false;
    for (int y = 0; y < static_cast<int>(flag->height()) && !coloured; y += 2) {
      for (int x = 0; x < static_cast<int>(flag->width()) && !coloured; x += 2) {
        const sprite_test::Argb p = sprite_test::pixelOf(*flag, x, y);
        // Grey has equal channels and fails both comparisons; a red of 200, 30, 30 differs by 170.
        // Red and blue need no test of their own: a gap above 80 between them leaves more than 40
        // in one of the two.
        coloured = p.a > 128 && (std::abs(p.r - p.g) > 40 || std::abs(p.g - p.b) > 40);
      }
    }
    EXPECT_TRUE(coloured);
    const float x = static_cast<float>(static_cast<int>(i) % kColumns * kCell);
    const float top = static_cast<float>(static_cast<int>(i) / kColumns * kCell);
    // Turns the top-down cell position into the painter's bottom-up one. Flag 17 of 13 rows has
    // top 48, so bottom is 624 - 48 - 48 = 528.
    const float bottom = static_cast<float>(rows * kCell) - top - kCell;
    sheet.painter().drawBitmap(*flag->bitmap, flag->region,
                               {{{x + 4, bottom + 4},
                                 {x + 4, bottom + kCell - 4},
                                 {x + kCell - 4, bottom + kCell - 4},
                                 {x + kCell - 4, bottom + 4}}},
                               {1, 1, 1, 1});
  }
  const std::filesystem::path out =
      std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / "flag-pictures.png";
  std::filesystem::create_directories(out.parent_path());
  EXPECT_TRUE(sheet.savePng(out.string()));

  // Neither an unknown name nor the bare prefix may yield a picture.
  EXPECT_FALSE(SpriteStore::shared().get("flag-nowhere"));
  EXPECT_FALSE(SpriteStore::shared().get("flag-"));
}

}  // namespace
}  // namespace scenes::sprites
