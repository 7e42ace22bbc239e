#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"
#include "scenes/theme/Theme.h"

// The board skins and the screen backgrounds.
namespace scenes::sprites {

using platform::ui::Color;

enum class Grain {
  None,    // plain squares
  Wood,    // wood grain, along the rows on light squares and along the files on dark ones
  Marble,  // clouded stone with veins, each square its own tile
};

struct BoardSkin {
  std::string_view id;  // the shop item id; every id but "default" ends with "_" and the skin's index
  Color light, dark;
  Grain grain;
};

// The fifteen skins by index, the default (green) last.
inline constexpr std::array<BoardSkin, 15> kBoardSkins{{
    {"board_brown_0", Color::rgb(0xF0D9B5), Color::rgb(0xB58863), Grain::None},
    {"board_blue_1", Color::rgb(0xDEE3E6), Color::rgb(0x8CA2AD), Grain::None},
    {"board_grey_2", Color::rgb(0xDCDCDA), Color::rgb(0x8F8F8C), Grain::None},
    {"board_coral_3", Color::rgb(0xFBE4D8), Color::rgb(0xE2826A), Grain::None},
    {"board_purple_4", Color::rgb(0xE9E1F2), Color::rgb(0x8F72B6), Grain::None},
    {"board_ice_5", Color::rgb(0xEAF4FB), Color::rgb(0x9DBFD6), Grain::None},
    {"board_walnut_6", Color::rgb(0xDDBE8F), Color::rgb(0x7B4F2E), Grain::Wood},
    {"board_marble_7", Color::rgb(0xECEAE4), Color::rgb(0x8C97A0), Grain::Marble},
    {"board_sand_8", Color::rgb(0xF4E6C4), Color::rgb(0xCFAF78), Grain::None},
    {"board_olive_9", Color::rgb(0xE6E9C9), Color::rgb(0x8A9A4C), Grain::None},
    {"board_night_10", Color::rgb(0x9FAEC8), Color::rgb(0x4A5876), Grain::None},
    {"board_rose_11", Color::rgb(0xF7E2E7), Color::rgb(0xCF8A9C), Grain::None},
    {"board_mint_12", Color::rgb(0xE4F3EA), Color::rgb(0x7DBD9C), Grain::None},
    {"board_tournament_13", Color::rgb(0xF2E8CF), Color::rgb(0x4F7052), Grain::None},
    {"default", Color::rgb(0xEEEED2), Color::rgb(0x769656), Grain::None},
}};

// nullptr for an id no skin has.
const BoardSkin* findBoardSkin(std::string_view id);

// Pixels of one square on the board picture and on the thumbnail.
inline constexpr int kBoardSquarePixels = 128, kThumbSquarePixels = 24;

// The background pictures by background index: the index's default (5) shows the game's default
// gradient, the others the remaining gradients in the theme's order.
inline constexpr int kBackgroundCount = static_cast<int>(theme::kBackgroundGradients.size());
inline constexpr int kDefaultBackgroundIndex = 5;
std::optional<theme::Gradient> backgroundGradient(int index);

// Makers of the rest of "board/<skin id>[/light|/dark]", "board-thumb/<skin id>" and
// "background/<index>"; nullptr for unknown ids, indices and square names.
std::shared_ptr<platform::render::Sprite> makeBoard(const std::string& rest);
std::shared_ptr<platform::render::Sprite> makeBoardThumb(const std::string& rest);
std::shared_ptr<platform::render::Sprite> makeBackground(const std::string& rest);

}  // namespace scenes::sprites
