#pragma once

#include <string>
#include <vector>

// The chess pieces as sprites of the shared sprite store.
namespace scenes::sprites {

// The font families that give the piece sets: those with the solid chess glyphs.
const std::vector<std::string>& pieceFamilies();

// Registers the maker of "piece/<font family>/<FEN letter>": the solid glyph of that piece in that font,
// white pieces filled light with a dark outline, black ones the reverse (the theme's piece colours).
// Other letters, and fonts without the glyph, give no sprite. Calling it again changes nothing.
void registerPieceMaker();

}  // namespace scenes::sprites
