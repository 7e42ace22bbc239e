#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"

// The chess pieces as sprites of the shared sprite store.
namespace scenes::sprites {

// The font families that give the piece sets: those with the solid chess glyphs.
const std::vector<std::string>& pieceFamilies();

// Registers the maker of "piece/<font family>/<FEN letter>": the solid glyph of that piece in that font,
// white pieces filled light with a dark outline, black ones the reverse (the theme's piece colours).
// Other letters, and fonts without the glyph, give no sprite. Calling it again changes nothing.
void registerPieceMaker();

// The sprite of one piece (a FEN letter) in one piece font, through the maker above.
platform::render::SpritePtr piece(const std::string& family, char letter);

}  // namespace scenes::sprites
