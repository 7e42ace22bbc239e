#include "scenes/sprites/BoardSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Sprites.h"
#include "scenes/sprites/Canvas.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {
namespace {

using platform::render::Sprite;

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Color scaled(Color c, float factor) {
  return {std::clamp(c.r * factor, 0.f, 1.f), std::clamp(c.g * factor, 0.f, 1.f),
          std::clamp(c.b * factor, 0.f, 1.f), c.a};
}

// u, v: the point inside its square, 0..1; seed: the square's own.
Color wood(Color base, float u, float v, bool alongRows, uint32_t seed) {
  const float along = alongRows ? u : v, across = alongRows ? v : u;
  // Growth rings cut lengthwise: long streaks across the grain that drift slowly along it, with fine
  // fibres and a faint figure.
  const float warp = 0.9f * fbm(along * 0.45f, across * 1.6f, 3, seed);
  const float ring = 0.5f + 0.5f * std::sin((across * 9.0f + warp * 2.2f) * 2 * std::numbers::pi_v<float>);
  const float late = std::pow(ring, 6.0f);  // the dark late wood of each ring is thin
  const float fibre = fbm(along * 1.2f, across * 70.0f, 2, seed + 17);
  const float figure = fbm(along * 2.0f, across * 4.0f, 3, seed + 29);
  const float dark = 0.45f * late + 0.4f * fibre + 0.25f * figure;
  Color c = scaled(base, 1.14f - 0.36f * dark);
  // A thin darker seam where two squares of wood meet.
  const float edge = std::min({u, v, 1 - u, 1 - v});
  return scaled(c, 1 - 0.18f * (1 - smoothstep(0.0f, 0.012f, edge)));
}

Color marble(Color base, bool darkSquare, float u, float v, uint32_t seed) {
  const float ox = static_cast<float>(seed % 97) * 0.37f, oy = static_cast<float>(seed % 89) * 0.53f;
  const float x = u + ox, y = v + oy;
  const float cloud = fbm(x * 2.2f, y * 2.2f, 4, seed);
  Color c = scaled(base, 1.0f + 0.1f * cloud);  // a little lighter, as the veins darken it
  // Veins: where a turbulent stripe pattern crosses zero; a bold one with a soft halo and a fine one.
  const float turbulence = fbm(x * 2.0f, y * 2.0f, 4, seed + 5);
  const float bold = std::fabs(std::sin((x * 1.4f + y * 0.8f) * 2.2f + turbulence * 4.5f));
  const float fine = std::fabs(std::sin((x * 0.6f - y * 1.5f) * 3.1f + turbulence * 7.0f));
  const float vein = 0.4f * (1 - smoothstep(0.0f, 0.08f, bold)) + 0.25f * (1 - smoothstep(0.0f, 0.5f, bold)) +
                     0.22f * (1 - smoothstep(0.0f, 0.05f, fine));
  const Color veinColour = darkSquare ? mix(base, Color{1, 1, 1, 1}, 0.6f) : scaled(base, 0.58f);
  return mix(c, veinColour, std::clamp(vein, 0.0f, 1.0f));
}

uint32_t squareSeed(int file, int row, bool dark) {
  return static_cast<uint32_t>(file * 131 + row * 977 + (dark ? 7919 : 0) + 12345);
}

std::shared_ptr<platform::render::Bitmap> drawBoard(const BoardSkin& skin, int squarePixels) {
  const int size = squarePixels * 8;
  Canvas canvas(size, size);
  const float step = 1.0f / static_cast<float>(squarePixels);
  for (int y = 0; y < size; ++y) {
    const int row = y / squarePixels;
    const float v = (static_cast<float>(y % squarePixels) + 0.5f) * step;
    for (int x = 0; x < size; ++x) {
      const int file = x / squarePixels;
      const bool dark = (file + row) % 2 == 1;
      const Color base = dark ? skin.dark : skin.light;
      const float u = (static_cast<float>(x % squarePixels) + 0.5f) * step;
      Color c = base;
      if (skin.grain == Grain::Wood) c = wood(base, u, v, !dark, squareSeed(file, row, dark));
      if (skin.grain == Grain::Marble) c = marble(base, dark, u, v, squareSeed(file, row, dark));
      canvas.blend(x, y, c, 1);
    }
  }
  return canvas.toBitmap();
}

}  // namespace

const BoardSkin* findBoardSkin(std::string_view id) {
  for (const BoardSkin& skin : kBoardSkins)
    if (skin.id == id) return &skin;
  return nullptr;
}

std::optional<theme::Gradient> backgroundGradient(int index) {
  if (index < 0 || index >= kBackgroundCount) return std::nullopt;
  // The theme lists the default first; the index that selects it by default is the last.
  if (index == kDefaultBackgroundIndex) return theme::kBackgroundGradients[0];
  return theme::kBackgroundGradients[static_cast<size_t>(index < kDefaultBackgroundIndex ? index + 1
                                                                                         : index)];
}

std::shared_ptr<Sprite> makeBoard(const std::string& rest) {
  const size_t slash = rest.find('/');
  const BoardSkin* skin = findBoardSkin(std::string_view(rest).substr(0, slash));
  if (!skin) return nullptr;
  if (slash == std::string::npos) return Sprite::of("", drawBoard(*skin, kBoardSquarePixels));
  const std::string_view square = std::string_view(rest).substr(slash + 1);
  if (square != "light" && square != "dark") return nullptr;
  // A square is a region of the whole board: a8 is light, b8 dark.
  const platform::render::SpritePtr whole =
      platform::render::SpriteStore::shared().get(names::board(skin->id));
  if (!whole) return nullptr;
  auto sprite = std::make_shared<Sprite>(*whole);
  const float side = static_cast<float>(kBoardSquarePixels);
  sprite->region = {square == "dark" ? side : 0, 0, side, side};
  return sprite;
}

std::shared_ptr<Sprite> makeBoardThumb(const std::string& rest) {
  const BoardSkin* skin = findBoardSkin(rest);
  return skin ? Sprite::of("", drawBoard(*skin, kThumbSquarePixels)) : nullptr;
}

std::shared_ptr<Sprite> makeBackground(const std::string& rest) {
  if (rest.size() != 1 || !std::isdigit(static_cast<unsigned char>(rest[0]))) return nullptr;
  const std::optional<theme::Gradient> gradient = backgroundGradient(rest[0] - '0');
  if (!gradient) return nullptr;
  // Stretched over the screen: a narrow column is enough for a vertical gradient.
  return Sprite::of("", platform::render::drawn::verticalGradient(4, 512, gradient->top, gradient->bottom));
}

}  // namespace scenes::sprites
