/*
 * Checks puzzle progress per difficulty band, which is kept in separate records: a list of solved
 * indices, a last-solved mark and an unlock mark. Beware of names that differ only in their first
 * letter: isSolvedPuzzleNewSystem looks in the list, while IsSolvedPuzzleNewSystem goes by the
 * last-solved mark. Both ways of recording a solved puzzle can raise the unlock mark.
 */
#include <gtest/gtest.h>

#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;

class PuzzleProgressTest : public testsupport::PlayerDataTest {};

TEST_F(PuzzleProgressTest, BandListsCountAndFindWholeIndices) {
  P::setString("solvedPuzzlesId3_0", "3,,7");
  // The plain count includes the empty piece and gives 3, while the fast count takes only the
  // pieces that hold a number.
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemCount(0), 3);
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemFastCount(0), 2);
  P::setString("solvedPuzzlesId3_1", " , 4 ,");
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemFastCount(1), 1);
  P::setString("solvedPuzzlesId3_2", "10,11");
  // Index 1 appears as a digit in 10 and 11, but only whole entries match.
  EXPECT_FALSE(P::isSolvedPuzzleNewSystem(2, 1));
  EXPECT_TRUE(P::isSolvedPuzzleNewSystem(2, 11));
  P::setString("solvedPuzzlesId3_3", "5,12,7,112");
  EXPECT_TRUE(P::isSolvedPuzzleNewSystem(3, 12));
  EXPECT_FALSE(P::isSolvedPuzzleNewSystem(3, 11));
  // The list is returned in ascending order, whatever the stored order.
  EXPECT_EQ(P::GetSolvedPuzzlesNewSystem(3), (std::vector<int>{5, 7, 12, 112}));
}

TEST_F(PuzzleProgressTest, SolvingRaisesTheUnlockMarkButNeverLowersIt) {
  // Band -1 addresses the old mark shared by all bands.
  P::setCurrentPuzzleMaxUnlocked(12, -1);
  EXPECT_EQ(P::getCurrentPuzzleMaxUnlocked(2), 12) << "a band without a mark falls back to the old mark";
  P::addSolvedPuzzleNewSystem(2, 40);
  EXPECT_EQ(P::getCurrentPuzzleMaxUnlocked(2), 41);
  // Solving 5 would unlock 6, which is below 41, so the mark stays and only the list grows.
  P::addSolvedPuzzleNewSystem(2, 5);
  EXPECT_EQ(P::getCurrentPuzzleMaxUnlocked(2), 41);
  EXPECT_EQ(P::getString("solvedPuzzlesId3_2"), "40,5");

  EXPECT_FALSE(P::IsSolvedPuzzleNewSystem(3, 0));
  EXPECT_EQ(P::GetLastSolvedPuzzleNewSystem(3), -1);
  EXPECT_EQ(P::GetSolvedPuzzleNewSystemCount(3), 0);
  // The old mark of 12 has to go first: band 0 has no mark of its own and would start from 12,
  // hiding the 5 expected below.
  P::deleteKey("puzzleMax");
  P::AddLastSolvedPuzzleNewSystem(0, 4);
  P::AddLastSolvedPuzzleNewSystem(0, 2);
  EXPECT_EQ(P::GetLastSolvedPuzzleNewSystem(0), 4);
  EXPECT_EQ(P::getCurrentPuzzleMaxUnlocked(0), 5);
  // Index 3 was not recorded itself, but everything up to the mark of 4 counts as solved.
  EXPECT_TRUE(P::IsSolvedPuzzleNewSystem(0, 3));
  EXPECT_FALSE(P::IsSolvedPuzzleNewSystem(0, 5));
}

TEST_F(PuzzleProgressTest, ClampStopsOnePastTheFirstGap) {
  struct Case {
    const char* list;  // band 1's solved list, nullptr for none
    const char* last;  // band 1's last-solved mark
    int mark, band;
    int expected;
  };
  // The first row has 0, 1 and 2 solved and 3 missing, so 50 is cut to 3. A last-solved mark of 9
  // allows 10. A mark below the limit is kept, a negative one becomes 0, and band -1 is not
  // checked against any list.
  const Case cases[] = {
      {"0,1,2,4", nullptr, 50, 1, 3}, {nullptr, nullptr, 50, 1, 0},     {nullptr, "9", 50, 1, 10},
      {"0,1", "9", 5, 1, 5},          {nullptr, nullptr, -5, 1, 0},     {nullptr, nullptr, 9, -1, 9},
      {"2,0,1", nullptr, 2, 1, 2},    {nullptr, "6999", 9000, 1, 6999},
  };
  for (const Case& c : cases) {
    P::deleteAll();
    if (c.list) P::setString("solvedPuzzlesId3_1", c.list);
    if (c.last) P::setString("lastSolvedPuzzleId3_1", c.last);
    EXPECT_EQ(P::clampCurrentPuzzleMaxUnlocked(c.mark, c.band), c.expected)
        << (c.list ? c.list : "-") << " " << c.mark;
  }
  setRemote({{K::PUZZLES_TOTAL_VISIBLE, "30"}});
  P::setString("lastSolvedPuzzleId3_1", "40");
  // With 30 puzzles visible the highest index is 29, which caps the 41 that the last-solved mark
  // would allow.
  EXPECT_EQ(P::clampCurrentPuzzleMaxUnlocked(100, 1), 29);
}

TEST_F(PuzzleProgressTest, TheSolvedTotalIsCountedOnceUntilAListChanges) {
  P::setSolvedPuzzlesNewSystem(0, {1, 2});
  P::setSolvedPuzzlesNewSystem(4, {7});
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemTotal(), 3);
  P::setString("solvedPuzzlesId3_0", "1,2,3,4");  // behind the facade's back: the cache holds
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemTotal(), 3);
  // Adding through the facade discards the cached total, so the four entries planted in band 0 now
  // count: 4 + 1 + 1 = 6.
  P::addSolvedPuzzleNewSystem(1, 0);
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemTotal(), 6);
  P::clearSolvedPuzzlesNewSystem(0);
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemTotal(), 2);
  // Storing an empty list leaves the band without solved puzzles.
  P::setSolvedPuzzlesNewSystem(2, {});
  EXPECT_FALSE(P::HasSolvedPuzzlesNewSystem(2));
}

TEST_F(PuzzleProgressTest, ResetClearsEveryGenerationButTheFirst) {
  P::setString("solvedPuzzlesId", "old1,old2");
  P::addSolvedPuzzle(7);
  P::addSolvedPuzzleNewSystem(1, 3);
  P::AddLastSolvedPuzzleNewSystem(2, 8);
  // The old mark is set because a reset that missed it would show 30 in each band through the
  // fallback.
  P::setCurrentPuzzleMaxUnlocked(30, -1);
  P::setCurrentPuzzleStreak(6);
  P::addRecentDailyPuzzle(55, 5);
  EXPECT_EQ(P::getBestPuzzleStreak(), 6);
  P::resetPuzzles();
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(P::getSolvedPuzzlesNewSystemCount(d), 0);
    EXPECT_EQ(P::GetSolvedPuzzleNewSystemCount(d), 0);
    EXPECT_EQ(P::getCurrentPuzzleMaxUnlocked(d), 0);
  }
  EXPECT_EQ(P::getSolvedPuzzlesNewSystemTotal(), 0);
  EXPECT_EQ(P::getBestPuzzleStreak(), 0);
  EXPECT_EQ(P::getCurrentPuzzleStreak(), 0);
  EXPECT_FALSE(P::HasSolvedPuzzlesOldSystem());
  EXPECT_FALSE(P::hasDoneDailyPuzzleRecently(55));
  // The text ids of the first generation must come through the reset unchanged.
  EXPECT_EQ(P::getSolvedPuzzlesOld(), (std::vector<std::string>{"old1", "old2"}));
}

}  // namespace
