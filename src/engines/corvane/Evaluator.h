#pragma once

#include <memory>

#include "engines/corvane/Network.h"
#include "engines/corvane/Position.h"

namespace corvane {

// The network's accumulators along the current search line. A move only records what it changed; the
// accumulators are brought up to date when a position is evaluated, from the nearest computed ancestor,
// or rebuilt from the board when that side's king changed bucket or half of the board.
class Evaluator {
 public:
  void setNetwork(std::shared_ptr<const Network> net);
  const Network& network() const { return *network_; }

  void reset(const Position& pos);  // the root of a search
  void push(const Position& after, const DirtyPieces& dirty);
  void pushNull();
  void pop() { --top_; }

  // Centipawns from the side to move's view.
  int evaluate(const Position& pos);

  // A full evaluation without any stack, for tests and single positions.
  static int evaluateFromScratch(const Network& net, const Position& pos);

 private:
  struct alignas(64) Entry {
    std::int16_t values[2][network::HiddenSize];
    bool computed[2];
    bool rebuild[2];
    DirtyPieces dirty;
  };

  // The last accumulator built for each king bucket and half of the board, with the pieces it holds:
  // a rebuild then only applies the difference to the current board.
  struct alignas(64) CachedAccumulator {
    std::int16_t values[network::HiddenSize];
    Bitboard pieces[12];
    bool valid;
  };

  void bringUpToDate(const Position& pos, Color perspective);
  void rebuild(const Position& pos, Color perspective, std::int16_t* out);

  std::shared_ptr<const Network> network_ = Network::current();
  std::unique_ptr<Entry[]> stack_ = std::make_unique<Entry[]>(MaxPly + 16);
  std::unique_ptr<CachedAccumulator[]> cache_ =
      std::make_unique<CachedAccumulator[]>(2 * network::InputBuckets * 2);
  int top_ = 0;
};

}  // namespace corvane
