/*
 * Drives one chess engine over UCI text. Commands pass through the shared uci helpers to the
 * engine, and what the engine says comes back through route, which shows the line to the owner and
 * then sorts out info and bestmove lines. Info lines fill the variation list that getMultiPvs
 * copies; bestmove lines settle the search count, which decides whether the move reaches
 * onBestMove. A refused position is remembered until the next accepted one, and a search on it is
 * answered locally through the same route.
 */
#include "chessapi/endpoint/UciHandle.h"

#include <stdexcept>

#include "Quillmarsh/utils/Utils.h"
#include "chessapi/endpoint/CorvaneEngine.h"
#include "chessapi/endpoint/UciCommands.h"
#include "engines/sablecrest/UciStream.h"

namespace {

// Far more principal variations than any level asks an engine for.
constexpr int kMaxVariations = 500;

// Refuses trailing text, which std::stoi alone would let pass: "35x" reads as 35 with used at 2,
// but the text has 3 characters, so it throws.
int strictInt(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);  // throws std::invalid_argument / std::out_of_range
  if (used != text.size()) throw std::invalid_argument("not a decimal integer: " + text);
  return value;
}

}  // namespace

UciHandle::UciHandle(std::unique_ptr<IChessEngine> engine) : _process(std::move(engine)) {
  _process->setOnNewLine([this](const std::string& line) { route(line); });
}

// The listener captures this, so the engine is stopped while the members it writes to still exist.
UciHandle::~UciHandle() {
  stop();
}

bool UciHandle::IsCorvane() const {
  return dynamic_cast<const CorvaneEngine*>(_process.get()) != nullptr;
}

bool UciHandle::isProcessingBestMove() const {
  return _searches.isRunning();
}

std::vector<std::string> UciHandle::getMultiPvs() const {
  std::lock_guard lock(_multiPvMutex);
  return _multiPvs;
}

void UciHandle::write(const std::string& line) {
  uci::writeLine(*_process, line);
}

bool UciHandle::start(const std::string& path) {
  return uci::startEngine(*_process, path);
}

bool UciHandle::start() {
  return uci::startInProcess(*_process);
}

void UciHandle::uci_setoption(const std::string& name, const std::string& value) {
  write(uci::setOptionLine(name, value));
}

void UciHandle::uci_hash(int value) {
  uci_setoption("Hash", std::to_string(value));
}
void UciHandle::uci_multipv(int n) {
  uci_setoption("MultiPv", std::to_string(n));
}

void UciHandle::uci_uci_limitstrength(bool flag) {
  uci_setoption("uci_limitstrength", flag ? "true" : "false");
  limitStrength = flag;
}

void UciHandle::uci_uci_elo(int value) {
  uci_setoption("uci_elo", std::to_string(value));
}

// A refused FEN leaves _position at the last accepted one, so getPosition can differ from what the
// caller just gave.
void UciHandle::uci_position(const std::string& fen) {
  _positionRefused = !uci::sendPosition(*_process, fen);
  if (!_positionRefused) _position = tarnlock::Fen(fen);
}

// A negative strength means full strength. With 0 or more the limit is switched on first, then the
// number goes out as Temperature for Corvane or as uci_elo for another engine.
void UciHandle::uci_go(const std::string& goParams, int strength) {
  if (strength < 0) {
    uci_uci_limitstrength(false);
  } else {
    uci_uci_limitstrength(true);
    uci_setoption(IsCorvane() ? "Temperature" : "uci_elo", std::to_string(strength));
  }
  {
    // Cleared before "go" leaves, so the new search's first info lines are not wiped.
    std::lock_guard lock(_multiPvMutex);
    _multiPvs.clear();
  }
  if (_positionRefused) {
    // Nothing was sent for that position: answer the search here, as an engine without a move would.
    _searches.started();
    // The search must be counted before this call: handleBestMove takes it off again, and the
    // reverse order would leave a search running for good.
    route("bestmove 0000");
    return;
  }
  write("go " + goParams);
  _searches.started();
}

void UciHandle::uci_go_depth(int depth, int strength) {
  uci_go(uci::depthParams(depth), strength);
}

void UciHandle::uci_go_millis(int millis, int strength) {
  uci_go(uci::movetimeParams(millis), strength);
}

void UciHandle::uci_stop(bool ignoreNextBestMove) {
  if (ignoreNextBestMove) _searches.ignoreRunningAnswer();
  write("stop");
}

void UciHandle::stop() {
  if (!isOpen()) return;
  uci_stop(true);
  _process->stop();
}

// The given-up flag is raised before onNewLine, so a callback that asks hasGivenUp for this very
// line gets true.
void UciHandle::route(const std::string& line) {
  if (line == sablecrest::UciStream::kGaveUpLine) _gaveUp = true;
  onNewLine(line);
  if (uci::startsWith(line, "info")) {
    handleInfo(line);
  } else if (uci::startsWith(line, "bestmove")) {
    handleBestMove(line);
  }
}

void UciHandle::handleInfo(const std::string& line) {
  const int number = Utils::toInt(Utils::getParamByName(line, "multipv"));
  // The list grows to the variation number, so a damaged number must not size it.
  if (number > kMaxVariations) return;
  // Variation 3 goes to index 2 and may grow the list to 3, with empty strings for variations not
  // yet reported; a number of 0 or less shares index 0.
  const std::size_t index = number > 0 ? static_cast<std::size_t>(number - 1) : 0;
  std::lock_guard lock(_multiPvMutex);
  if (_multiPvs.size() <= index) _multiPvs.resize(index + 1);
  _multiPvs[index] = line;
}

void UciHandle::handleBestMove(const std::string& line) {
  const std::string move = uci::bestMoveText(line);
  if (_searches.answered()) onBestMove(move);
}

bool UciHandle::GetScoreCpFromInfoLine(const std::string& line, int& multipv, int& scoreCp,
                                       std::string& move) {
  if (!uci::startsWith(line, "info")) return false;
  multipv = 0;
  if (line.find("multipv") != std::string::npos) {
    const std::string token = Utils::getParamByName(line, "multipv", " ");
    if (!token.empty()) multipv = strictInt(token) - 1;
  }
  const std::size_t pv = line.find(" pv ");
  // The leading space keeps "multipv " from matching as the move list. Lines with a mate score
  // have no " cp " and return false, though multipv has been set by then.
  if (pv == std::string::npos || line.find(" cp ") == std::string::npos) return false;
  const std::size_t moveStart = pv + 4;
  // When the move ends the line, find returns npos and the huge count makes substr take the rest.
  move = line.substr(moveStart, line.find(' ', moveStart) - moveStart);
  scoreCp = strictInt(Utils::getParamByName(line, "cp", " "));
  return true;
}

bool UciHandle::GetDepthFromInfoLine(const std::string& line, int& depth) {
  if (!uci::startsWith(line, "info") || line.find("depth") == std::string::npos) return false;
  const std::string token = Utils::getParamByName(line, "depth", " ");
  if (token.empty()) return false;
  // Handed out one lower than reported: "depth 12" gives 11.
  depth = strictInt(token) - 1;
  return true;
}
