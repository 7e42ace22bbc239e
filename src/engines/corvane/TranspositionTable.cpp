/*
 * Caches search results for the whole process under 64-bit position keys. Each entry is two
 * relaxed atomic words, the packed result and that word xor-ed with the key, and probe accepts an
 * entry only when the two give the key back. store looks at the four entries of one bucket and
 * reuses the one with the same key, or else the one worth least by depth and age. current and
 * resize swap a shared pointer under a mutex, while probe, store and clear take no lock.
 */
#include "engines/corvane/TranspositionTable.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <new>

namespace corvane {

namespace {

// data: move 16 | score 16 | eval 16 | depth 8 | generation 6 | bound 2
std::uint64_t pack(Move move, Score score, Score eval, int depth, unsigned generation, Bound bound) {
  // The casts through 16 unsigned bits stop a negative score from filling the fields above it: -5
  // becomes 0xFFFB in bits 16 to 31 and nothing more. The generation must stay below 64, or it
  // would run into the bound.
  return std::uint64_t(move.raw()) | (std::uint64_t(std::uint16_t(std::int16_t(score))) << 16) |
         (std::uint64_t(std::uint16_t(std::int16_t(eval))) << 32) |
         (std::uint64_t(std::uint8_t(depth)) << 48) | (std::uint64_t(generation) << 56) |
         (std::uint64_t(bound) << 62);
}
Move packedMove(std::uint64_t d) {
  return Move::fromRaw(std::uint16_t(d));
}
int packedDepth(std::uint64_t d) {
  return int(std::uint8_t(d >> 48));
}
unsigned packedGeneration(std::uint64_t d) {
  // The mask removes the two bound bits above the generation: generation 5 with BoundExact has the
  // top byte 0xC5, and 0xC5 & 63 is 5.
  return unsigned(d >> 56) & 63;
}
Bound packedBound(std::uint64_t d) {
  return Bound(d >> 62);
}

struct CurrentTable {
  std::mutex mutex;
  std::shared_ptr<TranspositionTable> table;
};

CurrentTable& currentTable() {
  static CurrentTable holder;
  return holder;
}

}  // namespace

std::shared_ptr<TranspositionTable> TranspositionTable::current() {
  CurrentTable& holder = currentTable();
  const std::lock_guard lock(holder.mutex);
  if (!holder.table) holder.table = std::make_shared<TranspositionTable>(DefaultMegabytes);
  return holder.table;
}

bool TranspositionTable::resize(std::size_t megabytes) {
  std::shared_ptr<TranspositionTable> fresh;
  try {
    // The new table is built before the lock is taken, so current() does not wait for the
    // allocation. Until the swap both tables are in memory.
    fresh = std::make_shared<TranspositionTable>(megabytes);
  } catch (const std::bad_alloc&) {
    return false;
  }
  CurrentTable& holder = currentTable();
  const std::lock_guard lock(holder.mutex);
  holder.table = std::move(fresh);
  return true;
}

TranspositionTable::TranspositionTable(std::size_t megabytes) {
  constexpr std::size_t perMegabyte = 1024 * 1024 / sizeof(Bucket);
  // A size whose byte count does not fit the address space cannot be had either.
  if (megabytes > std::numeric_limits<std::size_t>::max() / (1024 * 1024)) throw std::bad_alloc();
  // At least one bucket, even for 0 megabytes, keeps indexOf in range and the divisor in permille
  // above zero.
  bucketCount_ = std::max<std::size_t>(1, megabytes * perMegabyte);
  // The form without exceptions: a sanitizer's allocator hands a refusal back through it instead of aborting.
  buckets_.reset(new (std::nothrow) Bucket[bucketCount_]);
  if (!buckets_) throw std::bad_alloc();
}

void TranspositionTable::clear() {
  for (std::size_t i = 0; i < bucketCount_; ++i)
    for (Entry& e : buckets_[i].entries) {
      e.check.store(0, std::memory_order_relaxed);
      e.data.store(0, std::memory_order_relaxed);
    }
}

bool TranspositionTable::probe(std::uint64_t key, TTHit& hit) const {
  const Bucket& bucket = buckets_[indexOf(key)];
  for (const Entry& e : bucket.entries) {
    const std::uint64_t data = e.data.load(std::memory_order_relaxed);
    // An empty entry holds two zeros, which would match key 0, so the bound is tested as well.
    if ((e.check.load(std::memory_order_relaxed) ^ data) != key || packedBound(data) == BoundNone) continue;
    hit.move = packedMove(data);
    hit.score = std::int16_t(std::uint16_t(data >> 16));
    hit.eval = std::int16_t(std::uint16_t(data >> 32));
    hit.depth = packedDepth(data);
    hit.bound = packedBound(data);
    return true;
  }
  return false;
}

void TranspositionTable::store(std::uint64_t key, Move move, Score score, Score eval, int depth,
                               Bound bound) {
  Bucket& bucket = buckets_[indexOf(key)];
  const unsigned generation = generation_.load(std::memory_order_relaxed);
  Entry* target = nullptr;
  int worst = 1 << 30;
  for (Entry& e : bucket.entries) {
    const std::uint64_t data = e.data.load(std::memory_order_relaxed);
    if ((e.check.load(std::memory_order_relaxed) ^ data) == key) {
      // Same position: keep the old best move when this search found none, and a deeper exact result.
      if (move.isNone()) move = packedMove(data);
      // A result that is not exact gives way to one of the same search more than 3 plies deeper:
      // against a stored depth of 12, a new depth of 8 is dropped and 9 is written.
      if (bound != BoundExact && packedDepth(data) > depth + 3 && packedGeneration(data) == generation)
        return;
      target = &e;
      break;
    }
    // The mask makes the age right across the wrap from 63 to 0: generation 2 against 62 gives 4.
    // Each generation costs 8 plies, so an entry of depth 20 and age 4 is worth -12 and is
    // replaced before a current one of depth 0.
    const int age = int((generation - packedGeneration(data)) & 63);
    const int value = packedDepth(data) - 8 * age;
    if (value < worst) {
      worst = value;
      target = &e;
    }
  }
  const std::uint64_t data = pack(move, score, eval, std::clamp(depth, 0, 255), generation, bound);
  target->data.store(data, std::memory_order_relaxed);
  target->check.store(key ^ data, std::memory_order_relaxed);
}

int TranspositionTable::permille() const {
  int used = 0;
  const unsigned generation = generation_.load(std::memory_order_relaxed);
  // Up to 250 buckets, so 1000 entries, stand for the whole table. Only entries of the current
  // generation count, so the figure drops when newSearch moves on.
  const std::size_t sample = std::min<std::size_t>(bucketCount_, 250);
  for (std::size_t i = 0; i < sample; ++i)
    for (const Entry& e : buckets_[i].entries) {
      const std::uint64_t data = e.data.load(std::memory_order_relaxed);
      if (packedBound(data) != BoundNone && packedGeneration(data) == generation) ++used;
    }
  return int(used * 1000 / (sample * 4));
}

}  // namespace corvane
