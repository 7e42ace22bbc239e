/*
 * Exercises chest rewards from the rarity cycle to the coins paid out. The claim cases first see a
 * claim refused, then write the preferences that complete a series, call claim() and compare the
 * stored balance, cycle counter and flags with the result. A granted claim credits its coins at
 * once but also holds their flight, so the balance on screen lags behind for as long as the claim
 * object lives. Remote ranges and cycle counters have to be set before claim(), which reads them
 * to pick the rarity and the amount.
 */
#include <gtest/gtest.h>

#include "Menu/MenuDailyPuzzles.h"
#include "Models/ChestRewards.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using K = ParameterKey;
using R = ChestRewards::Rarity;
using S = ChestRewards::Series;
using testsupport::local;

class ChestRewardsTest : public testsupport::PlayerDataTest {
 protected:
  // Stores the solved day as a packed local date, six puzzles done and the current one done; with
  // these three values the daily claim that was refused before is granted.
  static void completeDailySeries() {
    P::setDailyPuzzleLastPuzzleDoneTime(playerprefs::packLocal(local(2024, 3, 27)));
    P::setDailyPuzzleNumDone(6);
    P::setDailyPuzzleCurrentDone(true);
  }
  // Passes through the counts 1 to 10 as ten wins would, so the stored count ends at 10 before the
  // done flag is set.
  static void completeWeeklyChallenge() {
    for (int won = 1; won <= 10; ++won) P::setWeeklyPuzzleNumDone(won);
    P::setWeeklyPuzzleCurrentDone(true);
  }
};

TEST_F(ChestRewardsTest, RaritiesFollowTheCycleFromItsStart) {
  const R expected[] = {R::rare,       R::ultra_rare, R::rare, R::epic, R::rare,
                        R::ultra_rare, R::rare,       R::epic, R::rare, R::legendary};
  // 25 counters cover two whole turns and half of a third: counter 13 gives 13 % 10 = 3, an epic
  // chest.
  for (int counter = 0; counter < 25; ++counter) {
    EXPECT_EQ(ChestRewards::rarityAt(counter), expected[counter % 10]) << counter;
  }
  // In C++ -1 % 10 is -1, which would index before the cycle, so a negative counter has to be
  // wrapped; -1 becomes position 9.
  EXPECT_EQ(ChestRewards::rarityAt(-1), R::legendary) << "a damaged counter stays in the cycle";
  // Each series has its own counter, so position 9 of the daily one does not affect position 3 of
  // the weekly one.
  P::setChestDailyPuzzleRarity(9);
  P::setChestWeeklyGameRarity(3);
  EXPECT_EQ(ChestRewards::nextRarity(S::daily), R::legendary);
  EXPECT_EQ(ChestRewards::nextRarity(S::weekly), R::epic);
}

TEST_F(ChestRewardsTest, RemoteRangesAreUsedOnlyWhenValid) {
  struct Case {
    const char* rare;
    const char* epic;
    CoinRange rareRange;
    CoinRange epicRange;
  };
  // Refused texts fall back to the built-in 5-9 and 20-29: "9-2" is reversed, "0-5" starts below
  // 1, "5" lacks its second number and "99-101" ends above 100.
  const Case cases[] = {
      {"", "", {5, 9}, {20, 29}},
      {"2-4", "50-100", {2, 4}, {50, 100}},
      {"9-2", "0-5", {5, 9}, {20, 29}},
      {"5", "99-101", {5, 9}, {20, 29}},
  };
  for (const Case& c : cases) {
    setRemote({{K::Range_Nb_Nuggets_Chest_Rare, c.rare}, {K::Range_Nb_Nuggets_Chest_Epic, c.epic}});
    EXPECT_EQ(ChestRewards::coinRange(R::rare), c.rareRange) << c.rare;
    EXPECT_EQ(ChestRewards::coinRange(R::epic), c.epicRange) << c.epic;
  }
  setRemote({});
  EXPECT_EQ(ChestRewards::coinRange(R::ultra_rare), (CoinRange{10, 19}));
  EXPECT_EQ(ChestRewards::coinRange(R::legendary), (CoinRange{30, 40}));
}

TEST_F(ChestRewardsTest, ADailyClaimCreditsItsCoinsWithItsFlagAndOnlyOnce) {
  // A range of two values keeps the random draw checkable: the balance of 100 must end at 160 or
  // 161.
  setRemote({{K::Range_Nb_Nuggets_Chest_Legendary, "60-61"}});
  EXPECT_FALSE(ChestRewards::claim(S::daily)) << "the series is not complete";
  completeDailySeries();
  P::setChestDailyPuzzleRarity(9);
  P::setMarketCurrency(100);
  {
    // The inner scope decides when the flight lands: the claim owns it, and leaving the block
    // destroys the claim.
    const auto claim = ChestRewards::claim(S::daily);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->rarity, R::legendary);
    EXPECT_GE(claim->coins, 60);
    EXPECT_LE(claim->coins, 61);
    EXPECT_EQ(P::getMarketCurrency(), 100 + claim->coins) << "credited with the claim";
    EXPECT_TRUE(P::getDailyPuzzleCurrentClaimed());
    // The counter runs on to 10 instead of returning to 0; the cycle takes it modulo 10, which
    // makes the next chest rare again.
    EXPECT_EQ(P::getChestDailyPuzzleRarity(), 10);
    EXPECT_EQ(CoinFlights::shownBalance(), 100) << "the header waits for the landing";
    EXPECT_FALSE(ChestRewards::claim(S::daily)) << "a second tap grants nothing";
  }  // the screen is left mid-flight
  EXPECT_EQ(CoinFlights::inFlight(), 0);
  EXPECT_EQ(CoinFlights::shownBalance(), P::getMarketCurrency());
  EXPECT_GE(P::getMarketCurrency(), 160);
  EXPECT_EQ(ChestRewards::nextRarity(S::daily), R::rare) << "the cycle starts again";
}

TEST_F(ChestRewardsTest, AWeeklyClaimEndsTheChallengeAndTheNextOneStarts) {
  MenuDailyPuzzles::updateState(nullptr);
  clock.set({2024, 3, 29, 18});
  EXPECT_FALSE(ChestRewards::claim(S::weekly));
  completeWeeklyChallenge();
  P::setMarketCurrency(0);
  const auto claim = ChestRewards::claim(S::weekly);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->rarity, R::rare);
  EXPECT_EQ(P::getMarketCurrency(), claim->coins);
  EXPECT_EQ(P::getChestWeeklyGameRarity(), 1);
  // Unlike the daily claim, the weekly one clears its progress and leaves the claimed flag unset,
  // so the refusal at the end comes from the new challenge being incomplete.
  EXPECT_EQ(P::getWeeklyPuzzleNumDone(), 0) << "a new challenge";
  EXPECT_FALSE(P::getWeeklyGamesClaimed());
  EXPECT_EQ(*playerprefs::unpackDate(P::getWeeklyChallengeLastGameDoneTime()), local(2024, 3, 29));
  EXPECT_FALSE(ChestRewards::claim(S::weekly));
}

}  // namespace
