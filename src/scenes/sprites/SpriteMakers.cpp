#include "scenes/sprites/SpriteMakers.h"

#include "platform/render/Sprites.h"
#include "scenes/sprites/BoardSprites.h"
#include "scenes/sprites/FlagSprites.h"
#include "scenes/sprites/OverlaySprites.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"

namespace scenes::sprites {

void registerSpriteMakers() {
  auto& store = platform::render::SpriteStore::shared();
  store.registerMaker(std::string(names::kPiecePrefix), makePiece);
  store.registerMaker(std::string(names::kBoardPrefix), makeBoard);
  store.registerMaker(std::string(names::kBoardThumbPrefix), makeBoardThumb);
  store.registerMaker(std::string(names::kBackgroundPrefix), makeBackground);
  store.registerMaker(std::string(names::kOverlayPrefix), makeOverlay);
  store.registerMaker(std::string(names::kFlagPrefix), makeFlag);
}

}  // namespace scenes::sprites
