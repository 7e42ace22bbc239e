/*
 * Runs queued UCI commands one at a time on a command thread that drives a child process, whose
 * output comes back through that process's callbacks. Each command carries the ticket of the
 * callback current when it was written; a search keeps the ticket of its go, and search output
 * with an outdated ticket is dropped. _stateMutex guards what both sides know of the search,
 * _deliveryMutex the callback. _deliveryMutex is never taken while _stateMutex is held; new code
 * must keep to that, as a callback runs under _deliveryMutex and may call childPid.
 */
#include "engines/sablecrest/UciStream.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engines/sablecrest/StrengthHandicap.h"
#include "platform/io/Log.h"

namespace sablecrest {

namespace {

// How long a search may take to answer a stop before the program is taken for hung and replaced.
constexpr auto kStopAnswerLimit = std::chrono::seconds(5);

std::string lowered(std::string text) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the unsigned
  // char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

// The value after "min" or "max" in a spin option line, or `fallback`.
int spinBound(const std::vector<std::string>& parts, const std::string& bound, int fallback) {
  // In "option name UCI_Elo type spin default 1350 min 1350 max 2850" the bound "max" gives 2850;
  // a bound without a value, or with one like "28x", gives the fallback.
  const auto it = std::find(parts.begin(), parts.end(), bound);
  if (it == parts.end() || std::next(it) == parts.end()) return fallback;
  char* end = nullptr;
  const long value = std::strtol(std::next(it)->c_str(), &end, 10);
  return *end == '\0' ? static_cast<int>(value) : fallback;
}

}  // namespace

StreamConfig StreamConfig::fromEnvironment() {
  StreamConfig config;
  if (const char* path = std::getenv("CHESS_FIRST_ENGINE"); path != nullptr && *path != '\0') {
    if (path[0] == '/') {
      config.executable = path;
    } else {
      platform::logWarning("CHESS_FIRST_ENGINE must be an absolute path; using the default engine");
    }
  }
  return config;
}

UciStream::UciStream(StreamConfig config) : _config(std::move(config)), _random(std::random_device{}()) {
  // The text is what a restart replays, the board what go and random moves use; both start out
  // equal, so a go needs no position command before it.
  _positionCommand = "position startpos";  // where a fresh program stands
  _position.set(_positionCommand);
}

UciStream::~UciStream() {
  _commands.close();
  if (_commandThread.joinable()) _commandThread.join();
  // Reset by hand after the join: the command thread uses the child until then, and the child's
  // callbacks use mutexes that are declared later and so would be destroyed before it.
  _child.reset();
}

void UciStream::run() {
  if (_commandThread.joinable()) return;
  _commandThread = std::thread([this] {
    startChild();
    commandLoop();
  });
}

std::uint64_t UciStream::setLineCallback(LineCallback callback) {
  std::lock_guard lock(_deliveryMutex);
  _callback = std::move(callback);
  return ++_ticket;
}

void UciStream::clearLineCallback(std::uint64_t ticket) {
  std::lock_guard lock(_deliveryMutex);
  // A late call from a replaced owner must not remove the newer callback.
  if (_ticket == ticket) _callback = nullptr;
}

bool UciStream::write(std::string_view command) {
  // The program reads one command per line, so a break would give it a second command that execute
  // never looked at.
  if (command.find_first_of("\r\n") != std::string_view::npos) {
    platform::logWarning("First engine: a command with a line break was refused");
    return false;
  }
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(_deliveryMutex);
    // Taken now and not when the command runs, so a command still queued when the callback changes
    // counts as the old owner's.
    ticket = _ticket;
  }
  return _commands.push(Command{std::string(command), ticket});
}

int UciStream::childPid() const {
  // The command thread replaces _child under this mutex while other threads may ask for the id.
  std::lock_guard lock(_stateMutex);
  return _child && _child->running() ? static_cast<int>(_child->pid()) : -1;
}

void UciStream::seedRandom(std::uint64_t seed) {
  // Sent through the queue so that it reaches the command thread's random source in order.
  _commands.push(Command{"\x01seed " + std::to_string(seed), 0});
}

void UciStream::commandLoop() {
  while (auto command = _commands.waitPop()) execute(*command);
  if (_child) _child->stop(std::chrono::milliseconds(500));
}

void UciStream::execute(const Command& command) {
  if (startsWith(command.line, "\x01seed ")) {
    // The marker byte and "seed " are 6 characters, so the rest is the number.
    _random.seed(std::stoull(command.line.substr(6)));
    return;
  }
  const std::vector<std::string> parts = words(command.line);
  if (parts.empty()) return;
  const std::string keyword = lowered(parts[0]);
  if (keyword == "quit") return;  // the stream lives as long as the process

  bool searching = false;
  std::uint64_t searchTicket = 0;
  {
    std::lock_guard lock(_stateMutex);
    searching = _searching;
    searchTicket = _searchTicket;
  }
  // A newer owner's commands never run under an older owner's search; an owner's own commands other than
  // stop and isready end its search first, as UCI expects of its clients.
  const bool keepsSearch = keyword == "stop" || keyword == "isready" || keyword == "ponderhit";
  // With a search of ticket 3 running, an isready of ticket 3 leaves it alone, while a position of
  // ticket 3 or an isready of ticket 4 ends it.
  if (searching && (searchTicket != command.ticket || !keepsSearch)) stopSearchAndWait();

  // Comes after the stop, which may have thrown away a hung program. Without a program only
  // commands whose sender waits for an answer get one.
  if (!ensureChild()) {
    if (keyword == "uci" || keyword == "isready" || keyword == "go") deliver(kGaveUpLine, command.ticket);
    if (keyword == "uci") {
      deliver("id name Sablecrest", command.ticket);
      deliver("uciok", command.ticket);
    } else if (keyword == "isready") {
      deliver("readyok", command.ticket);
    } else if (keyword == "go") {
      deliver("bestmove 0000", command.ticket);
    }
    return;
  }

  if (keyword == "setoption") {
    handleSetOption(command);
  } else if (keyword == "position") {
    if (_position.set(command.line)) {
      _positionCommand = command.line;
      send(command.line);
    } else {
      // Cleared so that a restart does not replay the earlier position; _position is empty too, so
      // a go is answered without a search.
      _positionCommand.clear();
      platform::logWarning("First engine: a position the engine cannot take was not sent");
    }
  } else if (keyword == "go") {
    handleGo(command);
  } else if (keyword == "stop") {
    // A go answered with a random move started no search, so its stop has nothing to end.
    if (searching) send("stop");
  } else {
    send(command.line);
  }
}

bool UciStream::ensureChild() {
  if (_unavailable) return false;
  if (_child && _child->running()) return true;
  if (_restartUsed) {
    // The program died again after its one restart: the stream answers on its own from now on.
    _unavailable = true;
    platform::logError("First engine: the engine program stopped again; playing without it");
    return false;
  }
  // Set before the start, so a start that fails uses up the one restart as well.
  _restartUsed = true;
  platform::logWarning("First engine: the engine program had stopped; starting it again");
  if (!startChild()) {
    _unavailable = true;
    return false;
  }
  replayState();
  return true;
}

// Also run once by the command thread before its first command. A failure there is not final:
// ensureChild then tries its one restart.
bool UciStream::startChild() {
  platform::ChildProcess::Options options;
  options.argv = {_config.executable};
  options.onStdoutLine = [this](std::string_view line) { onChildLine(line); };
  options.onExit = [this](const platform::ExitStatus&) { onChildExit(); };
  std::string error;
  auto child = platform::ChildProcess::start(std::move(options), &error);
  std::lock_guard lock(_stateMutex);
  _searching = false;
  _child = std::move(child);
  if (!_child) {
    platform::logError("First engine: cannot start " + _config.executable + ": " + error);
    return false;
  }
  return true;
}

void UciStream::replayState() {
  // A fresh program knows nothing: give it the options and the position of the one that died.
  _sentStrength.clear();
  for (const auto& [name, line] : _options) send(line);
  // With _sentStrength empty the strength lines go out again even though the settings have not
  // changed.
  applyStrength();
  if (!_positionCommand.empty()) send(_positionCommand);
}

void UciStream::send(const std::string& line) {
  if (_child) _child->writeLine(line);
}

void UciStream::handleSetOption(const Command& command) {
  // "setoption name N... value V...": names are matched without regard to letter case.
  std::string name, value;
  std::string* collecting = nullptr;
  for (const std::string& part : words(command.line)) {
    const std::string low = lowered(part);
    if (collecting == nullptr && low == "setoption") continue;
    // Inside a value the word "name" is ordinary text. "setoption name Clear Hash" has no value
    // and gives the key "clear hash".
    if (low == "name" && collecting != &value) {
      collecting = &name;
    } else if (low == "value") {
      collecting = &value;
    } else if (collecting) {
      *collecting += (collecting->empty() ? "" : " ") + part;
    }
  }
  const std::string key = lowered(name);
  if (key == "uci_limitstrength") {
    _limitStrength = lowered(value) == "true";
    applyStrength();
  } else if (key == "uci_elo") {
    char* end = nullptr;
    const long elo = std::strtol(value.c_str(), &end, 10);
    // A value that is not a whole number leaves the last Elo in force.
    if (!value.empty() && *end == '\0') _requestedElo = static_cast<int>(elo);
    applyStrength();
  } else if (!key.empty()) {
    // The line is kept as written, since joining the words would change the spacing of a value. A
    // later setting of the same option replaces it.
    _options[key] = command.line;
    send(command.line);
  }
}

void UciStream::applyStrength() {
  int floorElo = 0, ceilingElo = 0;
  {
    std::lock_guard lock(_stateMutex);
    floorElo = _floorElo;
    ceilingElo = _ceilingElo;
  }
  std::string lines = "setoption name UCI_LimitStrength value false";
  if (_limitStrength) {
    const StrengthHandicap h = handicapFor(_requestedElo, floorElo, ceilingElo);
    lines = "setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value " +
            std::to_string(h.engineElo);
  }
  // With a floor of 1350, requests for 1100 and then 1000 both give UCI_Elo 1350, so the second
  // sends nothing; only the random share in handleGo changes.
  if (lines == _sentStrength) return;
  _sentStrength = lines;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) send(line);
}

void UciStream::handleGo(const Command& command) {
  if (!_position.isSet()) {
    // The last position was refused: nothing the program could search.
    deliver("bestmove 0000", command.ticket);
    return;
  }
  if (_limitStrength) {
    int floorElo = 0, ceilingElo = 0;
    {
      std::lock_guard lock(_stateMutex);
      floorElo = _floorElo;
      ceilingElo = _ceilingElo;
    }
    const double share = handicapFor(_requestedElo, floorElo, ceilingElo).randomMoveShare;
    // A request for 1100 with a floor of 1350 gives a share of about 0.06, so some 6 in 100 go
    // commands get a random move. A share of 0 draws no number.
    if (share > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(_random) < share) {
      deliver("bestmove " + _position.randomLegalMove(_random), command.ticket);
      return;
    }
  }
  {
    std::lock_guard lock(_stateMutex);
    // Set before the go is sent: a quick bestmove could otherwise arrive first, and the search
    // would then look unfinished.
    _searching = true;
    _searchTicket = command.ticket;
  }
  send(command.line);
}

void UciStream::stopSearchAndWait() {
  send("stop");
  std::unique_lock lock(_stateMutex);
  // The condition is checked before waiting, so a bestmove that came before the lock is not
  // missed. The program's exit ends the wait too.
  if (!_searchEnded.wait_for(lock, kStopAnswerLimit, [&] { return !_searching; })) {
    platform::logError("First engine: the engine program did not answer a stop; replacing it");
    // Cleared first, so that onChildExit finds no search to answer when the program is torn down.
    _searching = false;
    auto hung = std::move(_child);
    // The child's callbacks take this mutex, so it must be free while the child is destroyed.
    lock.unlock();
    hung.reset();  // the next command starts it again
  }
}

void UciStream::onChildLine(std::string_view view) {
  std::string line(view);
  std::uint64_t ticket = 0;
  bool ofSearch = false;
  {
    std::lock_guard lock(_stateMutex);
    // Read together with the line's effect on the search, before a following go can put its own
    // ticket there.
    ticket = _searchTicket;
    if (startsWith(line, "bestmove")) {
      ofSearch = true;
      _searching = false;
      _searchEnded.notify_all();
      if (startsWith(line, "bestmove (none)")) line = "bestmove 0000";
    } else if (startsWith(line, "info")) {
      ofSearch = true;
    } else if (startsWith(line, "option name UCI_Elo ")) {
      const auto parts = words(line);
      _floorElo = spinBound(parts, "min", _floorElo);
      _ceilingElo = spinBound(parts, "max", _ceilingElo);
    }
  }
  std::lock_guard lock(_deliveryMutex);
  if (ofSearch && ticket != _ticket) return;  // an answer to an older owner's search
  // Lines that belong to no search, such as readyok, go to whichever callback is current.
  if (_callback) _callback(line);
}

void UciStream::onChildExit() {
  bool wasSearching = false;
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(_stateMutex);
    wasSearching = _searching;
    ticket = _searchTicket;
    _searching = false;
    // Wakes stopSearchAndWait, which would otherwise sit out its full limit for a program that is
    // gone.
    _searchEnded.notify_all();
  }
  // A search the program died in is answered, so that its owner asks again (and so restarts the program).
  if (wasSearching) deliver("bestmove 0000", ticket);
}

void UciStream::deliver(const std::string& line, std::uint64_t ticket) {
  std::lock_guard lock(_deliveryMutex);
  // Clearing a callback leaves the ticket as it is, so a matching ticket alone does not prove
  // there is a callback.
  if (ticket == _ticket && _callback) _callback(line);
}

}  // namespace sablecrest
