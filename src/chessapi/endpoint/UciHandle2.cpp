/*
 * Runs a single engine over UCI text and can replace its answer with a random legal move.
 * Positions and searches go out through the uci helpers; each engine line comes back through
 * route, and a bestmove is first settled with the search count, then passed through chosenMove to
 * onBestMove. The position and its refused flag are shared by both threads under one mutex.
 */
#include "chessapi/endpoint/UciHandle2.h"

#include <vector>

#include "Quillmarsh/utils/Utils.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/UciCommands.h"

UciHandle2::UciHandle2(std::unique_ptr<IChessEngine> engine) : _process(std::move(engine)) {
  _process->setOnNewLine([this](const std::string& line) { route(line); });
}

UciHandle2::~UciHandle2() {
  stop();
}

void UciHandle2::write(const std::string& line) {
  uci::writeLine(*_process, line);
}

bool UciHandle2::start(const std::string& path) {
  return uci::startEngine(*_process, path);
}

bool UciHandle2::start() {
  if (!uci::startInProcess(*_process)) return false;
  Utils::cout("Engine started in the program (no executable path)");
  return true;
}

void UciHandle2::uci_setoption(const std::string& name, const std::string& value) {
  write(uci::setOptionLine(name, value));
}

void UciHandle2::uci_hash(int value) {
  uci_setoption("Hash", std::to_string(value));
}

// The command is written before the lock is taken; the lock then changes flag and position
// together, so chosenMove never pairs a new flag with an old position.
void UciHandle2::uci_position(const std::string& fen) {
  const bool accepted = uci::sendPosition(*_process, fen);
  std::lock_guard lock(_positionMutex);
  _positionRefused = !accepted;
  if (accepted) _position = tarnlock::Fen(fen);
}

// Returns a copy, since a reference would be read after the lock is gone.
tarnlock::Fen UciHandle2::getPosition() const {
  std::lock_guard lock(_positionMutex);
  return _position;
}

void UciHandle2::uci_go(const std::string& goParams) {
  // The flag is copied out and the lock released before route runs: at level 1 route reaches
  // chosenMove, which takes the same non-recursive mutex and would deadlock.
  bool refused = false;
  {
    std::lock_guard lock(_positionMutex);
    refused = _positionRefused;
  }
  if (refused) {
    // Nothing was sent for that position: answer the search here, as an engine without a move would.
    _searches.started();
    route("bestmove 0000");
    return;
  }
  write("go " + goParams);
  _searches.started();
}

void UciHandle2::uci_go_depth(int depth) {
  uci_go(uci::depthParams(depth));
}

void UciHandle2::uci_go_millis(int millis) {
  uci_go(uci::movetimeParams(millis));
}

void UciHandle2::uci_stop(bool ignoreNextBestMove) {
  if (!_searches.isRunning()) return;
  // Raised before "stop" leaves, so the answer the stop provokes is covered; an answer that came first
  // leaves nothing to swallow.
  if (ignoreNextBestMove) _searches.ignoreRunningAnswer();
  write("stop");
}

void UciHandle2::stop() {
  if (!isOpen()) return;
  uci_stop(true);
  _process->stop();
}

void UciHandle2::route(const std::string& line) {
  onNewLine(line);
  if (uci::startsWith(line, "bestmove")) handleBestMove(line);
}

void UciHandle2::handleBestMove(const std::string& line) {
  const std::string move = uci::bestMoveText(line);
  // A swallowed answer ends here, before a random move is drawn or logged for it.
  if (!_searches.answered()) return;
  if (onBestMove) onBestMove(chosenMove(move));
}

std::string UciHandle2::chosenMove(std::string engineMove) const {
  if (_difficulty != 1) return engineMove;
  std::lock_guard lock(_positionMutex);
  // A refused position was never searched; a stale one must not be answered in its place.
  if (_positionRefused) return engineMove;
  const std::vector<tarnlock::Move> moves = tarnlock::ChessBoard(_position).getLegalMoves();
  // Mate or stalemate leaves nothing to draw from, so the engine's own answer is passed on.
  if (moves.empty()) return engineMove;
  const std::string move = Utils::getRandomValue(moves).toEngineString();
  Utils::cout("Random move '" + move + "'");
  return move;
}
