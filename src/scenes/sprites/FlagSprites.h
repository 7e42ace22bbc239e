#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Sprite.h"

// The flag pictures of the regions, named by their flag names ("flag-brazil"): the flag name leads to
// its region code through the shipped list "flag-country", and the code to the colour emoji flag (its
// two regional-indicator letters) of the emoji font.
namespace scenes::sprites {

// Flag name -> lower-case region code, from the text of "flag-country" ("<flag name> <code>" per line).
std::unordered_map<std::string, std::string> regionsByFlag(std::string_view flagCountryText);

// The emoji text of a region's flag: "br" gives U+1F1E7 U+1F1F7; none for a code of other than two
// ASCII letters.
std::optional<std::string> flagEmoji(std::string_view regionCode);

// The picture of "flag-" + `rest`, or nullptr for a name the list does not hold.
std::shared_ptr<platform::render::Sprite> makeFlag(const std::string& rest);

}  // namespace scenes::sprites
