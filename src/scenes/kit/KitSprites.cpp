/*
 * Turns the kit's sizes and icon kinds into sprites. Most requests become a name looked up in the
 * shared sprite store, while coloured discs and the red dot are drawn here and held in function
 * statics. Shadows combine both ways: their pixels are computed here, but by a maker registered
 * with the store under a name prefix. Sizes are rounded to whole units first, so nearly equal
 * requests share one sprite.
 */
#include "scenes/kit/KitSprites.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/Sprites.h"
#include "scenes/sprites/SpriteNames.h"
#include "scenes/theme/Theme.h"

namespace scenes::kit::sprites {
namespace {

using platform::render::Bitmap;
using platform::render::Sprite;
using platform::render::SpritePtr;
using platform::render::SpriteStore;

// Rounds to the nearest whole number, at least 1: 59.6 gives 60, and 0.2 or a negative value gives
// 1.
std::string units(float value) {
  return std::to_string(std::max(1, static_cast<int>(std::lround(value))));
}

const char* iconName(Icon icon) {
  switch (icon) {
    case Icon::gear:
      return "gear";
    case Icon::arrowLeft:
      return "arrow-left";
    case Icon::coins:
      return "coins";
    case Icon::coin:
      return "coin";
    case Icon::lightbulb:
      return "lightbulb";
    case Icon::rotateLeft:
      return "rotate-left";
    case Icon::trophy:
      return "trophy";
    case Icon::gift:
      return "gift";
    case Icon::lock:
      return "lock";
    case Icon::star:
      return "star";
    case Icon::fire:
      return "fire";
    case Icon::chart:
      return "chart";
    case Icon::globe:
      return "globe";
    case Icon::cart:
      return "cart";
    case Icon::book:
      return "book";
    case Icon::puzzlePiece:
      return "puzzle-piece";
    case Icon::calendar:
      return "calendar";
    case Icon::crown:
      return "crown";
    case Icon::play:
      return "play";
    case Icon::close:
      return "close";
    case Icon::check:
      return "check";
    case Icon::refresh:
      return "refresh";
    case Icon::stepBackward:
      return "step-backward";
    case Icon::stepForward:
      return "step-forward";
    case Icon::pause:
      return "pause";
    case Icon::info:
      return "info";
  }
  // Reached by a value that has no case above, so an icon added to the enum without a name here
  // shows as a star.
  return "star";
}

// Coverage of a rounded square of side `side` (corner radius `radius`) whose edge fades over `blur`
// either side of it; the square is centred in a bitmap `blur` wider on every side.
std::shared_ptr<Bitmap> softRoundedSquare(int radius, int blur) {
  // The two extra pixels leave a straight strip between the corners for slicing to stretch. Radius
  // 60 and blur 12 give a side of 122 and a bitmap of 146.
  const int side = 2 * radius + 2;
  const int size = side + 2 * blur;
  auto bitmap = Bitmap::create(size, size);
  if (!bitmap) return nullptr;
  SDL_Surface* surface = bitmap->surface();
  const float centre = static_cast<float>(size) / 2;
  // Half the length of the straight strip, which always comes to 1; beyond it the distance is
  // measured from a corner's centre.
  const float inner = static_cast<float>(side) / 2 - static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    // Rows are stepped in bytes by the surface's pitch, which may be larger than the width times
    // four.
    auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size; ++x) {
      // The half samples the pixel's middle, which keeps the shape symmetrical; inside the strip
      // the distance is clamped to 0.
      const float dx = std::max(std::abs(static_cast<float>(x) + 0.5f - centre) - inner, 0.0f);
      const float dy = std::max(std::abs(static_cast<float>(y) + 0.5f - centre) - inner, 0.0f);
      // Signed distance to the outline: negative inside, 0 on it, positive outside.
      const float d = std::sqrt(dx * dx + dy * dy) - static_cast<float>(radius);
      // Runs from 1 at `blur` inside the outline to 0 at `blur` outside, with 0.5 on it. The
      // maximum keeps a blur of 0 from dividing by zero.
      const float t = std::clamp(0.5f - d / (2.0f * static_cast<float>(std::max(blur, 1))), 0.0f, 1.0f);
      // The smoothstep curve flattens both ends of the fade so that no band shows where it starts
      // or stops; on the outline 127.5 rounds to 128.
      const auto alpha = static_cast<uint32_t>(std::lround(255 * t * t * (3 - 2 * t)));
      // The colour bytes stay zero, which is black, and coverage goes into the top byte.
      line[x] = alpha << 24;
    }
  }
  return bitmap;
}

}  // namespace

SpritePtr piece(std::string_view themeId, char letter) {
  return SpriteStore::shared().get(scenes::sprites::names::piece(themeId, letter));
}

SpritePtr panel(float radius) {
  return SpriteStore::shared().get("panel/" + units(radius));
}

SpritePtr circle(float diameter) {
  return SpriteStore::shared().get("circle/" + units(diameter));
}

SpritePtr circle(float diameter, platform::ui::Color colour) {
  // Kept here by size and colour: a colour does not round-trip through a sprite name.
  static std::map<std::tuple<int, float, float, float, float>, SpritePtr> made;
  const int pixels = std::clamp(static_cast<int>(std::lround(diameter)), 1, 2048);
  // A reference into the map, so the assignment below stores the new disc. Opacity is part of the
  // key, and an entry that is still null is drawn again on the next request.
  SpritePtr& kept = made[{pixels, colour.r, colour.g, colour.b, colour.a}];
  if (!kept) kept = Sprite::of("kit/disc", platform::render::drawn::circle(pixels, colour));
  return kept;
}

SpritePtr icon(Icon icon) {
  return SpriteStore::shared().get(std::string("icon/") + iconName(icon));
}

SpritePtr redDot() {
  static const SpritePtr dot = Sprite::of(
      "kit/red-dot", platform::render::drawn::circle(static_cast<int>(2 * theme::kRedDotSize), theme::kDanger,
                                                     2 * theme::kRedDotRing, {1, 1, 1, 1}));
  return dot;
}

SpritePtr shadow(float radius, float blur) {
  // Made by a maker of the store, so that each size is drawn once and kept with the other sprites.
  static const bool registered = [] {
    // Runs on the first call, before the lookup below, because the store needs the maker to
    // resolve a shadow's name.
    SpriteStore::shared().registerMaker("kit/shadow/", [](const std::string& rest) {
      // For "60/12" the number parsing stops at the slash and gives 60, and the text after the
      // slash gives 12. Text without a number parses as 0 and is raised to 1, a missing slash
      // means a blur of 1, and 256 caps both.
      const int r = std::clamp(std::atoi(rest.c_str()), 1, 256);
      const size_t slash = rest.find('/');
      const int b = std::clamp(slash == std::string::npos ? 1 : std::atoi(rest.c_str() + slash + 1), 1, 256);
      auto made = Sprite::of("", softRoundedSquare(r, b));
      // The borders cover the corner and its fade, so neither is stretched: 72 on each side of a
      // bitmap of 146 leaves the 2 middle pixels to grow.
      if (made)
        made->borderLeft = made->borderRight = made->borderTop = made->borderBottom =
            static_cast<float>(r + b);
      return made;
    });
    return true;
  }();
  (void)registered;
  return SpriteStore::shared().get("kit/shadow/" + units(radius) + "/" + units(blur));
}

}  // namespace scenes::kit::sprites
