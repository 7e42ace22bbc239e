#pragma once

// The records of the simulated leagues: the user record, the roster of simulated users kept in the data
// folder, and their daily gains. LeaderBoard (src/Menu/) adds the player and the standings on top.

#include <memory>
#include <string>
#include <vector>

#include "Quillmarsh/utils/QmDateTime.h"
#include "Records/PlayerPrefsFormats.h"

class LeagueRoster {
 public:
  LeagueRoster() = delete;

  struct User {
    std::string id;
    std::string pseudo;
    std::string flagName;
    int points = 0;
    int rank = 0;

    bool isCurrentUser() const { return id == "current_user"; }
  };
  // Roster users are shared: standings reads write their points.
  using UserRef = std::shared_ptr<User>;

  static constexpr int nWeeklyUsersByLeague = 30;
  static constexpr int nMonthlyUsersByLeague = 50;
  static constexpr int puzzlePoints = 5;
  static constexpr int botMinDailyPoints = 11;
  static constexpr int botMaxDailyPoints = 500;
  static constexpr float botRandomDeviationRatio = 0.15f;
  static constexpr float rProbaVeryCommonFlag = 0.4f;
  static constexpr float rProbaCommonFlag = 0.5f;
  // Both pools must always be drawable from the roster.
  static constexpr size_t minRosterSize = nWeeklyUsersByLeague + nMonthlyUsersByLeague - 2;

  // The roster, loaded from the roster file or made once; a missing, damaged or too short file is rebuilt.
  // Failures are raised to the caller (QmPlayerPrefs::getLeagueRoster reports them).
  static std::vector<UserRef> loadAllFakeUsers();
  static std::string getFakeUsersPath();
  static std::vector<UserRef> createAllFakeUsers();
  static std::vector<std::string> getUserPseudoList();
  static std::vector<std::string> getFlagList();
  static std::string decrypt(const std::string& bytes);
  // Drops the cached roster (a new data folder in tests).
  static void clearCache();

  static int getDailyBotPoints(const QmDateTime& lastUpdate, float botStrengthRatio, bool addOffset);
  static void updateBotPoints(playerprefs::OrderedMap<int>& usersPoints, const QmDateTime& lastUpdate,
                              bool addOffset);
};
