#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ChessGame/rules/LevelMoveRun.h"
#include "chessapi/ChessBoard.h"

// The computer of one level, as the game screen makes its moves (the game's own move choice). Each search
// runs on a thread of its own, so that the caller stays free to stop it.
class LevelPlayer {
 public:
  using Answer = std::function<void(const std::string& move)>;

  // Raises what starting the level's engine raises (a damaged network of our engine, for one).
  explicit LevelPlayer(int level);
  // Stops the running search, which still answers.
  ~LevelPlayer();

  // "position startpos|fen FEN [moves ...]"; false when it cannot be read. A running search is stopped.
  bool setPosition(const std::string& command);
  // Starts the search for the move to play; `answer` gets it in UCI text, on the search's thread.
  // `moveTimeMs` above 0 replaces the level's think time. A running search is stopped and answers first.
  void go(std::int64_t moveTimeMs, Answer answer);
  // Makes the running search answer at once with the engine's best move so far; nothing when idle.
  void stop();
  // Stops the running search and waits for its answer.
  void finish();

  // Why the opening book is not played, when its resource is damaged.
  const std::optional<std::string>& bookProblem() const { return _bookProblem; }

 private:
  void waitUntilReady(UciHandle& uci, IChessEngine& engine);

  bool _fromStart = true;
  tarnlock::ChessBoard _board;
  std::vector<tarnlock::Move> _moves;
  std::optional<std::string> _bookProblem;

  // Before the run: the engine's start-up callback uses them until the ready line has come.
  std::mutex _readyMutex;
  std::condition_variable _readyChanged;
  bool _ready = false;
  std::unique_ptr<LevelMoveRun> _run;
  std::thread _search;  // last: it uses every member above
};
