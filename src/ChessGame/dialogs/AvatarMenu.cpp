/*
 * Fills in the name and picture from the stored preferences whenever the component is enabled.
 */
#include "ChessGame/dialogs/AvatarMenu.h"

#include "QmPlayerPrefs.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/sprites/PieceSprites.h"
#include "scenes/sprites/SpriteNames.h"

void AvatarMenu::onEnabled() {
  if (pseudo != nullptr) pseudo->setText(QmPlayerPrefs::getUserPseudo());
  const std::string id = QmPlayerPrefs::getSelectedAvatarItemId();
  // An empty id leaves the current sprite in place and keeps front() off an empty string; only the
  // id's first character picks the piece.
  if (avatar != nullptr && !id.empty())
    avatar->sprite = platform::render::SpriteStore::shared().get(
        scenes::sprites::names::piece(scenes::sprites::kDefaultPieces, id.front()));
}
