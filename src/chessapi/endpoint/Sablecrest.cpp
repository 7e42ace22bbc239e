/*
 * Relays commands and output between an adapter and the one engine stream the process shares.
 */
#include "chessapi/endpoint/Sablecrest.h"

#include <memory>

#include "chessapi/Fen.h"

sablecrest::UciStream& Sablecrest::Instance() {
  static std::unique_ptr<sablecrest::UciStream> instance = [] {
    auto stream = std::make_unique<sablecrest::UciStream>(sablecrest::StreamConfig::fromEnvironment());
    stream->run();
    return stream;
  }();
  return *instance;
}

Sablecrest::Sablecrest() : uci(Instance()) {
  _ticket = uci.setLineCallback([this](const std::string& line) {
    // Looked up for each line, so a callback set after construction still takes effect.
    LineCallback callback = onNewLine();
    if (callback) callback(line);
  });
  // The shared stream may still hold a previous adapter's position, so each new adapter begins
  // from the starting one.
  uci.write(std::string("position fen ") + tarnlock::Fen::StartPosition);
}

Sablecrest::~Sablecrest() {
  uci.clearLineCallback(_ticket);
}

IChessEngine::LineCallback Sablecrest::onNewLine() const {
  std::lock_guard lock(_callbackMutex);
  return _onNewLine;
}

void Sablecrest::setOnNewLine(LineCallback callback) {
  std::lock_guard lock(_callbackMutex);
  _onNewLine = std::move(callback);
}

void Sablecrest::write(const std::string& command) {
  uci.write(command);
}
