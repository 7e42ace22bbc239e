/*
 * Drives one chess engine over UCI text and turns its answers into callbacks. Commands pass
 * through write to the engine; each line that comes back enters route, which hands it to onNewLine
 * and then files "info" lines by variation or finishes a search on "bestmove". Two counters tie
 * the directions together: _runningGo counts searches not yet answered, _ignoreNext the answers to
 * swallow. A position must be set with uci_position before uci_go, because a refused one changes
 * how the search is answered.
 */
#include "chessapi/UciHandle.h"

#include <stdexcept>

#include "Quillmarsh/utils/Utils.h"
#include "chessapi/ChessEngineFactory.h"
#include "chessapi/CorvaneEngine.h"
#include "chessapi/EnginePositionCheck.h"
#include "platform/io/Log.h"

namespace {

// Far more principal variations than any level asks an engine for.
constexpr int kMaxVariations = 500;

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Accepts the text only if the number fills it: for "12x" stoi stops after two of three
// characters, so this throws. Empty text throws from stoi itself.
int strictInt(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);  // throws std::invalid_argument / std::out_of_range
  if (used != text.size()) throw std::invalid_argument("not a decimal integer: " + text);
  return value;
}

}  // namespace

UciHandle::Callback& UciHandle::Callback::operator=(LineCallback callback) {
  std::lock_guard lock(_mutex);
  _callback = std::move(callback);
  return *this;
}

UciHandle::Callback::operator bool() const {
  std::lock_guard lock(_mutex);
  return static_cast<bool>(_callback);
}

void UciHandle::Callback::operator()(const std::string& text) const {
  LineCallback current;
  {
    std::lock_guard lock(_mutex);
    current = _callback;
  }
  // Called outside the lock, so the callback may replace itself.
  if (current) current(text);
}

// The engine keeps a lambda holding `this`, so the handle must stay at one address while the
// engine can still send lines.
UciHandle::UciHandle(std::unique_ptr<IChessEngine> engine) : _process(std::move(engine)) {
  _process->setOnNewLine([this](const std::string& line) { route(line); });
}

UciHandle::UciHandle() : UciHandle(ChessEngineFactory::Create()) {}

UciHandle::~UciHandle() { stop(); }

// Tests the real type behind the interface, so any other IChessEngine, a scripted one included, is
// driven with "uci_elo" in uci_go.
bool UciHandle::IsCorvane() const { return dynamic_cast<const CorvaneEngine*>(_process.get()) != nullptr; }

bool UciHandle::isProcessingBestMove() const {
  const bool running = _runningGo.load(std::memory_order_acquire) > 0;
  std::atomic_thread_fence(std::memory_order_seq_cst);
  return running;
}

std::vector<std::string> UciHandle::getMultiPvs() const {
  std::lock_guard lock(_multiPvMutex);
  return _multiPvs;
}

// UCI is read line by line, so text after a break would reach the engine as a second command.
void UciHandle::write(const std::string& line) {
  if (line.find_first_of("\r\n") != std::string::npos) {
    platform::logWarning("Engine: a command with a line break was refused");
    return;
  }
  _process->write(line);
}

bool UciHandle::start(const std::string& path) {
  if (!_process->start(path)) return false;
  _process->startAsyncListener();
  write("uci");
  return true;
}

bool UciHandle::start() {
  // Both engines run in the program; there is no executable to look for.
  if (!start(std::string())) return false;
  uci_hash(8);
  return true;
}

void UciHandle::uci_setoption(const std::string& name, const std::string& value) {
  write("setoption name " + name + " value " + value);
}

void UciHandle::uci_hash(int value) { uci_setoption("Hash", std::to_string(value)); }
void UciHandle::uci_multipv(int n) { uci_setoption("MultiPv", std::to_string(n)); }

void UciHandle::uci_uci_limitstrength(bool flag) {
  uci_setoption("uci_limitstrength", flag ? "true" : "false");
  limitStrength = flag;
}

void UciHandle::uci_uci_elo(int value) { uci_setoption("uci_elo", std::to_string(value)); }

// A refusal holds until the next call: _position and the engine keep the last accepted position,
// and uci_go answers by itself meanwhile.
void UciHandle::uci_position(const std::string& fen) {
  _positionRefused = !tarnlock::IsEngineSafeFen(fen);
  if (_positionRefused) {
    platform::logWarning("Engine: a position the engine cannot take was not sent: " +
                         (fen.find_first_of("\r\n") == std::string::npos ? fen : std::string("(line break)")));
    return;
  }
  _position = tarnlock::Fen(fen);
  write("position fen " + fen);
}

// A negative strength means full strength. Otherwise the number goes out unchanged under the
// option the engine understands, so its scale depends on the engine: a temperature for Corvane, an
// Elo for the other.
void UciHandle::uci_go(const std::string& goParams, int strength) {
  if (strength < 0) {
    uci_uci_limitstrength(false);
  } else {
    uci_uci_limitstrength(true);
    uci_setoption(IsCorvane() ? "Temperature" : "uci_elo", std::to_string(strength));
  }
  {
    // Emptied before "go" is written, so the list does not keep variations of the previous search.
    std::lock_guard lock(_multiPvMutex);
    _multiPvs.clear();
  }
  if (_positionRefused) {
    // Nothing was sent for that position: answer the search here, as an engine without a move would.
    _runningGo.fetch_add(1);
    // Takes the same path as a real answer. The count was raised first because handleBestMove
    // lowers it, and a pending _ignoreNext swallows this answer too.
    route("bestmove 0000");
    return;
  }
  write("go " + goParams);
  _runningGo.fetch_add(1);
}

void UciHandle::uci_go_depth(int depth, int strength) {
  _goDuration.emplace(-1);
  _goDuration->start(-1);
  uci_go("depth " + std::to_string(depth), strength);
}

void UciHandle::uci_go_millis(int millis, int strength) {
  _goDuration.emplace(millis);
  _goDuration->start(millis);
  uci_go("movetime " + std::to_string(millis), strength);
}

void UciHandle::uci_stop(bool ignoreNextBestMove) {
  if (ignoreNextBestMove) {
    // The comparison and the increment share the lock with handleBestMove, so an answer cannot be
    // counted off between them. With one search running, a second call finds 1 < 1 false and adds
    // nothing.
    std::lock_guard lock(_countMutex);
    // Only a running search has an answer to swallow, and each only one.
    if (_ignoreNext.load() < _runningGo.load()) _ignoreNext.fetch_add(1);
  }
  write("stop");
}

// The last answer is marked to be ignored before the engine is stopped, so closing does not
// trigger onBestMove for a running search.
void UciHandle::stop() {
  if (!isOpen()) return;
  uci_stop(true);
  _process->stop();
}

// onNewLine comes first and sees every line, even a "bestmove" that handleBestMove then swallows.
void UciHandle::route(const std::string& line) {
  onNewLine(line);
  if (startsWith(line, "info")) {
    handleInfo(line);
  } else if (startsWith(line, "bestmove")) {
    handleBestMove(line);
  }
}

void UciHandle::handleInfo(const std::string& line) {
  const int number = Utils::toInt(Utils::getParamByName(line, "multipv"));
  // The list grows to the variation number, so a damaged number must not size it.
  if (number > kMaxVariations) return;
  const std::size_t index = number > 0 ? static_cast<std::size_t>(number - 1) : 0;
  std::lock_guard lock(_multiPvMutex);
  // Variations may arrive in any order: if number 3 comes first, the list grows to three entries
  // and the first two stay empty strings until their lines arrive.
  if (_multiPvs.size() <= index) _multiPvs.resize(index + 1);
  _multiPvs[index] = line;
}

void UciHandle::handleBestMove(const std::string& line) {
  if (_goDuration) {
    Utils::cout("BestMove time " + std::to_string(_goDuration->getElapsed()) + " delay " +
                std::to_string(_goDuration->getDelay()));
  }
  const std::string move = Utils::getParam(line, 1);
  {
    std::lock_guard lock(_countMutex);
    _runningGo.fetch_sub(1);
    if (_ignoreNext.load() > 0) {
      _ignoreNext.fetch_sub(1);
      return;
    }
  }
  // Runs after the lock is released, so a handler that calls uci_stop does not find it held.
  onBestMove(move);
}

// For "info depth 9 multipv 2 score cp 34 pv e2e4 e7e5" this gives multipv 1 (counted from zero),
// scoreCp 34 and move "e2e4". A line without a centipawn score, such as a mate score, returns
// false, though multipv has been written by then. Malformed numbers throw.
bool UciHandle::GetScoreCpFromInfoLine(const std::string& line, int& multipv, int& scoreCp, std::string& move) {
  if (!startsWith(line, "info")) return false;
  multipv = 0;
  if (line.find("multipv") != std::string::npos) {
    const std::string token = Utils::getParamByName(line, "multipv", " ");
    if (!token.empty()) multipv = strictInt(token) - 1;
  }
  const std::size_t pv = line.find(" pv ");
  if (pv == std::string::npos || line.find(" cp ") == std::string::npos) return false;
  const std::size_t moveStart = pv + 4;
  // If the move ends the line, find returns npos and the oversized length makes substr take the
  // rest.
  move = line.substr(moveStart, line.find(' ', moveStart) - moveStart);
  scoreCp = strictInt(Utils::getParamByName(line, "cp", " "));
  return true;
}

bool UciHandle::GetDepthFromInfoLine(const std::string& line, int& depth) {
  if (!startsWith(line, "info") || line.find("depth") == std::string::npos) return false;
  const std::string token = Utils::getParamByName(line, "depth", " ");
  if (token.empty()) return false;
  depth = strictInt(token) - 1;
  return true;
}
