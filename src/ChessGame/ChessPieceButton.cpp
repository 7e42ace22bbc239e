/*
 * Keeps a button's style, selection and cross-fade in step. Starting applies the style, then the
 * selection, then listens for clicks; a click selects this button, deselects its siblings and
 * reports through onSelect. The fixed update picks up a style changed from outside and carries a
 * running fade to the pictures.
 */
#include "ChessGame/ChessPieceButton.h"

#include "ChessGame/ChessPieceObject.h"
#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Quillmarsh/utils/audio/AudioManager.h"
#include "platform/scene/Clone.h"

// onSelect is not copied, so a clone needs its own callback. is2D is copied after set2DPiece may
// have replaced no_force with a definite style, and then the clone keeps that style without asking
// the preference again.
ChessPieceButton::ChessPieceButton(const ChessPieceButton& other)
    : Clonable(other),
      _bgHollow(other._bgHollow),
      _bgFull(other._bgFull),
      _piece2D(other._piece2D),
      _piece2DSelected(other._piece2DSelected),
      _piece(other._piece),
      _pieceSelected(other._pieceSelected),
      is2D(other.is2D),
      _button(other._button),
      _isSelected(other._isSelected) {}

void ChessPieceButton::remapAfterClone(const platform::CloneMap& map) {
  _bgHollow = map.map(_bgHollow);
  _bgFull = map.map(_bgFull);
  _piece2D = map.map(_piece2D);
  _piece2DSelected = map.map(_piece2DSelected);
  _piece = map.map(_piece);
  _pieceSelected = map.map(_pieceSelected);
  _button = map.map(_button);
}

void ChessPieceButton::onStarted() {
  applyStyle();
  // Comes after applyStyle because the fade colours just the enabled pictures. Without notify, a
  // button that starts selected does not call onSelect.
  setSelected(_isSelected, false, false);
  if (_button != nullptr) _click = _button->onClick().subscribeScoped([this] { onButtonClicked(); });
}

void ChessPieceButton::applyStyle() {
  switch (is2D) {
    case Force2DPiece::force_2D:
      set2DPiece(true);
      break;
    case Force2DPiece::force_3D:
      set2DPiece(false);
      break;
    case Force2DPiece::no_force:
      set2DPiece(QmPlayerPrefs::is2DPieces());
      break;
  }
}

void ChessPieceButton::set2DPiece(bool piece2D) {
  // Both fields get the resolved style, so onFixedUpdate sees no difference. Writing no_force to
  // is2D later makes them differ again and reads the preference anew.
  is2D = _is2D = piece2D ? Force2DPiece::force_2D : Force2DPiece::force_3D;
  for (platform::ui::Image* flat : {_piece2D, _piece2DSelected}) {
    if (flat != nullptr) flat->setEnabled(piece2D);
  }
  for (platform::ui::Image* relief : {_piece, _pieceSelected}) {
    if (relief != nullptr) relief->setEnabled(!piece2D);
  }
  // A theme's own style decides a widget's picture, so the piece takes the player's set of this style.
  if (ChessPieceObject* widget = pieceWidget()) {
    widget->is2DPiece = piece2D ? ChessPieceObject::Force2D::force_2d : ChessPieceObject::Force2D::force_3d;
    // The widget prefers its own themeId to the board's theme, so both fields must be in place
    // before TryUpdateTheme resolves the picture.
    widget->themeId = QmPlayerPrefs::getSelectedPiecesItemId(piece2D);
    widget->TryUpdateTheme();
  }
}

void ChessPieceButton::onFixedUpdate() {
  // The style was changed from outside since it was applied.
  if (is2D != _is2D) {
    applyStyle();
    setSelected(_isSelected, false, true);
  }
  if (_rSelected_.isAnimationRunning()) updateSelectedState();
}

// The two versions share one value: at 0.25 the unselected picture has alpha 0.75 and the selected
// one 0.25.
void ChessPieceButton::updateSelectedState() {
  const float v = _rSelected_.getCurrentValue();
  for (platform::ui::Image* unselected : {_piece, _piece2D}) {
    if (unselected != nullptr && unselected->enabled()) unselected->color = {1, 1, 1, 1 - v};
  }
  for (platform::ui::Image* selected : {_pieceSelected, _piece2DSelected}) {
    if (selected != nullptr && selected->enabled()) selected->color = {1, 1, 1, v};
  }
}

void ChessPieceButton::onButtonClicked() {
  AudioManager::playSound(*this, AudioManager::Sound::click);
  setSelected(true, true, true);
}

// The backgrounds switch at once while the pictures may fade. Setting the current state again is
// harmless: it refreshes the looks but does not notify.
void ChessPieceButton::setSelected(bool selected, bool notify, bool animate) {
  const bool previous = _isSelected;
  _isSelected = selected;
  const float target = selected ? 1 : 0;
  if (animate) {
    _rSelected_.animate(target);
  } else {
    _rSelected_.resetValue(target);
    updateSelectedState();
  }
  if (_bgHollow != nullptr) _bgHollow->setEnabled(!selected);
  if (_bgFull != nullptr) _bgFull->setEnabled(selected);
  // Going on takes a change from unselected to selected with notify set, so clicking a selected
  // button leaves the siblings alone and does not call onSelect.
  if (!selected || previous || !notify) return;
  if (platform::GameObject* parent = gameObject().parent()) {
    for (platform::GameObject* sibling : parent->children()) {
      auto* other = sibling->getComponent<ChessPieceButton>();
      // Siblings are deselected without notify, which ends the chain there. They are done before
      // onSelect, so the callback finds the group settled.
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

// Empty can mean that there is no widget or that the widget is inactive in the scene, as well as
// that it holds no piece.
tarnlock::Piece ChessPieceButton::getPiece() const {
  ChessPieceObject* widget = pieceWidget();
  return widget != nullptr ? widget->getPiece() : tarnlock::Piece::empty();
}
