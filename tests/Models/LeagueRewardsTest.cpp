/*
 * Checks the rewards handed out when a league week or month ends: the coin range for each final
 * rank, one reward per ended period, and the stored cups. The fixture opens both leagues on 27
 * March 2024, and each test then moves the fake clock and calls the reward check. Results depend
 * on what touched the point pools before the check, so the order of clock changes, point changes
 * and checks matters.
 */
#include <gtest/gtest.h>

#include "Models/LeagueRewards.h"
#include "Records/LeagueNamesCipher.h"
#include "support/PlayerDataFixture.h"

namespace {

using P = QmPlayerPrefs;
using L = LeagueRewards::League;
using K = ParameterKey;

class LeagueRewardsTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    std::string names;
    for (int i = 1; i <= 70; ++i) names.append("Name").append(std::to_string(i)).append("\n");
    writeResource("usrnm", league_names::scramble(names));
    writeResource("flags",
                  "flag-brazil\nflag-unitedstates\nflag-india\nflag-france\nflag-peru\nflag-japan\n");
    // First use on Wednesday 27 March 2024; both leagues open.
    P::getFirstAppUsageDate();
    // Opens the running week and month, both ending on 1 April; the tests count them as period 0.
    P::initWeeklyUsersPointsIfRequired();
    P::initMonthlyUsersPointsIfRequired();
  }

  // The coins may fall anywhere in the rank's range, so they are compared with its bounds and not
  // with one number.
  static void expectReward(const LeagueRewards::Reward& reward, L league, int rank, int period) {
    EXPECT_EQ(reward.league, league);
    EXPECT_EQ(reward.rank, rank);
    EXPECT_EQ(reward.period, period);
    const CoinRange range = LeagueRewards::coinRange(rank);
    EXPECT_GE(reward.coins, range.min);
    EXPECT_LE(reward.coins, range.max);
  }
};

TEST_F(LeagueRewardsTest, CoinsByFinalRank) {
  struct Case {
    int rank;
    CoinRange builtIn;
    CoinRange withRemote;  // super rare "20-10" (invalid), epic "40-50", legendary "1-1" (invalid)
  };
  // Ranks count from 0 and -1 means no podium. With the remote texts set, rank 1 moves from 20-29
  // to 40-50, while ranks 0 and 2 keep their built-in ranges because the other two texts are
  // refused.
  const Case cases[] = {
      {0, {30, 40}, {30, 40}},
      {1, {20, 29}, {40, 50}},
      {2, {10, 19}, {10, 19}},
      {-1, {1, 1}, {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(LeagueRewards::coinRange(c.rank), c.builtIn) << c.rank;
  setRemote({{K::Range_Nb_Nuggets_Chest_Super_Rare, "20-10"},
             {K::Range_Nb_Nuggets_Chest_Epic, "40-50"},
             {K::Range_Nb_Nuggets_Chest_Legendary, "1-1"}});
  for (const Case& c : cases) EXPECT_EQ(LeagueRewards::coinRange(c.rank), c.withRemote) << c.rank;
  // The text key counts places from 1, so rank 2 reads as top3.
  EXPECT_STREQ(LeagueRewards::textKey(L::weekly, 2), "leaderboard_weekly_top3");
  EXPECT_STREQ(LeagueRewards::textKey(L::monthly, -1), "leaderboard_monthly_free");
}

TEST_F(LeagueRewardsTest, AWeekAndAMonthEndingInOneCheckAreEachRewardedOnce) {
  EXPECT_TRUE(LeagueRewards::check().empty()) << "nothing has ended";
  P::addUsersPoints(100000);
  // Starting from zero makes the later balance equal to the sum of the two rewards.
  P::setMarketCurrency(0);
  clock.set({2024, 4, 1, 0, 0});  // a Monday and the first of a month
  // This read rolls the weekly pool over, so the check has to find the ended week's result in what
  // was recorded at that moment.
  P::getWeeklyUsersPoints();      // the league screen renewed the weekly pool first
  {
    const std::vector<LeagueRewards::Reward> rewards = LeagueRewards::check();
    ASSERT_EQ(rewards.size(), 2U);
    expectReward(rewards[0], L::weekly, 0, 0);
    expectReward(rewards[1], L::monthly, 0, 0);
    EXPECT_EQ(P::getMarketCurrency(), rewards[0].coins + rewards[1].coins) << "credited when taken";
    EXPECT_EQ(CoinFlights::shownBalance(), 0) << "shown as each coin lands";
  }  // the popups are never accepted: the coins stay
  // Two first places pay at least 30 coins each, hence 60.
  EXPECT_GE(P::getMarketCurrency(), 60);
  EXPECT_EQ(P::getWeeklyCupPodiums(), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(P::getMonthlyCupPodiums(), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_TRUE(P::hasUnseenWeeklyCup() && P::hasUnseenMonthlyCup());
  EXPECT_FALSE(P::hasKey("WeeklyEndedPeriodRanks") || P::hasKey("MonthlyEndedPeriodRanks"))
      << "the record is emptied";
  clock.set({2024, 4, 1, 18});
  EXPECT_TRUE(LeagueRewards::check().empty()) << "a second check that day rewards nothing";
  EXPECT_EQ(P::getWeeklyCupPodiums().size(), 1U);
}

TEST_F(LeagueRewardsTest, ALongAbsenceRewardsTheWeekBeforeTheCurrentOne) {
  // Week 0 ended on 1 April, week 1 on the 8th, week 2 on the 15th and week 3 at the start of this
  // Monday, so only week 3 is rewarded. April is still running, which leaves month 0 as the ended
  // month.
  clock.set({2024, 4, 22, 9});  // three weeks on; no points were earned
  const std::vector<LeagueRewards::Reward> rewards = LeagueRewards::check();
  ASSERT_EQ(rewards.size(), 2U);
  expectReward(rewards[0], L::weekly, -1, 3);
  expectReward(rewards[1], L::monthly, -1, 0);
  EXPECT_EQ(rewards[0].coins, 1);
  EXPECT_TRUE(P::getWeeklyCupPodiums().empty()) << "no cup without a podium";
  EXPECT_FALSE(P::hasUnseenWeeklyCup());
}

TEST_F(LeagueRewardsTest, PointsEarnedAfterTheEndGoToTheNewPeriod) {
  clock.set({2024, 4, 1, 9});
  // Adding points must first close the ended pools. Otherwise the 500 would count for the old week
  // and give it a rank other than -1.
  P::addUsersPoints(500);  // a game won before anything renewed the ended pools
  const std::vector<LeagueRewards::Reward> rewards = LeagueRewards::check();
  ASSERT_EQ(rewards.size(), 2U);
  EXPECT_EQ(rewards[0].rank, -1) << "the ended week had no points";
  EXPECT_EQ(P::getWeeklyUserPoints(), 500);
  EXPECT_EQ(P::getMonthlyUserPoints(), 500);
}

TEST_F(LeagueRewardsTest, AClockSetBeforeTheFirstUseRewardsNothing) {
  clock.set({2024, 2, 1, 9});
  EXPECT_TRUE(LeagueRewards::check().empty());
  // Back after the first use but before 1 April, so the early clock must not have closed or moved
  // the open periods.
  clock.set({2024, 3, 28, 9});
  EXPECT_TRUE(LeagueRewards::check().empty()) << "the periods opened at the first use still run";
}

}  // namespace
