#pragma once

#include <cstdint>

// The undo and hint stocks of a game screen. Loaded from the player's stored stocks; each counted use is
// counted here and taken off the stored stock at once, so that the stock left here is always the stored
// one. Undos are not counted on the two easiest levels.
class UndoHintStock {
 public:
  // Levels below this one undo without counting.
  static constexpr int32_t kFirstCountedUndoLevel = 3;
  static bool unlimitedUndos(int32_t level) { return level < kFirstCountedUndoLevel; }
  // The half-moves an undo takes back: the computer's reply and the user's move when the user is to move
  // and plays only that side, else the last half-move.
  static int32_t undoHalfMoves(bool whiteToMove, bool userWhite, bool userBlack);

  // Reads the stored stocks; nothing is used yet.
  void load();

  int32_t undosLeft() const { return _numUndosMax - _numUndos; }
  int32_t hintsLeft() const { return _numHintsMax - _numHints; }
  // One counted use each; false, with nothing changed, when the stock is used up.
  bool useUndo();
  bool useHint();
  // A hint that showed nothing (no answer, or no move) is given back, here and in the store.
  void refundHint();

 private:
  int32_t _numUndos = 0;
  int32_t _numUndosMax = 0;
  int32_t _numHints = 0;
  int32_t _numHintsMax = 0;
};
