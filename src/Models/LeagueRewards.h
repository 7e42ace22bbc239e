#pragma once

// The rewards of ended league periods. The daily check takes the final ranks that the player data kept
// when each ended pool was renewed (whoever renewed it first), so a period is rewarded exactly once. A
// podium records its cup; the coins of every reward are credited at once and fly when its popup is
// accepted, so a popup never accepted loses nothing.

#include <vector>

#include "Models/CoinFlights.h"
#include "Models/CoinRange.h"

class LeagueRewards {
 public:
  // The leagues of MenuLeaderBoard::FilterType.
  enum class League { weekly = 0, monthly = 1 };

  struct Reward {
    League league;
    int rank;    // 0, 1, 2 on the podium, -1 without
    int period;  // the number of the ended period
    int coins;
    CoinFlights::Flight flight;  // lands when the popup's coin lands
  };

  // The coins of a final rank: first the legendary chest range, second the epic, third the super rare
  // (remote ranges when valid), no podium one coin.
  static CoinRange coinRange(int rank);
  // The popup's text key: "leaderboard_weekly_top3", "leaderboard_monthly_free", ...
  static const char* textKey(League league, int rank);

  // The daily check: brings the simulated totals up to date, renews every ended pool, then rewards each
  // ended period, weekly ones first. Errors of the league model pass on and leave the ended periods for
  // the next check.
  static std::vector<Reward> check();
};
