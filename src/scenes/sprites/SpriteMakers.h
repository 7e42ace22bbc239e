#pragma once

// The game's sprite makers: pieces, boards, backgrounds, overlays and flags (names in SpriteNames.h).
namespace scenes::sprites {

// Registers every maker of the game with the shared sprite store. Calling it again changes nothing.
void registerSpriteMakers();

}  // namespace scenes::sprites
