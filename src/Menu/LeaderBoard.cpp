/*
 * Builds league standings by joining a stored pool of points to the roster by user id, and passes
 * the player's gains on to the player data.
 */
#include "Menu/LeaderBoard.h"

#include <algorithm>

#include "QmPlayerPrefs.h"

namespace {

// Keeps the pool's own iteration order; nothing is sorted by points here. The points are written
// into the user object the roster refers to, and the result holds that same reference, not a copy.
std::vector<LeaderBoard::UserRef> standings(const QmPlayerPrefs::IntMap& pool) {
  const std::vector<LeaderBoard::UserRef> roster = LeaderBoard::getAllFakeUsers();
  std::vector<LeaderBoard::UserRef> result;
  for (const auto& entry : pool) {
    const auto user =
        std::find_if(roster.begin(), roster.end(), [&](const auto& u) { return u->id == entry.first; });
    // A pool id that the roster doesn't list is left out of the standings.
    if (user == roster.end()) continue;
    (*user)->points = entry.second;
    result.push_back(*user);
  }
  return result;
}

}  // namespace

std::shared_ptr<LeaderBoard::User> LeaderBoard::getCurrentUser() {
  return std::make_shared<User>(
      User{"current_user", QmPlayerPrefs::getUserPseudo(), QmPlayerPrefs::getUserFlag()});
}

void LeaderBoard::addPuzzlePoints() {
  QmPlayerPrefs::addUsersPoints(puzzlePoints);
}
void LeaderBoard::addGamePoints(int gamePoints) {
  QmPlayerPrefs::addUsersPoints(gamePoints);
}

std::vector<LeaderBoard::UserRef> LeaderBoard::getAllFakeUsers() {
  return QmPlayerPrefs::getLeagueRoster();
}

std::vector<LeaderBoard::UserRef> LeaderBoard::getWeeklyUsers() {
  return standings(QmPlayerPrefs::getWeeklyUsersPoints());
}
std::vector<LeaderBoard::UserRef> LeaderBoard::getMonthlyUsers() {
  return standings(QmPlayerPrefs::getMonthlyUsersPoints());
}
