/*
 * Owns one position and the thread that searches it. Both search calls fill a SearchLimits and
 * hand it to start, which ends the previous search, adds the engine's options and launches a
 * thread on a copy of the position. Whatever changes the position stops the search first. Output
 * lines leave through one callback shared by all engines of the process.
 */
#include "engines/corvane/Engine.h"

#include <mutex>

#include "engines/corvane/Notation.h"
#include "engines/corvane/TranspositionTable.h"

namespace corvane {

namespace {

std::mutex outputMutex;
std::shared_ptr<const Engine::OutputCallback> outputCallback;

// Called on search threads; the callback runs outside the lock so that it may replace itself.
void emitLine(const std::string& line) {
  std::shared_ptr<const Engine::OutputCallback> callback;
  {
    const std::lock_guard lock(outputMutex);
    // The copied pointer keeps the callable alive while it runs, even if another one is installed
    // meanwhile.
    callback = outputCallback;
  }
  if (callback && *callback) (*callback)(line);
}

}  // namespace

// Handed out by reference: changes reach an engine at its next initialise, not before.
EngineOptions& Engine::defaultOptions() {
  static EngineOptions defaults;
  return defaults;
}

void Engine::setOutputCallback(OutputCallback callback) {
  auto shared = std::make_shared<const OutputCallback>(std::move(callback));
  const std::lock_guard lock(outputMutex);
  outputCallback = std::move(shared);
}

bool Engine::resizeHash(std::size_t megabytes) {
  return TranspositionTable::resize(megabytes);
}

Engine::Engine() : search_(std::make_unique<Search>()), random_(std::random_device{}()) {
  initialise();
}

// Destroying a joinable std::thread would terminate the program.
Engine::~Engine() {
  stop();
}

void Engine::initialise() {
  stop();
  options = defaultOptions();
  position_ = Position();
  search_->clearHistory();
}

void Engine::stop() {
  if (!thread_.joinable()) return;
  stopSignal_.request();
  // From the search thread itself (an output callback) only the request is possible.
  if (thread_.get_id() == std::this_thread::get_id()) return;
  thread_.join();
}

// Has an effect only while a search thread is held.
void Engine::ponderHit() {
  if (thread_.joinable()) stopSignal_.ponderHit();
}

// Asks for no stop, so the search runs to its own end; on the search thread it returns at once,
// since a thread cannot join itself.
void Engine::waitForSearch() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

// Stays true after a search has finished by itself, until the thread is joined.
bool Engine::isSearching() const {
  return thread_.joinable();
}

void Engine::setStartPosition() {
  stop();
  position_ = Position();
}

void Engine::setPosition(const Position& pos) {
  stop();
  position_ = pos;
}

// The move is checked before stop, so unusable text leaves a running search alone.
bool Engine::play(std::string_view uciMove) {
  const auto m = moveFromUci(uciMove);
  if (!m) return false;
  stop();
  position_.makeMove(*m);
  return true;
}

std::optional<Move> Engine::moveFromUci(std::string_view uciMove) const {
  return corvane::moveFromUci(position_, uciMove);
}

void Engine::searchByDepthAndTime(int maxDepth, int moveTimeMs, std::int64_t nodeLimit,
                                  std::vector<Move> moves, bool ponder) {
  SearchLimits limits;
  limits.maxDepth = maxDepth;
  limits.nodeLimit = nodeLimit;
  limits.time = SearchLimits::Time::Fixed;
  limits.moveTimeMs = moveTimeMs;
  limits.searchMoves = std::move(moves);
  limits.ponder = ponder;
  start(std::move(limits));
}

void Engine::searchByClock(int remainingMs, int incrementMs, int movesToGo, int maxDepth,
                           std::int64_t nodeLimit, std::vector<Move> moves, bool ponder) {
  SearchLimits limits;
  limits.maxDepth = maxDepth;
  limits.nodeLimit = nodeLimit;
  limits.time = SearchLimits::Time::Clock;
  limits.remainingMs = remainingMs;
  limits.incrementMs = incrementMs;
  limits.movesToGo = movesToGo;
  limits.searchMoves = std::move(moves);
  limits.ponder = ponder;
  start(std::move(limits));
}

void Engine::start(SearchLimits limits) {
  stop();
  limits.multiPv = options.pvCount;
  limits.temperature = options.temperature;
  // Reset after the old search was stopped, so its stop request cannot end the new one, and before
  // the thread starts, so an early request is not lost.
  stopSignal_.reset(limits.ponder);
  thread_ = std::thread([this, limits = std::move(limits), root = position_] {
    search_->run(root, limits, stopSignal_, emitLine, random_);
  });
}

}  // namespace corvane
