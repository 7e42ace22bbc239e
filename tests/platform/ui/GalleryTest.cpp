/*
 * Builds the widget gallery, renders it into an offscreen bitmap and checks the pixels where each
 * widget should be. The layout gives world rectangles with y going up, while bitmap rows count
 * from the top, so each screenshot read flips y. After texts, pieces, emoji and icons, it taps a
 * button and a toggle at their drawn centres.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "UiTestSupport.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "scenes/gallery/WidgetGallery.h"
#include "scenes/sprites/PieceSprites.h"

namespace platform::ui {
namespace {

using testing::UiTest;

struct Argb {
  int a, r, g, b;
};
// Unpacks a pixel that holds alpha in its top byte, then red, green and blue.
Argb split(uint32_t p) {
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
          static_cast<int>(p & 0xFF)};
}
// Nearly opaque, with channels far apart: (200, 100, 100) has a spread of 100 and counts, while
// any grey has 0 and does not.
bool colourful(Argb c) {
  return c.a > 200 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80;
}

// Pixels of a world rectangle of the screenshot (bottom-left origin) that differ from a reference colour.
int pixelsDiffering(const render::Bitmap& shot, const Rect& world, uint32_t reference) {
  int count = 0;
  const int height = shot.height();
  for (int y = static_cast<int>(world.y); y < static_cast<int>(world.y + world.height); ++y) {
    for (int x = static_cast<int>(world.x); x < static_cast<int>(world.x + world.width); ++x) {
      // World y 0 is the bottom row, height - 1. Alpha is left out, and the channel differences
      // are summed: 20 in each makes 60, which still counts as the same colour, so slight shading
      // is ignored.
      const Argb p = split(shot.pixel(x, height - 1 - y)), q = split(reference);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++count;
    }
  }
  return count;
}

class GalleryTest : public UiTest {};

TEST_F(GalleryTest, EveryWidgetKindDrawsWithEveryScriptPieceSetAndEmoji) {
  constexpr int kWidth = 720, kHeight = 1280;
  ui_.setScreenSize({kWidth, kHeight});
  Scene& scene = runtime_.createScene("Gallery");
  scenes::WidgetGallery gallery = scenes::WidgetGallery::build(scene);
  render::OffscreenTarget target(kWidth, kHeight);
  ASSERT_TRUE(target.valid());
  ui_.setPainter(&target.painter());
  frame();
  frame();

  const std::filesystem::path artefact =
      std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / "widget-gallery.png";
  std::filesystem::create_directories(artefact.parent_path());
  // Saved before the content checks, so a failure there still leaves a picture to look at.
  ASSERT_TRUE(target.savePng(artefact.string()));
  const render::Bitmap& shot = target.pixels();
  const Rect screen{0, 0, kWidth, kHeight};
  // The background behind the samples, read at the left edge of the page.
  for (const auto& sample : gallery.samples) {
    SCOPED_TRACE(sample.language);
    EXPECT_EQ(sample.text->missingGlyphs(), 0);
    const Rect area = sample.text->rectTransform().worldBounds();
    EXPECT_TRUE(screen.contains(area.min()) && screen.contains(area.max()));
    EXPECT_GT(area.height, 10);
    // Sampled at the height of the text's centre, so each sample is compared with the page colour
    // beside it.
    const uint32_t background = shot.pixel(2, kHeight - 1 - static_cast<int>(area.center().y));
    EXPECT_GT(pixelsDiffering(shot, area, background), 200) << "the text is drawn";
  }
  EXPECT_EQ(gallery.richText->links(), (std::vector<std::string>{"terms", "privacy"}));

  // Asserted first, because the loop uses one index for both lists.
  ASSERT_EQ(gallery.pieces.size(), scenes::sprites::pieceFamilies().size());
  for (size_t set = 0; set < gallery.pieces.size(); ++set) {
    SCOPED_TRACE(scenes::sprites::pieceFamilies()[set]);
    ASSERT_EQ(gallery.pieces[set].size(), 12u);
    // Holds addresses, so two pieces sharing one sprite would leave fewer than twelve entries.
    std::set<const render::Sprite*> distinct;
    for (size_t i = 0; i < 12; ++i) {
      const render::SpritePtr& sprite = gallery.pieces[set][i]->sprite;
      ASSERT_TRUE(sprite) << "piece " << i;
      distinct.insert(sprite.get());
      // Light fill and dark outline (or the reverse) both show in each piece.
      int light = 0, dark = 0;
      for (int y = 0; y < sprite->bitmap->height(); ++y) {
        for (int x = 0; x < sprite->bitmap->width(); ++x) {
          const Argb p = split(sprite->bitmap->pixel(x, y));
          // Skips transparent surroundings and soft edges, whose colour values would blur the
          // count. This reads the sprite's own bitmap, and as only totals matter, y needs no flip.
          if (p.a < 250) continue;
          if (p.r > 220 && p.g > 220 && p.b > 220) ++light;
          if (p.r < 60 && p.g < 60 && p.b < 60) ++dark;
        }
      }
      EXPECT_GT(light, 50) << "piece " << i;
      EXPECT_GT(dark, 50) << "piece " << i;
      const Rect cell = gallery.pieces[set][i]->rectTransform().worldBounds();
      EXPECT_TRUE(screen.contains(cell.center()));
    }
    EXPECT_EQ(distinct.size(), 12u);
  }

  ASSERT_FALSE(gallery.emoji.empty());
  for (Image* emoji : gallery.emoji) {
    ASSERT_TRUE(emoji->sprite);
    const Rect area = emoji->rectTransform().worldBounds();
    int colourPixels = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
        // Reads the screenshot, not the sprite, so an emoji that loaded but was never drawn, or
        // came out grey, fails.
        if (colourful(split(shot.pixel(x, kHeight - 1 - y)))) ++colourPixels;
      }
    }
    EXPECT_GT(colourPixels, 100) << emoji->sprite->name << " draws in colour on screen";
  }
  for (Image* icon : gallery.icons) EXPECT_TRUE(icon->sprite);

  // The interactive widgets answer the pointer where they are drawn.
  int clicks = 0;
  gallery.button->onClick().subscribe([&] { ++clicks; });
  // The tap goes to the centre of the laid-out rectangle, so it counts only if hit testing agrees
  // with the layout. Exactly one click is expected.
  tap(gallery.button->gameObject().getComponent<RectTransform>()->worldBounds().center());
  EXPECT_EQ(clicks, 1);
  // Remembered rather than assumed, so the test holds whichever state the gallery starts the
  // toggle in.
  const bool wasOn = gallery.toggle->isOn();
  tap(gallery.toggle->gameObject().getComponent<RectTransform>()->worldBounds().center());
  EXPECT_NE(gallery.toggle->isOn(), wasOn);
}

}  // namespace
}  // namespace platform::ui
