#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "chessapi/endpoint/IChessEngine.h"
#include "engines/corvane/Engine.h"

// The second engine as an IChessEngine: the adapter reads the UCI command text and calls the package's
// engine object; the package's output (one callback for the process) goes to the adapter created last.
// The answers to "uci" and "isready" are delivered within write, on the writer's thread; "stop",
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
  // A "go" with a value that is not an integer throws std::invalid_argument (or std::out_of_range).
  void write(const std::string& command) override;

  void OnEngineOutput(const std::string& message);
  bool isLimitingStrength() const { return _limitStrength; }
  const corvane::EngineOptions& options() const { return _engine->options; }

  // Where a search goes: what the go parser read, for tests of the parser.
  struct SearchRequest {
    bool byClock = false;
    int maxDepth = 0;
    int moveTimeMs = 0;
    int remainingMs = 0;
    int incrementMs = 0;
    int movesToGo = 0;
    long long nodeLimit = 0;
    std::vector<std::string> moves;
    bool ponder = false;
  };
  static SearchRequest parseGo(const std::vector<std::string>& parts, const corvane::Engine& engine);

 private:
  void setUpPosition(const std::string& command);
  void setOption(const std::vector<std::string>& parts);
  void send(const std::string& line);

  mutable std::mutex _callbackMutex;
  LineCallback _onNewLine;
  std::unique_ptr<corvane::Engine> _engine;
  bool _isOpen = false;
  bool _limitStrength = false;
  int _baseElo;
};
