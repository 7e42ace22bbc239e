#include "chessapi/endpoint/CorvaneEngine.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "chessapi/endpoint/CorvaneNetworkLoader.h"

namespace {

constexpr int kMaxBaseElo = 10000;

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The whole text as an integer, or none (a bad Elo changes nothing).
std::optional<long long> integerOf(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::logic_error&) {
  }
  return std::nullopt;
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

CorvaneEngine::CorvaneEngine(int baseElo) : _baseElo(std::clamp(baseElo, 0, kMaxBaseElo)) {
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
  _session = std::make_unique<corvane::UciSession>(
      *_engine, [this](const std::string& line) { OnEngineOutput(line); },
      [this](const std::string& name, const std::string& value) { return setStrengthOption(name, value); });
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

void CorvaneEngine::stop() {
  if (_engine) _engine->stop();
}

void CorvaneEngine::write(const std::string& command) {
  if (!_session->handle(command)) _isOpen = false;
}

bool CorvaneEngine::setStrengthOption(const std::string& name, const std::string& value) {
  if (name == "uci_limitstrength") {
    _limitStrength = lowered(value) == "true";
    if (!_limitStrength) _engine->options.temperature = 0;
    return true;
  }
  if (name != "uci_elo") return false;
  const std::optional<long long> elo = integerOf(value);
  if (elo && _limitStrength) {
    // The Elo is first brought within reach of the temperature, so nothing overflows.
    const long long lowest = _baseElo - corvane::UciSession::MaxTemperature;
    _engine->options.temperature = static_cast<int>(_baseElo - std::clamp(*elo, lowest, 0LL + _baseElo));
  }
  return true;
}
