// The game screen's markers: the turn marker of the user's colour, and the button that explains an en
// passant capture just played.
#include "ChessGame/ChessBoardObject.h"
#include "ChessGame/screen/ChessGameObject.h"
#include "QmPlayerPrefs.h"
#include "platform/scene/GameObject.h"

using tarnlock::Move;

void ChessGameObject::flipBoard(bool whiteSide) {
  setActive(_yourTurnWhite, whiteSide);
  setActive(_yourTurnBlack, !whiteSide);
  if (_chessBoardObject != nullptr) _chessBoardObject->flipBoard(whiteSide);
}

void ChessGameObject::updateEnPassantButton() {
  if (_enPassantButton == nullptr) return;
  // Once the player asked not to see the explanation again, its button goes at once.
  if (!QmPlayerPrefs::canShowEnPassantInformations()) {
    _enPassantButton->setActive(false);
    return;
  }
  // The draw offer takes the player's attention first; the button stays as it was.
  if (_drawButton != nullptr && _drawButton->activeSelf()) return;
  const bool countdown = opponent() != nullptr && opponent()->drawProposalCountDownEnable();
  const std::vector<Move>& moves = _game.moves();
  const std::size_t count = moves.size();
  const bool lastTookEnPassant = count >= 1 && moves[count - 1].isTypeInPassing();
  // The user's capture stays explained while the computer's reply is the last move.
  const Move* beforeLast = count >= 2 ? &moves[count - 2] : nullptr;
  const bool userTookEnPassant = beforeLast != nullptr && beforeLast->isTypeInPassing() &&
                                 beforeLast->getPiece().isWhite() == _userWhite;
  _enPassantButton->setActive((lastTookEnPassant || userTookEnPassant) && !countdown);
}

void ChessGameObject::onEnPassantButtonClick() {
  setActive(_enPassantPopup, true);
}
