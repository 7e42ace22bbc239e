/*
 * Draws the piece themes, board skins, backgrounds and overlays into one picture and saves it as a
 * PNG for a person to look at. The test computes the sheet's height first, then fills it from the
 * top down, moving y past each block it has drawn. Sheet takes top-left coordinates and turns them
 * into the painter's bottom-up ones. No pixel is compared: the test fails when a sprite is
 * missing, the target is invalid or the file can't be saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Sprites.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteMakers.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {
namespace {

using names::Overlay;
using platform::render::SpritePtr;
using platform::render::SpriteStore;

constexpr int kSquare = 64, kMargin = 16;
constexpr int kStrip = kSquare * 8;  // four ranks of a board, eight squares wide
// Two strips side by side with a margin around them: 16 + 2 * (512 + 16) = 1072 pixels.
constexpr int kWidth = kMargin + 2 * (kStrip + kMargin);

// Draws sprites into a picture with top-left coordinates.
class Sheet {
 public:
  Sheet(int width, int height) : target_(width, height), height_(height) {
    target_.painter().clear(theme::kBackgroundBottom);
  }
  bool valid() const { return target_.valid(); }
  void place(const SpritePtr& sprite, float x, float y, float w, float h) {
    // A fatal assertion leaves just this function, so a missing sprite is reported and the rest of
    // the sheet is still drawn.
    ASSERT_TRUE(sprite);
    // The painter counts y from the bottom: on a sheet 1000 high, a box at y 16 with height 64 has
    // its lower edge at 920.
    const float bottom = static_cast<float>(height_) - y - h;
    target_.painter().drawBitmap(*sprite->bitmap, sprite->region,
                                 {{{x, bottom}, {x, bottom + h}, {x + w, bottom + h}, {x + w, bottom}}},
                                 {1, 1, 1, 1});
  }
  // Fitted into a box, centred, aspect kept, at scale of the box.
  void fit(const SpritePtr& sprite, float x, float y, float box, float share) {
    ASSERT_TRUE(sprite);
    // The longer side gets the share of the box. A 128 x 256 sprite in a box of 64 at 0.8 is
    // scaled by 51.2 / 256 = 0.2 to 25.6 x 51.2, then centred.
    const float scale = box * share / std::max(sprite->width(), sprite->height());
    const float w = sprite->width() * scale, h = sprite->height() * scale;
    place(sprite, x + (box - w) / 2, y + (box - h) / 2, w, h);
  }
  bool save(const std::filesystem::path& path) const { return target_.savePng(path.string()); }

 private:
  platform::render::OffscreenTarget target_;
  int height_;
};

SpritePtr get(const std::string& name) {
  return SpriteStore::shared().get(name);
}

// Ranks 8, 7, 2 and 1 of the start position, a few squares marked, on a skin.
void drawStrip(Sheet& sheet, const PieceTheme& theme, std::string_view skin, float x, float y) {
  // The four ranks are the top half of the board picture: their colours alternate the same way.
  auto board = std::make_shared<platform::render::Sprite>(*get(names::board(skin)));
  // The cut is made on a copy, so the sprite handed out by the store keeps its whole region for
  // later users.
  board->region.height /= 2;
  sheet.place(board, x, y, kStrip, kStrip / 2.0f);
  // Upper case is White, lower case Black, and the character is passed on as the piece's name.
  const std::string ranks[4] = {"rnbqkbnr", "pppppppp", "PPPPPPPP", "RNBQKBNR"};
  for (int row = 0; row < 4; ++row) {
    for (int file = 0; file < 8; ++file) {
      const float cx = x + file * kSquare, cy = y + row * kSquare;
      // The marks under e2 and the king on e1 are drawn before the piece so that it covers them;
      // the move dot on d7 comes after it and lies on top.
      if (row == 2 && file == 4)
        sheet.place(get(names::overlay(Overlay::LastMove)), cx, cy, kSquare, kSquare);
      if (row == 3 && file == 4) sheet.place(get(names::overlay(Overlay::Check)), cx, cy, kSquare, kSquare);
      // As a piece widget shows it: 0.8 of the cell, times the theme's scale.
      sheet.fit(get(names::piece(theme.id, ranks[row][file])), cx, cy, kSquare, 0.8f * theme.scaleFactor);
      if (row == 1 && file == 3) sheet.place(get(names::overlay(Overlay::MoveDot)), cx, cy, kSquare, kSquare);
    }
  }
}

TEST(ContactSheetTest, EveryThemeOnTwoSkinsEverySkinAndTheOverlays) {
  // Has to come before the first get(), which finds its pictures through the registered makers.
  registerSpriteMakers();
  const int themeRows = static_cast<int>(pieceThemes().size());
  // Eight thumbnails and their margins fill the width: 1056 / 8 - 16 = 116 pixels.
  const int thumb = (kWidth - kMargin) / 8 - kMargin;
  // Adds up the blocks in drawing order: 272 for a theme row, 264 for two thumbnail rows and 384
  // for three overlay rows. Two themes give 16 + 544 + 264 + 384 = 1208. A block added below must
  // be added here too.
  const int height =
      kMargin + themeRows * (kStrip / 2 + kMargin) + 2 * (thumb + kMargin) + 3 * (112 + kMargin);
  Sheet sheet(kWidth, height);
  ASSERT_TRUE(sheet.valid());
  float y = kMargin;
  for (const PieceTheme& theme : pieceThemes()) {
    drawStrip(sheet, theme, "default", kMargin, y);
    drawStrip(sheet, theme, theme.id == "default3D" ? "board_walnut_6" : "board_marble_7",
              kMargin * 2 + kStrip, y);
    y += kStrip / 2 + kMargin;
  }
  for (size_t i = 0; i < kBoardSkins.size(); ++i) {
    // Eight to a row: skin 9 goes to column 1 of the second row, at x 16 + 132 = 148.
    const float x = static_cast<float>(kMargin + (i % 8) * (thumb + kMargin));
    sheet.place(get(names::boardThumb(kBoardSkins[i].id)), x, y + (i / 8) * (thumb + kMargin), thumb, thumb);
  }
  for (int i = 0; i < kBackgroundCount; ++i) {
    // The backgrounds share the last cell of the second thumbnail row as narrow stripes. A
    // sixteenth skin would land in the same cell.
    const float x = static_cast<float>(kMargin + (7 * (thumb + kMargin))), w = thumb / 6.0f;
    sheet.place(get(names::background(i)), x + i * w, y + thumb + kMargin, w - 2, thumb);
  }
  y += 2 * (thumb + kMargin);
  // The overlays on both square colours, two cells each.
  const float cell = 112;
  int slot = 0;
  for (Overlay overlay :
       {Overlay::MoveDot,       Overlay::CastleDot,  Overlay::PreviewDot,      Overlay::CaptureRing,
        Overlay::LastMove,      Overlay::Selected,   Overlay::DragAllowed,     Overlay::DragPreview,
        Overlay::DragForbidden, Overlay::DragCircle, Overlay::DragCircleBlack, Overlay::DragCircleGreen,
        Overlay::Check,         Overlay::CheckMate,  Overlay::Cross,           Overlay::Arrow,
        Overlay::KnightArrow,   Overlay::ArrowHead,  Overlay::ArrowTail,       Overlay::HandUp,
        Overlay::HandDown,      Overlay::Star,       Overlay::ButtonHollow,    Overlay::ButtonFull}) {
    const float x = static_cast<float>(kMargin + (slot % 8) * (cell + kMargin));
    const float top = y + static_cast<float>(slot / 8) * (cell + kMargin);
    // Even slots get a light square and odd ones a dark square.
    sheet.place(get(names::boardSquare("default", slot % 2 == 1)), x, top, cell, cell);
    const SpritePtr sprite = get(names::overlay(overlay));
    // These overlays are made to cover a whole square, so they fill the cell; the others keep
    // their aspect and a small border.
    if (overlay == Overlay::LastMove || overlay == Overlay::Selected || overlay == Overlay::DragAllowed ||
        overlay == Overlay::DragPreview || overlay == Overlay::DragForbidden || overlay == Overlay::Check ||
        overlay == Overlay::CheckMate || overlay == Overlay::MoveDot || overlay == Overlay::CastleDot ||
        overlay == Overlay::PreviewDot || overlay == Overlay::CaptureRing)
      sheet.place(sprite, x, top, cell, cell);
    else
      sheet.fit(sprite, x, top, cell, 0.9f);
    ++slot;
  }
  const std::filesystem::path path =
      std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / "board-pictures.png";
  // Does nothing when the folder is already there, and throws if it can't be made.
  std::filesystem::create_directories(path.parent_path());
  EXPECT_TRUE(sheet.save(path));
}

}  // namespace
}  // namespace scenes::sprites
