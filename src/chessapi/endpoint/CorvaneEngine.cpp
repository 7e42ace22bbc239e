/*
 * Connects the in-process Corvane engine to the IChessEngine interface. Commands go to the UCI
 * session, which calls back for strength options and for its own answers, while search output
 * arrives through the process-wide route to the newest adapter. Both kinds of output meet in
 * OnEngineOutput.
 */
#include "chessapi/endpoint/CorvaneEngine.h"

#include <algorithm>

#include "chessapi/endpoint/CorvaneNetworkLoader.h"

namespace {

constexpr int kMaxBaseElo = 10000;

// The adapter the package's output goes to. The package's callback reaches it through here, under a lock,
// so that an adapter that goes away is never called again.
struct OutputRoute {
  // Recursive because a line handler runs with the lock held, and an adapter created from that
  // handler locks it again.
  std::recursive_mutex mutex;
  CorvaneEngine* newest = nullptr;
};

OutputRoute& outputRoute() {
  static OutputRoute route;
  return route;
}

}  // namespace

CorvaneEngine::CorvaneEngine(int baseElo) : _baseElo(std::clamp(baseElo, 0, kMaxBaseElo)) {
  // Throws when the network cannot be loaded, before the route is touched, so a failed creation
  // leaves the previous adapter receiving output.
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
  // Stopped before locking: search output needs this lock, so holding it while waiting for the
  // search could block both threads.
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
  using corvane::UciSession;
  if (name == "uci_limitstrength") {
    _limitStrength = UciSession::lowered(value) == "true";
    if (!_limitStrength) _engine->options.temperature = 0;
    return true;
  }
  if (name != "uci_elo") return false;
  // Within reach of the temperature, so that the difference is one.
  const auto elo = UciSession::clampedInteger(value, _baseElo - UciSession::MaxTemperature, _baseElo);
  // With base 3200, an Elo of 3100 within the limits gives temperature 100. While the limit is off
  // the value is accepted but not kept, so uci_limitstrength must come first.
  if (elo && _limitStrength) _engine->options.temperature = static_cast<int>(_baseElo - *elo);
  return true;
}
