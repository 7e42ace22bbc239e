#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "chessapi/endpoint/IChessEngine.h"
#include "engines/corvane/Engine.h"
#include "engines/corvane/UciSession.h"

// The second engine as an IChessEngine: the engine's own UCI session reads the command text, and the
// adapter adds what only the game asks for, its strength: with UCI_LimitStrength on, UCI_Elo sets the
// temperature to the base Elo the caller names minus that Elo. The package's output (one callback for the
// process) goes to the adapter created last; the session's own answers ("uciok", "readyok", info strings, the
// "bestmove 0000" of a refused position) are delivered within write, on the writer's thread. "stop",
// "position", "ucinewgame" and "quit" return only when a running search has ended.
class CorvaneEngine : public IChessEngine {
 public:
  // The Elo that temperature 0 plays like, when the caller names none.
  static constexpr int kDefaultBaseElo = 3200;

  // baseElo: the full strength a UCI_Elo is subtracted from to give the temperature.
  explicit CorvaneEngine(int baseElo = kDefaultBaseElo);
  ~CorvaneEngine() override;

  LineCallback onNewLine() const override;
  void setOnNewLine(LineCallback callback) override;
  bool start(const std::string&) override { return true; }
  void startAsyncListener() override {}
  void stop() override;
  bool isOpen() const override { return _isOpen; }
  void write(const std::string& command) override;

  void OnEngineOutput(const std::string& message);
  bool isLimitingStrength() const { return _limitStrength; }
  const corvane::EngineOptions& options() const { return _engine->options; }

 private:
  bool setStrengthOption(const std::string& name, const std::string& value);

  mutable std::mutex _callbackMutex;
  LineCallback _onNewLine;
  std::unique_ptr<corvane::Engine> _engine;
  std::unique_ptr<corvane::UciSession> _session;
  bool _isOpen = false;
  bool _limitStrength = false;
  int _baseElo;
};
