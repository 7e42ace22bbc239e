/*
 * Decides which buttons of a difficulty's puzzle grid are open and which page is shown. Indexes
 * are absolute, so the relative unlock mark is added to the first index once, giving the effective
 * mark. Drawing a page reads the solved flags and moves that mark forward, and the furthest page
 * is then worked out from it, so pages have to be drawn before newly solved puzzles count.
 */
#include "Models/PuzzleGrid.h"

#include <algorithm>
#include <utility>

#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"

PuzzleGrid::PuzzleGrid(int difficulty, int start, int visible, int mark, SolvedQuery solved, bool unlockAll)
    : difficulty_(difficulty),
      start_(start),
      visible_(std::max(0, visible)),
      mark_(mark),
      effective_(start + mark),
      solved_(std::move(solved)),
      unlockAll_(unlockAll) {}

PuzzleGrid PuzzleGrid::fromCatalogue(int difficulty, bool unlockAll) {
  const int mark = QmPlayerPrefs::clampCurrentPuzzleMaxUnlocked(
      QmPlayerPrefs::getCurrentPuzzleMaxUnlocked(difficulty), difficulty);
  return PuzzleGrid(
      difficulty, PuzzlesFile::Cache().getCacheIndexOffset(difficulty, 0),
      PuzzlesFile::TOTAL_VISIBLE_PUZZLES(), mark,
      [](int index) { return PuzzlesFile::Instance().getPuzzle(index)->solved; }, unlockAll);
}

int PuzzleGrid::maxPageUnlocked() const {
  // Clamping keeps a mark outside the visible range on a real page: 40 puzzles past the start
  // gives 40 / 35, page 1.
  return std::clamp(effective_ - start_, 0, std::max(0, visible_ - 1)) / pageSize;
}

bool PuzzleGrid::isButtonLocked(int n) const {
  const int index = buttonPuzzleIndex(n);
  // A last page that is not full: its missing puzzles cannot be played.
  if (index >= start_ + visible_) return true;
  if (unlockAll_) return false;
  // Uses the fixed mark rather than the effective one; past it, a puzzle opens only when the one
  // before it is solved.
  if (index == start_ || index - start_ <= mark_) return false;
  return !solved_(index - 1);
}

bool PuzzleGrid::setPage(int page) {
  if (page == page_ || page < 0 || page >= pageCount()) return false;
  page_ = page;
  return true;
}

bool PuzzleGrid::firstPage() {
  return setPage(0);
}
bool PuzzleGrid::previousPage() {
  return setPage(page_ - 1);
}
bool PuzzleGrid::nextPage() {
  return setPage(page_ + 1);
}
bool PuzzleGrid::lastPage() {
  return setPage(maxPageUnlocked());
}

std::array<PuzzleGrid::State, PuzzleGrid::pageSize> PuzzleGrid::refresh() {
  std::array<State, pageSize> states{};
  const int last = start_ + visible_ - 1;
  for (int n = 0; n < pageSize; ++n) {
    const int index = buttonPuzzleIndex(n);
    if (index > last) {
      states[static_cast<size_t>(n)] = State::locked;
      continue;
    }
    if (!unlockAll_ && isButtonLocked(n) && effective_ < index) {
      states[static_cast<size_t>(n)] = State::locked;
      continue;
    }
    const bool solved = solved_(index);
    states[static_cast<size_t>(n)] = solved ? State::solved : State::unlocked;
    // Buttons are visited in ascending order, so one pass follows a whole run: with the mark at 3
    // and puzzles 3 and 4 solved it moves to 4, then 5. It stops at the last visible puzzle.
    if (index == effective_ && solved) effective_ = std::min(index + 1, last);
  }
  if (page_ == 0 && states[0] != State::solved) states[0] = State::unlocked;
  return states;
}
