/*
 * Counts uses since load() against the stock read then, and writes each use through to
 * QmPlayerPrefs.
 */
#include "ChessGame/commands/UndoHintStock.h"

#include "QmPlayerPrefs.h"

int32_t UndoHintStock::undoHalfMoves(bool whiteToMove, bool userWhite, bool userBlack) {
  // A single user on the move takes back the opponent's reply and their own move.
  const bool usersOnlySide = whiteToMove ? userWhite && !userBlack : userBlack && !userWhite;
  return usersOnlySide ? 2 : 1;
}

void UndoHintStock::load() {
  _numUndosMax = QmPlayerPrefs::getNumUndos();
  _numHintsMax = QmPlayerPrefs::getNumHints();
  _numUndos = 0;
  _numHints = 0;
}

bool UndoHintStock::useUndo() {
  if (_numUndos >= _numUndosMax) return false;
  ++_numUndos;
  QmPlayerPrefs::removeUndos(1);
  return true;
}

bool UndoHintStock::useHint() {
  if (_numHints >= _numHintsMax) return false;
  ++_numHints;
  QmPlayerPrefs::removeHint(1);
  QmPlayerPrefs::addNumHintUsed(1);
  return true;
}

void UndoHintStock::refundHint() {
  if (_numHints <= 0) return;
  // Lowering the count frees the hint again; _numHintsMax stays as loaded.
  --_numHints;
  QmPlayerPrefs::setNumHints(QmPlayerPrefs::getNumHints() + 1);
  QmPlayerPrefs::addNumHintUsed(-1);
}
