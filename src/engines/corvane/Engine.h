#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engines/corvane/Network.h"
#include "engines/corvane/Position.h"
#include "engines/corvane/Search.h"

namespace corvane {

struct EngineOptions {
  std::int32_t pvCount = 1;      // principal variations reported (multi-PV)
  std::int32_t threadCount = 1;  // accepted for the UCI option; every search runs on one thread
  std::int32_t temperature = 0;  // 0 = full strength; T > 0 plays like Elo 3200 - T (TemperatureModel)
};

// One engine object: a position, options and a search thread. Output (info and bestmove lines) of every
// engine object goes to the one class-wide output callback.
class Engine {
 public:
  using OutputCallback = std::function<void(const std::string&)>;

  static EngineOptions& defaultOptions();
  // Replaces the callback for every engine object; lines are delivered on the search threads.
  static void setOutputCallback(OutputCallback callback);
  // Replaces the process-wide transposition table for the searches that start from now on (running ones
  // keep theirs); false, with the table kept, when the memory for the new one is not there.
  static bool resizeHash(std::size_t megabytes);

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Ready for a new game: the start position, the default options, no learnt move ordering.
  void initialise();

  EngineOptions options;

  // Tells a running search to end and waits until its thread has delivered the bestmove line.
  void stop();
  // The move pondered on was played: the pondering search goes on under its limits and answers by itself.
  void ponderHit();
  // Waits for a running search to end by its own limits (a pondering search ends only on stop or ponder hit).
  void waitForSearch();
  bool isSearching() const;

  void setStartPosition();
  void setPosition(const Position& pos);
  // Plays a move given in UCI text; false, with the position unchanged, when it is not legal here.
  bool play(std::string_view uciMove);
  std::optional<Move> moveFromUci(std::string_view uciMove) const;
  const Position& position() const { return position_; }
  Color sideToMove() const { return position_.sideToMove(); }

  // Both return at once; the search runs on the engine's own thread.
  void searchByDepthAndTime(int maxDepth, int moveTimeMs, std::int64_t nodeLimit, std::vector<Move> moves,
                            bool ponder);
  void searchByClock(int remainingMs, int incrementMs, int movesToGo, int maxDepth, std::int64_t nodeLimit,
                     std::vector<Move> moves, bool ponder);

  // The source of the temperature's move choice; seeded from the system's entropy at construction.
  void seedRandom(std::uint64_t seed) { random_.seed(seed); }

 private:
  void start(SearchLimits limits);

  Position position_;
  std::unique_ptr<Search> search_;
  StopSignal stopSignal_;
  std::thread thread_;
  std::mt19937_64 random_;
};

}  // namespace corvane
