#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <shared_mutex>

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

// The one table of the process, shared by every engine object. Entries are written without locks; each
// stores its key xor-ed with its data, so a torn read from two writers is simply a miss.
class TranspositionTable {
 public:
  static constexpr std::size_t DefaultMegabytes = 32;

  static TranspositionTable& instance();

  // Rebuilds the table at the new size; waits for running searches, which hold searchLock().
  void resize(std::size_t megabytes);
  void clear();
  std::shared_mutex& searchLock() { return resizeMutex_; }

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

  TranspositionTable();
  std::size_t indexOf(std::uint64_t key) const {
    __extension__ using Wide = unsigned __int128;
    return std::size_t((Wide(key) * bucketCount_) >> 64);
  }

  std::unique_ptr<Bucket[]> buckets_;
  std::size_t bucketCount_ = 0;
  std::atomic<unsigned> generation_{0};
  std::shared_mutex resizeMutex_;
};

}  // namespace corvane
