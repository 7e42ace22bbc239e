#pragma once

// The puzzle catalogue's index arithmetic and its two progress policies, each holding one chunk of
// puzzles in memory.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Records/Puzzle.h"

namespace Chess::Puzzles {

using PuzzleRef = std::shared_ptr<Puzzle>;

class Cache {
 public:
  Cache(int nDifficulties, int nPuzzlesByCache, int totalVisiblePuzzles, int repeatOffset,
        int nPuzzlesByDifficulty, int nCacheByDifficulty);

  int getCacheIndexOffset(int difficultyIndex, int cacheIndex) const;
  // (difficulty, chunk) of an absolute index.
  std::pair<int, int> getDifficultyCacheFromAbsIndex(int index) const;

  const int nDifficulties;
  const int nPuzzlesByCache;
  const int TOTAL_VISIBLE_PUZZLES;
  const int REPEAT_OFFSET;
  const int nPuzzlesByDifficulty;
  const int nCacheByDifficulty;
};

class PuzzleProcessor {
 public:
  explicit PuzzleProcessor(const Cache& cache) : cache_(cache) {}
  virtual ~PuzzleProcessor() = default;

  virtual void addSolvedPuzzle(int index) = 0;
  bool isSolvedPuzzle(int index) { return getPuzzle(index)->solved; }
  // Throws std::out_of_range outside the catalogue or past the data of a short chunk, and
  // std::runtime_error when the chunk cannot be read; the loaded chunk then stays in place.
  PuzzleRef getPuzzle(int index);
  virtual int getNumPuzzleSolved() = 0;
  virtual int getPuzzlesSolvedByDifficultyCount(int difficultyIndex) = 0;
  int getDifficultyStartIndex(int difficultyIndex) const {
    return difficultyIndex * cache_.TOTAL_VISIBLE_PUZZLES;
  }
  int getDifficultyIndex(int puzzleIndex) const;
  void loadCacheForPuzzleIndex(int index);

  // Parses one chunk: a header line, then one puzzle a line; empty lines take no index.
  static std::vector<PuzzleRef> loadPuzzles(const std::string& text);

  const Cache& cache() const { return cache_; }

 protected:
  // Loads chunk c of difficulty d and marks its puzzles from the stored progress.
  virtual std::vector<PuzzleRef> loadPuzzles(int d, int c, int windowStart) = 0;
  std::vector<PuzzleRef> readChunk(int d, int c) const;
  int relativeIndex(int index) const { return index - getDifficultyStartIndex(getDifficultyIndex(index)); }

 private:
  Cache cache_;
  std::vector<PuzzleRef> puzzles_;
  int windowStart_ = 0;
};

// Solved set per difficulty.
class PuzzleArrayProcessor : public PuzzleProcessor {
 public:
  using PuzzleProcessor::PuzzleProcessor;
  void addSolvedPuzzle(int index) override;
  int getNumPuzzleSolved() override;
  int getPuzzlesSolvedByDifficultyCount(int difficultyIndex) override;

 protected:
  std::vector<PuzzleRef> loadPuzzles(int d, int c, int windowStart) override;
};

// Highest solved index per difficulty; it and every lower index count as solved.
class PuzzleLastProcessor : public PuzzleProcessor {
 public:
  using PuzzleProcessor::PuzzleProcessor;
  void addSolvedPuzzle(int index) override;
  int getNumPuzzleSolved() override;
  int getPuzzlesSolvedByDifficultyCount(int difficultyIndex) override;

 protected:
  std::vector<PuzzleRef> loadPuzzles(int d, int c, int windowStart) override;
};

}  // namespace Chess::Puzzles
