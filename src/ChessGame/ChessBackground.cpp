/*
 * Reads the background index from the player's settings at start and shows the matching sprite as
 * an override on the image.
 */
#include "ChessGame/ChessBackground.h"

#include "QmPlayerPrefs.h"
#include "platform/ui/Image.h"

void ChessBackground::onStarted() {
  bgIndex = QmPlayerPrefs::getBackgroundColorIndex();
  loadSprite();
}

void ChessBackground::loadSprite() {
  auto* image = gameObject().getComponent<platform::ui::Image>();
  if (image == nullptr || bgIndex < 0 || bgIndex >= static_cast<int>(sprites.size())) return;
  image->overrideSprite = sprites[static_cast<size_t>(bgIndex)];
}
