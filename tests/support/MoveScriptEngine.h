#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/IChessEngine.h"

namespace testsupport {

// An engine that plays the moves of a script, one per search, and the first legal move once the script is
// spent; it answers on a thread of its own, as a real engine does. A search whose scripted reply is kSilent
// is never answered, not even when stopped (an engine that froze).
class MoveScriptEngine : public IChessEngine {
 public:
  static constexpr const char* kSilent = "(silent)";
  struct Script {
    std::mutex mutex;
    std::deque<std::string> replies;
    int searches = 0;
  };

  explicit MoveScriptEngine(Script& script) : _script(script) {}
  ~MoveScriptEngine() override { join(); }

  LineCallback onNewLine() const override { return _onNewLine; }
  void setOnNewLine(LineCallback callback) override { _onNewLine = std::move(callback); }
  bool start(const std::string&) override { return true; }
  void startAsyncListener() override {}
  void stop() override { join(); }
  bool isOpen() const override { return true; }

  void write(const std::string& command) override {
    static const std::string kPosition = "position fen ";
    if (command.rfind(kPosition, 0) == 0) _fen = command.substr(kPosition.size());
    if (command.rfind("go", 0) != 0) return;
    std::string move;
    {
      std::lock_guard lock(_script.mutex);
      ++_script.searches;
      if (!_script.replies.empty()) {
        move = _script.replies.front();
        _script.replies.pop_front();
      }
    }
    if (move == kSilent) return;
    if (move.empty()) {
      const std::vector<tarnlock::Move> legal = tarnlock::ChessBoard(tarnlock::Fen(_fen)).getLegalMoves();
      move = legal.empty() ? "0000" : legal.front().toEngineString();
    }
    join();
    _reply = std::thread([this, line = "bestmove " + move] { _onNewLine(line); });
  }

 private:
  void join() {
    if (_reply.joinable()) _reply.join();
  }

  Script& _script;
  LineCallback _onNewLine;
  std::string _fen;
  std::thread _reply;
};

}  // namespace testsupport
