#include <gtest/gtest.h>

#include <string>

#include "../../platform/TempFolder.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/PrebuiltPictures.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {
namespace {

using platform::render::Sprite;

// The pixels, size and slice borders of two pictures agree.
::testing::AssertionResult samePicture(const Sprite& built, const Sprite& drawn) {
  if (built.width() != drawn.width() || built.height() != drawn.height())
    return ::testing::AssertionFailure() << "sizes differ";
  if (built.borderLeft != drawn.borderLeft || built.borderBottom != drawn.borderBottom ||
      built.borderRight != drawn.borderRight || built.borderTop != drawn.borderTop)
    return ::testing::AssertionFailure() << "borders differ";
  for (int y = 0; y < static_cast<int>(drawn.height()); ++y) {
    for (int x = 0; x < static_cast<int>(drawn.width()); ++x) {
      if (built.bitmap->pixel(x, y) != drawn.bitmap->pixel(x, y))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PrebuiltPicturesTest, EveryFixedPictureIsBuiltAsItIsDrawn) {
  registerSpriteMakers();
  for (const std::string& name : fixedPictureNames()) {
    SCOPED_TRACE(name);
    const std::shared_ptr<Sprite> drawn = drawPicture(name);
    const std::shared_ptr<Sprite> built = prebuilt::load(name);
    // Only a picture this machine cannot draw (a font without the glyph) is missing from the build.
    ASSERT_EQ(built != nullptr, drawn != nullptr);
    if (drawn) {
      EXPECT_TRUE(samePicture(*built, *drawn));
    }
  }
}

TEST(PrebuiltPicturesTest, TheStoreGivesTheBuiltPictureAndDrawsOnlyWhatTheBuildLeftOut) {
  registerSpriteMakers();
  const std::string name = names::piece(kDefaultReliefPieces, 'q');
  const platform::render::SpritePtr sprite = platform::render::SpriteStore::shared().get(name);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, name);
  EXPECT_TRUE(samePicture(*sprite, *drawPicture(name)));
  // Squares are regions of their board, not pictures of their own.
  EXPECT_EQ(prebuilt::load(names::boardSquare("default", true)), nullptr);
  EXPECT_TRUE(platform::render::SpriteStore::shared().get(names::boardSquare("default", true)));
  for (const char* unknown : {"pieces/nope/K", "overlay/nope", "board/nope"})
    EXPECT_EQ(prebuilt::load(unknown), nullptr);
}

// A built picture whose file is damaged (a broken install, a disk fault) is drawn instead, with one warning.
TEST(PrebuiltPicturesTest, ADamagedBuiltPictureIsDrawnAndLoggedOnce) {
  registerSpriteMakers();
  const std::string name = names::piece(kDefaultPieces, 'n');
  // The index is read once, from the build's resources; only the picture's file is then damaged.
  ASSERT_TRUE(prebuilt::load(name));
  platform::testing::TempFolder damaged;
  damaged.write(std::string(prebuilt::kFolder) + "/" + name + ".png", "not a picture");
  const std::vector<std::filesystem::path> original = platform::Resources::searchPath();
  std::vector<std::filesystem::path> folders{damaged.path()};
  folders.insert(folders.end(), original.begin(), original.end());
  platform::Resources::setSearchPath(folders);
  platform::render::SpriteStore::shared().clear();
  platform::ScopedLogCapture log;
  const platform::render::SpritePtr first = platform::render::SpriteStore::shared().get(name);
  const platform::render::SpritePtr again = platform::render::SpriteStore::shared().get(name);
  platform::Resources::setSearchPath({});
  platform::render::SpriteStore::shared().clear();
  ASSERT_TRUE(first);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(samePicture(*first, *drawPicture(name)));
  size_t warnings = 0;
  for (const platform::LogEntry& entry : log.entries())
    warnings += entry.text.find("The built picture " + name + " cannot be read") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

}  // namespace
}  // namespace scenes::sprites
