#pragma once

#include <array>

#include "platform/core/Geometry.h"

// The game's look in one place: every screen and every sprite maker of the game takes its colours, sizes
// and spacing from here.
namespace theme {

using platform::ui::Color;
using platform::ui::Vec2;

// Canvas: portrait, laid out at this resolution and scaled to the window, matching width and height
// halfway; the default window and the widest content column.
inline constexpr Vec2 kReferenceResolution{1080, 1920};
inline constexpr float kMatchWidthOrHeight = 0.5f;
inline constexpr Vec2 kDefaultWindowSize{540, 960};
inline constexpr float kMaximumContentWidth = 1080;

// Spacing steps and corner radii (canvas units).
inline constexpr float kSpacing1 = 8, kSpacing2 = 16, kSpacing3 = 24, kSpacing4 = 32, kSpacing6 = 48;
inline constexpr float kCardRadius = 24, kButtonRadius = 16;

// Colours.
inline constexpr Color kBackgroundTop = Color::rgb(0x1B2233);
inline constexpr Color kBackgroundBottom = Color::rgb(0x0F141F);
inline constexpr Color kSurface = Color::rgb(0x252D40);
inline constexpr Color kSurfaceRaised = Color::rgb(0x2F3950);
inline constexpr Color kText = Color::rgb(0xF4F6FA);
inline constexpr Color kTextMuted = Color::rgb(0x9AA3B8);
inline constexpr Color kPrimary = Color::rgb(0x3CC98A);
inline constexpr Color kSecondary = Color::rgb(0x4C8DF6);
inline constexpr Color kGold = Color::rgb(0xF5C542);
inline constexpr Color kDanger = Color::rgb(0xF05A5A);
inline constexpr Color kOverlay{0, 0, 0, 0.7f};

// The six background gradients (top, bottom), the default first.
struct Gradient {
  Color top;
  Color bottom;
};
inline constexpr std::array<Gradient, 6> kBackgroundGradients{{
    {kBackgroundTop, kBackgroundBottom},
    {Color::rgb(0x123B3A), Color::rgb(0x0B1F24)},  // teal
    {Color::rgb(0x2A1F45), Color::rgb(0x140F24)},  // violet
    {Color::rgb(0x3A2418), Color::rgb(0x1C110B)},  // warm
    {Color::rgb(0x2B3138), Color::rgb(0x14181C)},  // slate
    {Color::rgb(0x1E3324), Color::rgb(0x0E1A12)},  // forest
}};

// Type sizes at the reference resolution.
inline constexpr float kTitleSize = 96, kHeadingSize = 64, kButtonTextSize = 48, kBodyLargeSize = 48,
                       kBodySize = 40, kCaptionSize = 32;

// Components.
inline constexpr float kMainButtonHeight = 120;
inline constexpr float kPressedScale = 0.96f;
inline constexpr float kDisabledOpacity = 0.4f;
inline constexpr float kCardPadding = 32;
inline constexpr float kRedDotSize = 28, kRedDotRing = 4;

// Pieces: fill and outline of the two colours.
inline constexpr Color kWhitePieceFill = Color::rgb(0xF8F8F4);
inline constexpr Color kWhitePieceOutline = Color::rgb(0x262421);
inline constexpr Color kBlackPieceFill = Color::rgb(0x262421);
inline constexpr Color kBlackPieceOutline = Color::rgb(0xF8F8F4);
// The strips of captured pieces: light, so that small pieces of both colours read on them, with dark text.
inline constexpr Color kCapturedStrip = Color::rgb(0xC9CFDB);
inline constexpr Color kCapturedStripText = Color::rgb(0x1B2233);

}  // namespace theme
