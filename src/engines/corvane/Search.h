#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engines/corvane/Evaluator.h"
#include "engines/corvane/History.h"
#include "engines/corvane/MoveGen.h"
#include "engines/corvane/TimeManager.h"

namespace corvane {

class TranspositionTable;

struct SearchLimits {
  enum class Time { Unlimited, Fixed, Clock };
  int maxDepth = 128;
  std::int64_t nodeLimit = std::numeric_limits<std::int64_t>::max();
  Time time = Time::Unlimited;
  int moveTimeMs = 0;
  int remainingMs = 0;
  int incrementMs = 0;
  int movesToGo = 0;
  std::vector<Move> searchMoves;  // empty: every legal move
  bool ponder = false;            // no time limit until a ponder hit, and the answer waits for a stop or one
  int multiPv = 1;
  int temperature = 0;
};

// Set by whoever wants a running search to end; the search waits on it when it must not answer yet.
class StopSignal {
 public:
  void reset(bool ponder);
  void request();
  // The move pondered on was played: the search now runs under its own limits and answers when done.
  void ponderHit();
  bool requested() const { return flag_.load(std::memory_order_relaxed); }
  bool pondering() const { return pondering_.load(std::memory_order_relaxed); }
  // Returns once a stop is requested or the pondering has ended.
  void waitWhilePondering();

 private:
  std::atomic<bool> flag_{false};
  std::atomic<bool> pondering_{false};
  std::mutex mutex_;
  std::condition_variable condition_;
};

using LineSink = std::function<void(const std::string&)>;

// One search thread's state: the tree search, its tables and the accumulator stack.
class Search {
 public:
  Search();

  // Searches `root` within `limits`, sending info lines and then exactly one bestmove line to `emit`.
  void run(const Position& root, const SearchLimits& limits, StopSignal& stop, const LineSink& emit,
           std::mt19937_64& random);

  void clearHistory() { history_->clear(); }
  std::uint64_t nodes() const { return nodes_; }

 private:
  struct RootMove {
    Move move;
    Score score = -ScoreInfinite;
    Score previousScore = -ScoreInfinite;
    int selDepth = 0;
    std::vector<Move> pv;
  };

  Score searchRoot(Position& pos, Score alpha, Score beta, int depth);
  Score negamax(Position& pos, Score alpha, Score beta, int depth, int ply, bool cutNode,
                Move excluded = Move());
  Score quiescence(Position& pos, Score alpha, Score beta, int ply);
  Score evaluate(const Position& pos);
  Score corrected(const Position& pos, Score raw) const;
  void updateCorrection(const Position& pos, Score rawEval, Score best, int depth);
  bool checkStop();
  // The time limits of the search, started when it begins or, for a pondering one, at the ponder hit.
  void startTime();
  void followPonderHit();
  void makeMove(Position& pos, Move m, int ply);
  void unmakeMove(Position& pos, Move m);
  void updatePv(int ply, Move m);
  void rewardCutoff(const Position& pos, Move best, const Move* quiets, int quietCount, const Move* captures,
                    int captureCount, int depth, int ply);
  void updateContinuations(int ply, Piece piece, Square to, int bonus);
  void reportIteration(int depth, int lines, const LineSink& emit) const;
  std::string infoLine(int depth, int index, const RootMove& rm) const;

  std::unique_ptr<History> history_;
  Evaluator evaluator_;
  TimeManager time_;
  StopSignal* stop_ = nullptr;
  const SearchLimits* limits_ = nullptr;
  TranspositionTable* table_ = nullptr;  // the one this search took when it began
  bool pondering_ = false;
  std::vector<RootMove> rootMoves_;
  int pvIndex_ = 0;
  int rootDepth_ = 0;
  int selDepth_ = 0;
  bool stopped_ = false;
  std::uint64_t nodes_ = 0;
  Move currentMove_[MaxPly + 4];
  History::PieceTo* continuationRow_[MaxPly + 4];  // of the move made at each ply; null for a null move
  Score staticEval_[MaxPly + 4];
  Move pv_[MaxPly + 4][MaxPly + 4];
  int pvLength_[MaxPly + 4];
};

}  // namespace corvane
