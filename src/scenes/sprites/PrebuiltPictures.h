#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

// The pictures that never change (fixedPictureNames) are drawn once, when the program is built
// (tools/picturegen), into the resources: "pictures/<name>.png" for each, and "pictures/index" naming
// them, one line each: the name, a tab, and the slice borders (left, bottom, right, top) in pixels. So a
// start loads what its screens show instead of drawing it; a picture the index does not list is drawn.
namespace scenes::sprites::prebuilt {

inline constexpr std::string_view kFolder = "pictures";

// Draws every fixed picture into the folder with its index; false, with the reason, when one cannot be
// written. A picture no maker can make here (a font without the glyph) is left out of the index.
bool writeAll(const std::filesystem::path& folder, std::string& why);

// The made picture of a name; nullptr when the index does not list it or its file cannot be read (logged
// once, and then it is drawn).
std::shared_ptr<platform::render::Sprite> load(const std::string& name);

}  // namespace scenes::sprites::prebuilt
