// Castling rights and the check-state predicates.

#include <gtest/gtest.h>

#include "chessapi/CastleState.h"
#include "chessapi/KingCheckState.h"

namespace {

using tarnlock::CastleState;
using tarnlock::KingCheckState;
using tarnlock::KingCheckStatsUtils;

// Taking the short right from both sides leaves each with its long one, so canCastle still holds.
// With k back only K is missing from the full value 15, hence 15 - 2 = 13.
TEST(CastleRights, RemovingBitsKeepsTheOthers) {
  CastleState rights = CastleState::QKqk();
  rights.remove(CastleState::state_t::K);
  rights.remove(CastleState::state_t::k);
  EXPECT_EQ(rights, CastleState::Qq());
  EXPECT_TRUE(rights.canCastle(true));
  EXPECT_FALSE(rights.canShortCastle(true));
  EXPECT_TRUE(rights.canLongCastle(false));
  rights.add(CastleState::state_t::k);
  EXPECT_EQ(rights, CastleState::Qqk());
  EXPECT_EQ(rights.get(), 13);
}

TEST(CastleRights, ContainsEverySubset) {
  // Four rights are four bits, so 0 to 15 covers each combination.
  for (int bits = 0; bits < 16; ++bits) {
    const CastleState rights(static_cast<CastleState::state_t>(bits));
    EXPECT_TRUE(rights.contains(CastleState::NOT_POSSIBLE()));
    EXPECT_TRUE(CastleState::QKqk().contains(rights));
    EXPECT_EQ(CastleState::NOT_POSSIBLE().contains(rights), bits == 0);
  }
  // The two sets share K, but q is missing from the first: contains() needs all the bits, not just
  // an overlap.
  EXPECT_FALSE(CastleState::QK().contains(CastleState::Kq()));
  EXPECT_TRUE(CastleState().empty());
}

// Check and mate exclude each other in these predicates: a mated king is not reported as checked.
// IsAttacked is true for both, stalemate counts as neither, and UNKNOWN answers no to everything.
TEST(CheckStatePredicates, TableOfStates) {
  struct Row {
    KingCheckState state;
    bool checked, mate, pat, attacked;
  };
  const Row rows[] = {
      {KingCheckState::NOT_CHECKED, false, false, false, false},
      {KingCheckState::WHITE_KING_CHECKED, true, false, false, true},
      {KingCheckState::WHITE_KING_CHECKED_MATE, false, true, false, true},
      {KingCheckState::WHITE_KING_PAT, false, false, true, false},
      {KingCheckState::BLACK_KING_CHECKED, true, false, false, true},
      {KingCheckState::BLACK_KING_CHECKED_MATE, false, true, false, true},
      {KingCheckState::BLACK_KING_PAT, false, false, true, false},
      {KingCheckState::UNKNOWN, false, false, false, false},
  };
  for (const Row& r : rows) {
    // The four expectations are shared by all rows, so the trace adds the state's number to a
    // failure.
    SCOPED_TRACE(static_cast<int>(r.state));
    EXPECT_EQ(KingCheckStatsUtils::IsChecked(r.state), r.checked);
    EXPECT_EQ(KingCheckStatsUtils::IsCheckedMate(r.state), r.mate);
    EXPECT_EQ(KingCheckStatsUtils::IsPat(r.state), r.pat);
    EXPECT_EQ(KingCheckStatsUtils::IsAttacked(r.state), r.attacked);
  }
}

}  // namespace
