#pragma once

#include <memory>

#include "chessapi/endpoint/UciHandle.h"

// One of the two engines of the game: its handle, made and started on demand. An engine that cannot be
// made or started, that stopped (its handle closed or its stream gave up), or that answered junk (no legal
// move, or nothing before the watchdog) on two computer moves in a row, is started once more; after that
// the slot stays lost for the rest of the showing.
class EngineSlot {
 public:
  explicit EngineSlot(bool corvane) : _corvane(corvane) {}

  // The handle when the engine works, made and started at the first call: an engine that could not be
  // started or stopped is started again once; null once it is lost.
  UciHandle* healthy();
  // The handle as it is, working or not; null when none.
  UciHandle* handle() { return _handle.get(); }
  bool isLost() const { return _lost; }
  bool isCorvane() const { return _corvane; }
  // Stops the engine and drops the handle (the restart already used stays used).
  void drop();
  // How the engine served one computer move: a legal move, or junk on every attempt. The second junk move
  // in a row drops the engine, so that the next call of healthy() starts it again or gives it up.
  void noteAnsweredMove() { _junkMovesInARow = 0; }
  void noteJunkMove();

 private:
  bool make();

  bool _corvane;
  std::unique_ptr<UciHandle> _handle;
  bool _tried = false;  // the first start was made
  bool _restarted = false;
  bool _lost = false;
  int _junkMovesInARow = 0;
};
