#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "chessapi/endpoint/IChessEngine.h"

namespace testsupport {

// What the engine does with one search: the lines it sends first, the best move it sends at once, and the
// one it sends when stopped; no best move keeps it silent.
struct Search {
  std::optional<std::string> onGo;
  std::optional<std::string> onStop = std::nullopt;
  std::vector<std::string> lines = {};
};

// An engine that answers each search from a script, on a thread of its own as a real engine does. Every
// engine made on one script takes the next search of the script, so a restarted engine goes on with it.
class ScriptedEngine : public IChessEngine {
 public:
  struct Script {
    std::vector<Search> searches;
    std::vector<std::string> written;
    std::size_t next = 0;
    // Engines made on the script, how many of them start at all, and after how many searches each one
    // stops working (none: never).
    int made = 0;
    int starting = 1 << 20;
    std::optional<int> searchesBeforeDeath;
    std::mutex mutex;
    std::condition_variable idle;
    int replying = 0;

    void reset(std::vector<Search> script) {
      std::lock_guard lock(mutex);
      searches = std::move(script);
      written.clear();
      next = 0;
    }
    std::vector<std::string> writtenWith(const std::string& prefix) {
      std::lock_guard lock(mutex);
      std::vector<std::string> lines;
      for (const std::string& line : written)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
      return lines;
    }
    // Every reply sent so far has been delivered.
    void waitIdle() {
      std::unique_lock lock(mutex);
      idle.wait(lock, [&] { return replying == 0; });
    }
  };

  explicit ScriptedEngine(Script& script) : _script(script) {
    std::lock_guard lock(_script.mutex);
    _index = _script.made++;
  }
  ~ScriptedEngine() override { joinReplies(); }

  LineCallback onNewLine() const override { return _onNewLine; }
  void setOnNewLine(LineCallback callback) override { _onNewLine = std::move(callback); }
  bool start(const std::string&) override {
    std::lock_guard lock(_script.mutex);
    _started = _index < _script.starting;
    return _started;
  }
  void startAsyncListener() override {}
  void stop() override { joinReplies(); }
  bool isOpen() const override {
    std::lock_guard lock(_script.mutex);
    return _started && (!_script.searchesBeforeDeath || _searches < *_script.searchesBeforeDeath);
  }

  void write(const std::string& command) override {
    std::lock_guard lock(_script.mutex);
    _script.written.push_back(command);
    const bool dead = _script.searchesBeforeDeath && _searches >= *_script.searchesBeforeDeath;
    if (dead) return;
    if (command.rfind("go", 0) == 0) {
      ++_searches;
      _pending = _script.next < _script.searches.size() ? _script.searches[_script.next++] : Search{};
      reply(_pending.lines, _pending.onGo);
    } else if (command == "stop") {
      reply({}, _pending.onStop);
      _pending = {};
    }
  }

 private:
  // Under the script's lock.
  void reply(std::vector<std::string> lines, const std::optional<std::string>& move) {
    if (!move && lines.empty()) return;
    if (move) {
      lines.push_back("bestmove " + *move);
      _pending = {};
    }
    ++_script.replying;
    _replies.emplace_back([this, lines = std::move(lines)] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      for (const std::string& line : lines) _onNewLine(line);
      std::lock_guard lock(_script.mutex);
      --_script.replying;
      _script.idle.notify_all();
    });
  }
  void joinReplies() {
    for (std::thread& reply : _replies)
      if (reply.joinable()) reply.join();
  }

  Script& _script;
  int _index = 0;
  bool _started = false;
  int _searches = 0;
  LineCallback _onNewLine;
  Search _pending;
  std::vector<std::thread> _replies;
};

}  // namespace testsupport
