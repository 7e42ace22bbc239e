#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"
#include "chessapi/endpoint/UciHandle.h"

// The computer of one level, as the game screen makes its moves: an opening-book reply while the game is
// in the book, the level's share of random legal moves, the only legal move, else the level's engine at
// the level's strength for the level's think time, asked again on "0000" and replaced by a random move
// after the third. Each search runs on a thread of its own, so that the caller stays free to stop it.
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
  void waitUntilReady(IChessEngine& engine);
  int thinkTime() const;
  int strength() const;
  std::string randomMove(const std::vector<tarnlock::Move>& moves);
  std::string askEngine(int millis, int strength);
  std::string bestMove(std::int64_t moveTimeMs);
  bool stopRequested();

  int _level;
  bool _fromStart = true;
  tarnlock::ChessBoard _board;
  std::vector<tarnlock::Move> _moves;
  std::mt19937_64 _random{std::random_device{}()};
  std::shared_ptr<ChessBook> _book;
  std::optional<std::string> _bookProblem;

  // Before the handle: its callbacks, on the engine's thread, use them until the handle is gone.
  std::mutex _answerMutex;
  std::condition_variable _answered;
  std::optional<std::string> _answer;
  bool _ready = false;
  bool _stopRequested = false;
  std::unique_ptr<UciHandle> _uci;
  std::thread _search;  // last: it uses every member above
};
