#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "engines/corvane/Types.h"

namespace corvane {

enum Bound : int { BoundNone = 0, BoundUpper = 1, BoundLower = 2, BoundExact = 3 };

struct TTHit {
  Move move;
  Score score;
  Score eval;
  int depth;
  Bound bound;
};

// The table of the process, shared by every engine object. Entries are written without locks; each
// stores its key xor-ed with its data, so a torn read from two writers is simply a miss.
class TranspositionTable {
 public:
  static constexpr std::size_t DefaultMegabytes = 32;

  // The table a search starts with. A search keeps the one it took to its end, so a resize never waits
  // for a search (one that ponders may run for ever); the old table goes with the last search using it.
  static std::shared_ptr<TranspositionTable> current();
  // Makes a table of the new size current; false, with the current one kept, when the memory is not there.
  static bool resize(std::size_t megabytes);

  explicit TranspositionTable(std::size_t megabytes);  // throws std::bad_alloc
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;

  void clear();

  void newSearch() {
    generation_.store((generation_.load(std::memory_order_relaxed) + 1) & 63, std::memory_order_relaxed);
  }
  bool probe(std::uint64_t key, TTHit& hit) const;
  void store(std::uint64_t key, Move move, Score score, Score eval, int depth, Bound bound);
  void prefetch(std::uint64_t key) const { __builtin_prefetch(&buckets_[indexOf(key)]); }
  int permille() const;  // how full the table is, for "hashfull"

 private:
  struct Entry {
    std::atomic<std::uint64_t> check{0};
    std::atomic<std::uint64_t> data{0};
  };
  struct alignas(64) Bucket {
    Entry entries[4];
  };

  std::size_t indexOf(std::uint64_t key) const {
    __extension__ using Wide = unsigned __int128;
    return std::size_t((Wide(key) * bucketCount_) >> 64);
  }

  std::unique_ptr<Bucket[]> buckets_;
  std::size_t bucketCount_ = 0;
  std::atomic<unsigned> generation_{0};
};

}  // namespace corvane
