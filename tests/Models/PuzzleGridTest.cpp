/*
 * Checks the paged grid of puzzle buttons: which are solved, unlocked or locked, and how paging
 * moves within one difficulty's band of puzzles. A grid is built from its band's first index and
 * size, a progress mark counted from the start of the band, and a callback telling whether a
 * puzzle is solved. Pages hold 35 buttons. Drawing a page with refresh can move the mark forward,
 * so the furthest unlocked page may change after it.
 */
#include <gtest/gtest.h>

#include <set>

#include "Models/PuzzleGrid.h"

namespace {

using State = PuzzleGrid::State;

// Puzzles per band. At 35 per page this makes 200 pages, numbered 0 to 199.
constexpr int kVisible = 7000;

// The solved set holds indices over all bands, so band 2 starts at 14000, while the mark is
// relative to the band. The set is moved into the callback, which keeps it alive as long as the
// grid needs it.
PuzzleGrid gridOf(int difficulty, int mark, std::set<int> solved, bool unlockAll = false) {
  return PuzzleGrid(
      difficulty, difficulty * kVisible, kVisible, mark,
      [solved = std::move(solved)](int index) { return solved.count(index) != 0; }, unlockAll);
}

std::set<int> range(int from, int to) {
  std::set<int> indices;
  for (int i = from; i <= to; ++i) indices.insert(i);
  return indices;
}

TEST(PuzzleGridTest, LockStatesFollowTheMarkAndTheSolvedPuzzles) {
  struct Case {
    const char* name;
    int difficulty;
    int mark;
    std::set<int> solved;
    int openedPage;
    // Expected states of the opened page's first buttons.
    std::vector<State> states;
  };
  // A puzzle opens when it is at the mark or the one before it is solved. Mark 41 is on page 1,
  // which starts at puzzle 35: puzzles 35 to 40 are solved and button 6, puzzle 41, is open. With
  // {0, 1, 5} solved, puzzle 5 still shows locked because 4 is unsolved, yet it opens puzzle 6.
  const Case cases[] = {
      {"nothing solved", 0, 0, {}, 0, {State::unlocked, State::locked, State::locked}},
      {"40 solved, mark 41",
       0,
       41,
       range(0, 40),
       1,
       {State::solved, State::solved, State::solved, State::solved, State::solved, State::solved,
        State::unlocked, State::locked}},
      {"solved set {0, 1, 5}, mark 2",
       0,
       2,
       {0, 1, 5},
       0,
       {State::solved, State::solved, State::unlocked, State::locked, State::locked, State::locked,
        State::unlocked, State::locked}},
      {"difficulty 3 without progress", 3, 0, {}, 0, {State::unlocked, State::locked}},
  };
  for (const Case& c : cases) {
    PuzzleGrid grid = gridOf(c.difficulty, c.mark, c.solved);
    EXPECT_EQ(grid.maxPageUnlocked(), c.openedPage) << c.name;
    // Goes to the furthest unlocked page, not to the end of the band.
    grid.lastPage();
    const auto states = grid.refresh();
    for (size_t n = 0; n < c.states.size(); ++n)
      EXPECT_EQ(states[n], c.states[n]) << c.name << " button " << n;
    for (size_t n = c.states.size(); n < states.size(); ++n)
      EXPECT_EQ(states[n], State::locked) << c.name << n;
  }
}

TEST(PuzzleGridTest, ATapStartsOnlyAnUnlockedPuzzle) {
  const PuzzleGrid grid = gridOf(0, 2, {0, 1, 5});
  EXPECT_FALSE(grid.isButtonLocked(6)) << "puzzle 5 before it is solved";
  EXPECT_TRUE(grid.isButtonLocked(5)) << "solved, but puzzle 4 is not";
  EXPECT_FALSE(grid.isButtonLocked(2));
  const PuzzleGrid hard = gridOf(3, 0, {});
  EXPECT_EQ(hard.buttonPuzzleIndex(0), 21000);
  EXPECT_FALSE(hard.isButtonLocked(0));
  EXPECT_TRUE(hard.isButtonLocked(1));
}

TEST(PuzzleGridTest, UnlockAllOpensEveryButton) {
  PuzzleGrid grid = gridOf(1, 0, {7000, 7003});
  // Same progress as the grid above, so the difference at button 20 comes from the flag alone.
  PuzzleGrid open = gridOf(1, 0, {7000, 7003}, true);
  EXPECT_TRUE(grid.isButtonLocked(20));
  EXPECT_FALSE(open.isButtonLocked(20));
  const auto states = open.refresh();
  EXPECT_EQ(states[0], State::solved);
  EXPECT_EQ(states[3], State::solved);
  EXPECT_EQ(states[34], State::unlocked);
}

TEST(PuzzleGridTest, PagingStaysWithinTheBandAndRefusedStepsChangeNothing) {
  PuzzleGrid grid = gridOf(2, 80, range(14000, 14079));
  EXPECT_EQ(grid.pageCount(), 200);
  EXPECT_FALSE(grid.previousPage()) << "page 0";
  EXPECT_TRUE(grid.lastPage());
  EXPECT_EQ(grid.page(), 2) << "mark 80 is on the third page";
  // Page 2 starts 2 * 35 = 70 puzzles into the band: 14000 + 70.
  EXPECT_EQ(grid.buttonPuzzleIndex(0), 14070);
  // Stepping forward is allowed onto pages whose puzzles are still locked; only the band's end
  // stops it.
  EXPECT_TRUE(grid.nextPage());
  EXPECT_EQ(grid.buttonPuzzleIndex(34), 14139);
  while (grid.nextPage()) {
  }
  EXPECT_EQ(grid.page(), 199);
  EXPECT_EQ(grid.buttonPuzzleIndex(34), 20999) << "the last puzzle of the band";
  EXPECT_FALSE(grid.nextPage());
  EXPECT_TRUE(grid.firstPage());
  EXPECT_EQ(grid.page(), 0);
  EXPECT_FALSE(grid.firstPage());
}

TEST(PuzzleGridTest, EachBandPagesThroughItsOwnPuzzlesOnly) {
  for (int band = 0; band < 5; ++band) {
    PuzzleGrid grid = gridOf(band, 0, {});
    EXPECT_EQ(grid.buttonPuzzleIndex(0), band * kVisible) << band;
    while (grid.nextPage()) {
    }
    EXPECT_EQ(grid.buttonPuzzleIndex(PuzzleGrid::pageSize - 1), (band + 1) * kVisible - 1) << band;
    EXPECT_EQ(grid.maxPageUnlocked(), 0) << band;
  }
}

TEST(PuzzleGridTest, TheMarkMovesOnOverPuzzlesSolvedInARow) {
  // Mark 0 stored, yet 0..36 are solved: drawing the first page carries the mark to its end, so the last
  // page step opens the second page where puzzle 37 waits.
  PuzzleGrid grid = gridOf(0, 0, range(0, 36));
  EXPECT_EQ(grid.maxPageUnlocked(), 0);
  const auto first = grid.refresh();
  EXPECT_EQ(first[34], State::solved);
  // The stored mark 0 has moved past puzzle 34, the last one on page 0, so page 1 is now within
  // reach.
  EXPECT_EQ(grid.maxPageUnlocked(), 1);
  grid.lastPage();
  const auto second = grid.refresh();
  // Page 1 starts at puzzle 35, so button 1 is puzzle 36 and button 2 is puzzle 37.
  EXPECT_EQ(second[1], State::solved);
  EXPECT_EQ(second[2], State::unlocked);
  EXPECT_EQ(second[3], State::locked);
}

TEST(PuzzleGridTest, AShortLastPageLocksItsMissingButtons) {
  // 40 puzzles fill one page of 35 and 5 buttons of the next. The callback calls any index solved
  // and the flag unlocks everything, so only the band's end can lock button 5.
  PuzzleGrid grid(
      0, 0, 40, 0, [](int) { return true; }, true);
  EXPECT_EQ(grid.pageCount(), 2);
  grid.nextPage();
  const auto states = grid.refresh();
  EXPECT_EQ(states[4], State::solved);
  EXPECT_EQ(states[5], State::locked);
  EXPECT_TRUE(grid.isButtonLocked(5));
}

}  // namespace
