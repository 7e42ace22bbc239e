#include "ChessGame/ChessPieceButton.h"

#include "ChessGame/ChessPieceObject.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "platform/scene/Clone.h"

ChessPieceButton::ChessPieceButton(const ChessPieceButton& other)
    : Clonable(other),
      _bgHollow(other._bgHollow),
      _bgFull(other._bgFull),
      _button(other._button),
      _isSelected(other._isSelected) {}

void ChessPieceButton::remapAfterClone(const platform::CloneMap& map) {
  _bgHollow = map.map(_bgHollow);
  _bgFull = map.map(_bgFull);
  _button = map.map(_button);
}

void ChessPieceButton::onStarted() {
  setSelected(_isSelected, false, false);
  if (_button != nullptr) _click = _button->onClick().subscribeScoped([this] { onButtonClicked(); });
}

void ChessPieceButton::onButtonClicked() {
  AudioManager::playSound(*this, AudioManager::Sound::click);
  setSelected(true, true, true);
}

void ChessPieceButton::setSelected(bool selected, bool notify, bool) {
  const bool previous = _isSelected;
  _isSelected = selected;
  if (_bgHollow != nullptr) _bgHollow->setEnabled(!selected);
  if (_bgFull != nullptr) _bgFull->setEnabled(selected);
  if (!selected || previous || !notify) return;
  if (platform::GameObject* parent = gameObject().parent()) {
    for (platform::GameObject* sibling : parent->children()) {
      auto* other = sibling->getComponent<ChessPieceButton>();
      if (other != nullptr && other != this) other->setSelected(false, false, true);
    }
  }
  if (onSelect) onSelect();
}

ChessPieceObject* ChessPieceButton::pieceWidget() const {
  return Utils::findComponentRecursively<ChessPieceObject>(&gameObject());
}

void ChessPieceButton::setPiece(tarnlock::Piece piece) {
  if (ChessPieceObject* widget = pieceWidget()) widget->setPiece(piece, true, false);
}

tarnlock::Piece ChessPieceButton::getPiece() const {
  ChessPieceObject* widget = pieceWidget();
  return widget != nullptr ? widget->getPiece() : tarnlock::Piece::empty();
}
