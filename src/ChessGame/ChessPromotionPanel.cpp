/*
 * Keeps no chosen piece of its own: the choice lives in the buttons' selected state and is read
 * when getPromotedPiece() is called. showPromotionPanel() must run first, since it records the
 * side whose colour the answer gets. Confirming hides the panel and then calls onOk, which can
 * still read the choice.
 */
#include "ChessGame/ChessPromotionPanel.h"

#include "ChessGame/ChessPieceButton.h"
#include "platform/scene/Clone.h"

// The copied pointers still lead to the original's widgets until remapAfterClone() replaces them.
// The OK subscription and onOk aren't copied; onStarted() subscribes the clone itself.
ChessPromotionPanel::ChessPromotionPanel(const ChessPromotionPanel& other)
    : Clonable(other),
      _bg(other._bg),
      _queen(other._queen),
      _rook(other._rook),
      _knight(other._knight),
      _bishop(other._bishop),
      _okButton(other._okButton) {}

void ChessPromotionPanel::remapAfterClone(const platform::CloneMap& map) {
  _bg = map.map(_bg);
  _queen = map.map(_queen);
  _rook = map.map(_rook);
  _knight = map.map(_knight);
  _bishop = map.map(_bishop);
  _okButton = map.map(_okButton);
}

void ChessPromotionPanel::onStarted() {
  initPromotedPiecesButtonsActions();
  if (_okButton != nullptr) _okClick = _okButton->onClick().subscribeScoped([this] { onOkClicked(); });
}

void ChessPromotionPanel::setPieces() {
  if (_queen != nullptr) _queen->setPiece(tarnlock::Piece::Queen());
  if (_rook != nullptr) _rook->setPiece(tarnlock::Piece::Rook());
  if (_knight != nullptr) _knight->setPiece(tarnlock::Piece::Knight());
  if (_bishop != nullptr) _bishop->setPiece(tarnlock::Piece::Bishop());
}

void ChessPromotionPanel::initPromotedPiecesButtonsActions() {
  setPieces();
  if (_queen != nullptr) _queen->setSelected(true, false, true);
  // Selecting a button triggers nothing further here, as the choice is only read on demand.
  for (ChessPieceButton* button : {_queen, _rook, _knight, _bishop}) {
    if (button != nullptr) button->onSelect = [] {};
  }
}

void ChessPromotionPanel::showPromotionPanel(bool isWhiteTurn) {
  _isWhiteTurn = isWhiteTurn;
  gameObject().setActive(true);
  if (_queen != nullptr) _queen->setSelected(true, true, true);
  // Reopening preselects the queen even when it was already the selected one.
  for (ChessPieceButton* button : {_rook, _knight, _bishop}) {
    if (button != nullptr) button->setSelected(false, false, true);
  }
  if (_bg != nullptr) _bg->color = {0, 0, 0, kBackdropOpacity};
  setPieces();
}

tarnlock::Piece ChessPromotionPanel::getPromotedPiece() const {
  const std::pair<ChessPieceButton*, tarnlock::Piece> choices[] = {{_queen, tarnlock::Piece::Queen()},
                                                                   {_rook, tarnlock::Piece::Rook()},
                                                                   {_knight, tarnlock::Piece::Knight()},
                                                                   {_bishop, tarnlock::Piece::Bishop()}};
  // The first selected button in this order wins. With the rook selected on black's turn the
  // answer is a black rook; with none selected it is the empty piece.
  for (const auto& [button, piece] : choices) {
    if (button != nullptr && button->isSelected()) return piece.withColor(_isWhiteTurn);
  }
  return tarnlock::Piece::empty();
}

void ChessPromotionPanel::onOkClicked() {
  // Hidden before the callback, so that a panel reopened from within onOk stays open.
  hidePromotionPanel();
  if (onOk) onOk();
}

void ChessPromotionPanel::hidePromotionPanel() {
  gameObject().setActive(false);
  if (_bg != nullptr) _bg->color = {0, 0, 0, 0};
}
