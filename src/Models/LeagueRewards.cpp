#include "Models/LeagueRewards.h"

#include "Menu/MenuDailyPuzzles.h"
#include "QmPlayerPrefs.h"

namespace {

using P = QmPlayerPrefs;

bool onPodium(int rank) {
  return rank >= 0 && rank <= 2;
}

void rewardEnded(LeagueRewards::League league, std::vector<LeagueRewards::Reward>& rewards) {
  const bool weekly = league == LeagueRewards::League::weekly;
  for (const auto& [period, rank] :
       weekly ? P::takeWeeklyEndedPeriodRanks() : P::takeMonthlyEndedPeriodRanks()) {
    const int coins = LeagueRewards::coinRange(rank).draw();
    CoinFlights::Flight flight = CoinFlights::launch(coins, [&, period = period, rank = rank] {
      // A period before the first use (a clock set back) has no place on the cups panel.
      if (!onPodium(rank) || period < 0) return;
      if (weekly) {
        P::addWeeklyCupPodiums(period, rank);
      } else {
        P::addMonthlyCupPodiums(period, rank);
      }
    });
    rewards.push_back({league, onPodium(rank) ? rank : -1, period, coins, std::move(flight)});
  }
}

}  // namespace

CoinRange LeagueRewards::coinRange(int rank) {
  if (!onPodium(rank)) return CoinRange{1, 1};
  // First place draws from the last chest range, third from the second.
  const auto chest = static_cast<size_t>(3 - rank);
  return coinRangeOr(MenuDailyPuzzles::GetRewardsRange()[chest],
                     *parseCoinRange(MenuDailyPuzzles::builtInRewardsRange[chest]));
}

const char* LeagueRewards::textKey(League league, int rank) {
  if (league == League::weekly) return onPodium(rank) ? "leaderboard_weekly_top3" : "leaderboard_weekly_free";
  return onPodium(rank) ? "leaderboard_monthly_top3" : "leaderboard_monthly_free";
}

std::vector<LeagueRewards::Reward> LeagueRewards::check() {
  if (!P::hasWeeklyUsersPointsTimedout() && P::shouldUpdateWeeklyUsersPoints())
    P::updateWeeklyUsersPoints(false);
  if (!P::hasMonthlyUsersPointsTimedout() && P::shouldUpdateMonthlyUsersPoints()) {
    P::updateMonthlyUsersPoints(false);
  }
  // Reading the standings renews the ended pools, which keeps their final ranks for the rewards below.
  P::getWeeklyUsersPoints();
  P::getMonthlyUsersPoints();
  std::vector<Reward> rewards;
  rewardEnded(League::weekly, rewards);
  rewardEnded(League::monthly, rewards);
  return rewards;
}
