/*
 * Keeps a dot's visibility as a ratio of 0 or 1 and turns it into the alpha of two images, of
 * which no more than one is visible at a time. The colour and the alternative flag reach the
 * images when setShown runs, so callers set those fields first.
 */
#include "ChessGame/ChessCellHintObject.h"

#include "QmPlayerPrefs.h"
#include "platform/scene/Clone.h"

void ChessCellHintObject::onCreated() {
  _color = {1, 1, 1, 1};
  setShown(true, false);
}

void ChessCellHintObject::remapAfterClone(const platform::CloneMap& map) {
  _bg = map.map(_bg);
  _bg2 = map.map(_bg2);
}

void ChessCellHintObject::setShown(bool show, bool) {
  _ratio = show ? 1.0f : 0.0f;
  setBackground();
}

void ChessCellHintObject::SetSprites(const platform::render::SpritePtr& regularDot,
                                     const platform::render::SpritePtr& castlingDot) {
  // A null picture leaves the sprite the image already has.
  if (_bg != nullptr && regularDot) _bg->sprite = regularDot;
  if (_bg2 != nullptr && castlingDot) _bg2->sprite = castlingDot;
}

void ChessCellHintObject::setBackground() {
  // A hidden dot reads no setting: dots are also hidden while their scene is torn down.
  const float alpha = _ratio > 0 && QmPlayerPrefs::getShowingPieceMove() ? _color.a * _ratio : 0.0f;
  if (_bg != nullptr) _bg->color = {1, 1, 1, _alternative ? 0.0f : alpha};
  if (_bg2 != nullptr) _bg2->color = {1, 1, 1, _alternative ? alpha : 0.0f};
}
