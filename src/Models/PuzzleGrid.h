#pragma once

// The puzzle grid of one difficulty: pages of 35 puzzles, the lock state of each button and the paging.
// Progress unlocks puzzles one after the other from the difficulty's unlock mark; the effective mark
// moves on over puzzles solved in a row as the pages are drawn.

#include <array>
#include <functional>

class PuzzleGrid {
 public:
  static constexpr int pageSize = 35;
  // The looks of PuzzleLevelButton::State.
  enum class State { locked = 0, unlocked = 1, solved = 2 };
  using SolvedQuery = std::function<bool(int absoluteIndex)>;

  // A difficulty's grid: its first absolute index, its number of visible puzzles, its unlock mark
  // (relative, already clamped to the progress) and the solved flag of each absolute index.
  PuzzleGrid(int difficulty, int start, int visible, int mark, SolvedQuery solved, bool unlockAll = false);
  // The grid of a difficulty from the catalogue and the stored unlock mark.
  static PuzzleGrid fromCatalogue(int difficulty, bool unlockAll = false);

  int difficulty() const { return difficulty_; }
  int page() const { return page_; }
  int pageCount() const { return (visible_ + pageSize - 1) / pageSize; }
  // The page holding the effective unlock mark.
  int maxPageUnlocked() const;
  int buttonPuzzleIndex(int n) const { return start_ + page_ * pageSize + n; }
  bool isButtonLocked(int n) const;

  // Page steps; each answers whether the page changed.
  bool firstPage();
  bool previousPage();
  bool nextPage();
  bool lastPage();

  // The states of the page's 35 buttons, advancing the effective mark over solved puzzles in a row.
  std::array<State, pageSize> refresh();

 private:
  bool setPage(int page);

  int difficulty_;
  int start_;
  int visible_;
  int mark_;
  int effective_;
  int page_ = 0;
  SolvedQuery solved_;
  bool unlockAll_;
};
