/*
 * Keeps one engine's handle and decides whether that engine can still be used. The handle is made
 * on first demand; a dead or dropped one is replaced once, and the next failure marks the engine
 * as lost. Junk answers feed the same path: they drop the handle, and the next health check finds
 * it gone and spends the restart.
 */
#include "ChessGame/opponent/EngineSlot.h"

#include <exception>

#include "QmPlayerPrefs.h"
#include "chessapi/endpoint/ChessEngineFactory.h"
#include "platform/io/Log.h"

namespace {

const char* engineName(bool corvane) {
  return corvane ? "second engine" : "first engine";
}

}  // namespace

bool EngineSlot::make() {
  try {
    auto handle = std::make_unique<UciHandle>(
        ChessEngineFactory::Create(EngineChoice{_corvane, QmPlayerPrefs::getCorvaneBaseElo()}));
    // Each search sets its own listener; until then the lines are not wanted.
    handle->onNewLine = [](const std::string&) {};
    if (!handle->start()) {
      platform::logWarning(
          std::string("Computer opponent: the ").append(engineName(_corvane)).append(" did not start"));
      return false;
    }
    // The handle is stored only after a successful start, so a failed one is destroyed with the
    // local pointer.
    _handle = std::move(handle);
    return true;
  } catch (const std::exception& error) {
    // A damaged network, for one, is refused when the engine is made.
    platform::logWarning(std::string("Computer opponent: the ")
                             .append(engineName(_corvane))
                             .append(" could not be made: ")
                             .append(error.what()));
    return false;
  }
}

UciHandle* EngineSlot::healthy() {
  if (_lost) return nullptr;
  if (_handle && _handle->isOpen() && !_handle->hasGivenUp()) return _handle.get();
  // Read before the flag is set below. After a drop the handle is null but the flag is true, so a
  // new engine counts as the restart.
  const bool first = !_handle && !_tried;
  _tried = true;
  if (first && make()) return _handle.get();
  // A failed first try falls through to here, so one call can make two tries before giving up.
  if (!_restarted) {
    _restarted = true;
    drop();
    platform::logWarning(
        std::string("Computer opponent: starting the ").append(engineName(_corvane)).append(" again"));
    if (make()) return _handle.get();
  }
  platform::logError(
      std::string("Computer opponent: the ").append(engineName(_corvane)).append(" is lost for this game"));
  drop();
  _lost = true;
  return nullptr;
}

void EngineSlot::noteJunkMove() {
  constexpr int kJunkMovesBeforeRestart = 2;
  if (++_junkMovesInARow < kJunkMovesBeforeRestart) return;
  // Reset so that the restarted engine gets two moves of its own.
  _junkMovesInARow = 0;
  platform::logWarning(std::string("Computer opponent: the ")
                           .append(engineName(_corvane))
                           .append(" answered no legal move on two moves in a row"));
  drop();
}

void EngineSlot::drop() {
  if (!_handle) return;
  // Listeners go before the stop, so an answer sent during the shutdown finds none.
  _handle->onBestMove = nullptr;
  _handle->onNewLine = nullptr;
  _handle->stop();
  _handle.reset();
}
