#include "chessapi/endpoint/CorvaneEngine.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <sstream>

#include "Quillmarsh/utils/Utils.h"
#include "chessapi/endpoint/CorvaneNetworkLoader.h"
#include "engines/corvane/Notation.h"
#include "engines/corvane/Position.h"

namespace {

constexpr int kDefaultDepth = 128;
constexpr int kDefaultMoveTime = std::numeric_limits<int>::max() / 3;
// The table is allocated whole at once, so the size asked for is bounded.
constexpr long long kMaxHashMegabytes = 256;

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ' ');)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The whole text as an integer, or none (option values are read leniently: a bad one changes nothing).
std::optional<long long> integerOf(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::logic_error&) {
  }
  return std::nullopt;
}

// A go value: not an integer is a failure raised to the writer.
int goValue(const std::string& text) {
  std::size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size()) throw std::invalid_argument("not an integer: " + text);
  return value;
}

// The adapter the package's output goes to. The package's callback reaches it through here, under a lock,
// so that an adapter that goes away is never called again.
struct OutputRoute {
  std::recursive_mutex mutex;
  CorvaneEngine* newest = nullptr;
};

OutputRoute& outputRoute() {
  static OutputRoute route;
  return route;
}

}  // namespace

CorvaneEngine::CorvaneEngine(int baseElo) : _baseElo(baseElo) {
  CorvaneNetworkLoader::EnsureLoaded();
  {
    std::lock_guard lock(outputRoute().mutex);
    outputRoute().newest = this;
  }
  corvane::Engine::setOutputCallback([](const std::string& line) {
    std::lock_guard lock(outputRoute().mutex);
    if (outputRoute().newest) outputRoute().newest->OnEngineOutput(line);
  });
  _engine = std::make_unique<corvane::Engine>();
  _engine->initialise();
  _isOpen = true;
}

CorvaneEngine::~CorvaneEngine() {
  if (_engine) _engine->stop();
  std::lock_guard lock(outputRoute().mutex);
  if (outputRoute().newest == this) outputRoute().newest = nullptr;
}

IChessEngine::LineCallback CorvaneEngine::onNewLine() const {
  std::lock_guard lock(_callbackMutex);
  return _onNewLine;
}

void CorvaneEngine::setOnNewLine(LineCallback callback) {
  std::lock_guard lock(_callbackMutex);
  _onNewLine = std::move(callback);
}

void CorvaneEngine::OnEngineOutput(const std::string& message) {
  LineCallback callback = onNewLine();
  if (callback) callback(message);
}

void CorvaneEngine::send(const std::string& line) {
  OnEngineOutput(line);
}

void CorvaneEngine::stop() {
  if (_engine) _engine->stop();
}

void CorvaneEngine::write(const std::string& command) {
  const std::vector<std::string> parts = split(trimmed(command));
  if (parts.empty()) return;
  const std::string keyword = lowered(parts[0]);
  if (keyword == "uci") {
    send("id name Corvane");
    send("id author the Corvane developers");
    send("uciok");
  } else if (keyword == "isready") {
    send("readyok");
  } else if (keyword == "ucinewgame") {
    stop();
    _engine->options = corvane::Engine::defaultOptions();
    _limitStrength = false;
  } else if (keyword == "position") {
    setUpPosition(command);
  } else if (keyword == "go") {
    const SearchRequest r = parseGo(parts, *_engine);
    std::vector<corvane::Move> moves;
    for (const std::string& m : r.moves) moves.push_back(*_engine->moveFromUci(m));
    if (r.byClock) {
      _engine->searchByClock(r.remainingMs, r.incrementMs, r.movesToGo, r.maxDepth, r.nodeLimit, moves,
                             r.ponder);
    } else {
      _engine->searchByDepthAndTime(r.maxDepth, r.moveTimeMs, r.nodeLimit, moves, r.ponder);
    }
  } else if (keyword == "stop") {
    stop();
  } else if (keyword == "quit") {
    stop();
    _isOpen = false;
  } else if (keyword == "setoption") {
    setOption(parts);
  }
}

void CorvaneEngine::setUpPosition(const std::string& command) {
  stop();
  const auto movesAt = command.find(" moves ");
  const std::string setup = command.substr(0, movesAt);
  if (setup.find("startpos") != std::string::npos) {
    _engine->setStartPosition();
  } else if (const auto fenAt = setup.find("fen "); fenAt != std::string::npos) {
    if (const auto pos = corvane::Position::fromFen(trimmed(setup.substr(fenAt + 4))))
      _engine->setPosition(*pos);
  }
  if (movesAt == std::string::npos) return;
  for (const std::string& move : split(trimmed(command.substr(movesAt + 7)))) _engine->play(move);
}

CorvaneEngine::SearchRequest CorvaneEngine::parseGo(const std::vector<std::string>& parts,
                                                    const corvane::Engine& engine) {
  int times[2] = {0, 0};
  int increments[2] = {0, 0};
  bool clock = false;
  bool infinite = false;
  SearchRequest r;
  r.maxDepth = kDefaultDepth;
  r.moveTimeMs = kDefaultMoveTime;
  r.nodeLimit = std::numeric_limits<long long>::max();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string key = lowered(parts[i]);
    if (key == "infinite") {
      infinite = true;
    } else if (key == "ponder") {
      r.ponder = true;
    } else if (key == "searchmoves") {
      while (i + 1 < parts.size() && engine.moveFromUci(parts[i + 1])) r.moves.push_back(parts[++i]);
    } else if (i + 1 < parts.size()) {
      const std::string& value = parts[i + 1];
      if (key == "wtime") {
        times[0] = goValue(value), clock = true;
      } else if (key == "btime") {
        times[1] = goValue(value), clock = true;
      } else if (key == "winc") {
        increments[0] = goValue(value);
      } else if (key == "binc") {
        increments[1] = goValue(value);
      } else if (key == "movestogo") {
        r.movesToGo = goValue(value);
      } else if (key == "depth") {
        r.maxDepth = goValue(value);
      } else if (key == "nodes") {
        std::size_t used = 0;
        r.nodeLimit = std::stoll(value, &used);
        if (used != value.size()) throw std::invalid_argument("not an integer: " + value);
      } else if (key == "movetime") {
        r.moveTimeMs = goValue(value);
      } else {
        continue;  // not a keyword with a value: the next token is read as a keyword
      }
      ++i;
    }
  }
  const int side = engine.sideToMove() == corvane::White ? 0 : 1;
  if (clock) {
    r.byClock = true;
    r.remainingMs = times[side];
    r.incrementMs = increments[side];
  } else if (infinite) {
    r.maxDepth = kDefaultDepth;
    r.moveTimeMs = kDefaultMoveTime;
  }
  return r;
}

void CorvaneEngine::setOption(const std::vector<std::string>& parts) {
  std::string name, value;
  std::string* collecting = nullptr;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string key = lowered(parts[i]);
    if (key == "name") {
      collecting = &name;
    } else if (key == "value") {
      collecting = &value;
    } else if (collecting) {
      *collecting += (collecting->empty() ? "" : " ") + parts[i];
    }
  }
  const std::string option = lowered(name);
  const std::optional<long long> number = integerOf(value);
  corvane::EngineOptions& options = _engine->options;
  if (option == "hash") {
    if (number && *number > 0)
      corvane::Engine::resizeHash(static_cast<std::size_t>(std::min(*number, kMaxHashMegabytes)));
  } else if (option == "multipv") {
    if (number) options.pvCount = static_cast<int>(*number);
  } else if (option == "threads") {
    if (number) options.threadCount = static_cast<int>(*number);
  } else if (option == "uci_limitstrength") {
    _limitStrength = lowered(trimmed(value)) == "true";
    if (!_limitStrength) options.temperature = 0;
  } else if (option == "uci_elo") {
    if (number && _limitStrength) options.temperature = std::max(0, _baseElo - static_cast<int>(*number));
  } else if (option == "temperature") {
    if (number) options.temperature = std::max(0, static_cast<int>(*number));
  }
}
