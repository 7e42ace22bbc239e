#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/corvane/Engine.h"

namespace corvane {

// The UCI conversation with one engine object, the one front of the engine for the UCI program and the
// game's adapter alike: it reads one command line at a time, drives the engine and answers. Every "go"
// ends in exactly one bestmove line; a command or value the session cannot use is answered with an info
// string or ignored, and never keeps the next command from being read.
class UciSession {
 public:
  using Output = std::function<void(const std::string&)>;
  // An option the session does not know, offered to the front that owns it (the name in lower case);
  // true when the front took it.
  using ExtraOption = std::function<bool(const std::string& name, const std::string& value)>;

  // The bounds the options are clamped to, as "uci" advertises them. The table is allocated whole.
  static constexpr int MinHashMegabytes = 1;
  static constexpr int MaxHashMegabytes = 1024;
  static constexpr int MaxPvCount = MaxMoves;
  static constexpr int MaxTemperature = 3000;

  // `say` takes the session's own answers; the search's lines go through the engine's output callback.
  UciSession(Engine& engine, Output say, ExtraOption extraOption = {});

  // Handles one command line; false after "quit", once a running search has ended.
  bool handle(std::string_view line);

  // How the session reads words, for the options a front adds: a word in lower case, and a whole word
  // that is a decimal integer clamped into [low, high] however many digits it has (none when it is not).
  static std::string lowered(std::string word);
  static std::optional<std::int64_t> clampedInteger(std::string_view word, std::int64_t low,
                                                    std::int64_t high);

  // What a "go" asks for. Numbers are clamped into their range; a value that is not a number is reported
  // and left out, so the search runs as if it had not been given.
  // Without limits a search runs until it is stopped.
  struct GoRequest {
    static constexpr int NoMoveTime = std::numeric_limits<int>::max() / 3;
    static constexpr std::int64_t NoNodeLimit = std::numeric_limits<std::int64_t>::max();
    bool byClock = false;
    int maxDepth = MaxPly;
    int moveTimeMs = NoMoveTime;
    int remainingMs = 0;
    int incrementMs = 0;
    int movesToGo = 0;
    std::int64_t nodeLimit = NoNodeLimit;
    std::vector<Move> moves;
    bool ponder = false;
  };
  GoRequest readGo(const std::vector<std::string>& words);

 private:
  void position(const std::vector<std::string>& words);
  void go(const std::vector<std::string>& words);
  void setOption(const std::vector<std::string>& words);
  void newGame();

  Engine& engine_;
  Output say_;
  ExtraOption extraOption_;
  // After a refused position the engine still holds the one before: it must not be searched.
  bool positionRefused_ = false;
};

}  // namespace corvane
