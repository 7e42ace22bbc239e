#pragma once

// After a solved grid puzzle, the puzzle that the daily draw may pick next is read once, so that its
// chunk is loaded before it is needed.

#include <optional>

class PuzzleLookAhead {
 public:
  // The puzzle read ahead of a solved one; none beyond the catalogue's last puzzle.
  static std::optional<int> indexAfter(int solvedIndex, int catalogueSize);
  // Reads it from the puzzle catalogue; a chunk that cannot be read only loses the head start.
  static void preload(int solvedIndex);
};
