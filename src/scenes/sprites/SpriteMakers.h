#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

// The game's sprite makers: pieces, boards, backgrounds, overlays and flags (names in SpriteNames.h).
namespace scenes::sprites {

// Registers every maker of the game with the shared sprite store. A picture the build made once
// (PrebuiltPictures.h) is loaded from the resources; any other is drawn. Calling it again changes nothing.
void registerSpriteMakers();

// Draws the picture of a name of the game's makers, never loading a made one; nullptr for a name they
// do not make.
std::shared_ptr<platform::render::Sprite> drawPicture(const std::string& name);

// Every name whose picture never changes: the boards and their thumbnails, every piece of every set, the
// overlays and the backgrounds. The build makes these once (a board's squares are regions of its board).
std::vector<std::string> fixedPictureNames();

}  // namespace scenes::sprites
