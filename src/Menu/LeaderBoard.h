#pragma once

// The simulated weekly and monthly leagues: the roster and the daily gains of LeagueRoster, the player,
// and the standings of each league.

#include <memory>
#include <vector>

#include "Records/LeagueRoster.h"

class LeaderBoard : public LeagueRoster {
 public:
  // The player: id "current_user", pseudonym and flag from the player data, no points.
  static std::shared_ptr<User> getCurrentUser();

  static void addPuzzlePoints();
  static void addGamePoints(int gamePoints);

  // The roster (QmPlayerPrefs::getLeagueRoster): failures are logged to the activity log and passed on.
  static std::vector<UserRef> getAllFakeUsers();

  static std::vector<UserRef> getWeeklyUsers();
  static std::vector<UserRef> getMonthlyUsers();
};
