#pragma once

// The shape of the puzzle catalogue: five difficulties of seven chunks of 1000 puzzles each, shown in grids
// of 5 x 7, and how far a solve unlocks. The catalogue itself is PuzzlesFile (src/Puzzles/).
class PuzzleLayout {
 public:
  static constexpr int nDifficulties = 5;
  static constexpr int nCacheByDifficulty = 7;
  static constexpr int nPuzzlesByCache = 1000;
  static constexpr int nPuzzlesByDifficulty = nCacheByDifficulty * nPuzzlesByCache;
  static constexpr int NUM_ROWS_BY_LEVEL = 5;
  static constexpr int NUM_COLUMNS_BY_LEVEL = 7;
  static constexpr int NUM_PUZZLES_BY_LEVEL = NUM_ROWS_BY_LEVEL * NUM_COLUMNS_BY_LEVEL;
  static constexpr int NUM_PUZZLES_UNLOCKED = 1;
};
