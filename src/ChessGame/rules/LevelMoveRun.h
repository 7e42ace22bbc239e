#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChessGame/rules/LevelMoveChoice.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"
#include "chessapi/endpoint/UciHandle.h"

// One level's move, found on the caller's thread: an opening-book reply while the game is in the book (only
// a legal one), the level's share of random legal moves, the only legal move, else the level's engine,
// stopped softly at one and a half think times and given up at its watchdog, asked again on "0000", and a
// random legal move after the third "0000" or a hard stop.
class LevelMoveRun {
 public:
  enum class Path { Book, Random, Forced, Engine, Backup, NoMove };
  struct Choice {
    std::string move;  // UCI text; "0000" when there is no legal move
    Path path = Path::NoMove;
  };
  struct Game {
    const tarnlock::ChessBoard& board;
    const std::vector<tarnlock::Move>& moves;  // from the start position, oldest first
    bool fromStart = true;                     // the game began at the start position
  };

  // Takes the started handle of the level's engine; `book` may be null.
  LevelMoveRun(std::unique_ptr<UciHandle> uci, int level, std::shared_ptr<const ChessBook> book,
               std::uint64_t seed);
  ~LevelMoveRun();

  // `thinkMillis` above 0 replaces the level's think time.
  Choice choose(const Game& game, std::int64_t thinkMillis);
  // The move that needs no engine: NoMove without a legal move, else a legal book reply (only in a game
  // from the start position; `book` may be null), the level's random share (filtered by SmartRandom when
  // the remote switch is on), or the only legal move; none when the engine must choose.
  static std::optional<Choice> quickChoice(const Game& game, const std::vector<tarnlock::Move>& legal,
                                           const ChessBook* book, int level, std::mt19937_64& random);
  // A uniformly chosen move of a list that is not empty.
  static std::string randomMove(const std::vector<tarnlock::Move>& moves, std::mt19937_64& random);
  // From any thread: the running search answers at once with its best move so far and no retry follows.
  void stop();
  // Called before a new choice is started, so that a stop sent after it is not lost.
  void clearStop();

 private:
  std::optional<std::string> askEngine(const std::string& fen, const LevelMoveChoice::Attempt& attempt,
                                       int strength);

  int _level;
  std::shared_ptr<const ChessBook> _book;
  std::mt19937_64 _random;

  // Before the handle: its callbacks, on the engine's thread, use them until the handle is gone.
  std::mutex _answerMutex;
  std::condition_variable _answered;
  std::optional<std::string> _answer;
  bool _stopRequested = false;
  std::unique_ptr<UciHandle> _uci;
};
