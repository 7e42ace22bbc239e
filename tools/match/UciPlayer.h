#pragma once
// One UCI program taking part in a match: started as a child process, asked for moves with a deadline.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/threading/ChildProcess.h"

namespace match {

struct EngineSpec {
  std::string name;
  std::vector<std::string> argv;
  std::vector<std::pair<std::string, std::string>> options;  // sent as setoption before the games
};

// Reads "name=NAME cmd=PROGRAM ARGS arg=EXTRA option.NAME=VALUE" words into a spec (cmd is split at spaces,
// never given to a shell). Gives nullopt and the reason when a word is not understood.
std::optional<EngineSpec> parseEngineSpec(const std::vector<std::string>& words, std::string* error);

class UciPlayer {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the program and completes the uci / setoption / isready handshake within `timeout`.
  static std::unique_ptr<UciPlayer> start(const EngineSpec& spec, std::chrono::milliseconds timeout,
                                          std::string* error);
  ~UciPlayer();
  UciPlayer(const UciPlayer&) = delete;
  UciPlayer& operator=(const UciPlayer&) = delete;

  // Sends the position and the go command; gives the move of the "bestmove" line, or nullopt when none
  // came before `deadline` (or the program ended).
  std::optional<std::string> bestMove(const std::string& positionCommand, const std::string& goCommand,
                                      Clock::time_point deadline);

 private:
  UciPlayer() = default;
  void onLine(std::string_view line);
  void onExit();
  // The first line starting with `prefix` (as a whole word) before the deadline; earlier lines are dropped.
  std::optional<std::string> waitForLine(const std::string& prefix, Clock::time_point deadline);

  std::unique_ptr<platform::ChildProcess> child_;
  std::mutex mutex_;
  std::condition_variable linesChanged_;
  std::deque<std::string> lines_;
  bool ended_ = false;
};

}  // namespace match
