#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/endpoint/UciHandle.h"

// The computer of one level, as the game screen makes its moves: an opening-book reply while the game is
// in the book, the level's share of random legal moves, the only legal move, else the level's engine at
// the level's strength for the level's think time, asked again on "0000" and replaced by a random move
// after the third.
class LevelPlayer {
 public:
  explicit LevelPlayer(int level);

  // "position startpos|fen FEN [moves ...]"; false when it cannot be read.
  bool setPosition(const std::string& command);
  // The move to play in UCI text; `moveTimeMs` above 0 replaces the level's think time.
  std::string bestMove(int moveTimeMs);

 private:
  void waitUntilReady(IChessEngine& engine);
  int thinkTime() const;
  int strength() const;
  std::string randomMove(const std::vector<tarnlock::Move>& moves);
  std::string askEngine(int millis, int strength);

  int _level;
  bool _fromStart = true;
  tarnlock::ChessBoard _board;
  std::vector<tarnlock::Move> _moves;
  std::mt19937_64 _random{std::random_device{}()};

  // Before the handle: its callbacks, on the engine's thread, use them until the handle is gone.
  std::mutex _answerMutex;
  std::condition_variable _answered;
  std::optional<std::string> _answer;
  bool _ready = false;
  std::unique_ptr<UciHandle> _uci;
};
