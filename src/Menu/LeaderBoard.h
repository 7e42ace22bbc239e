#pragma once

// The simulated weekly and monthly leagues: the roster of simulated users kept in the data folder, their
// daily gains, and the standings of each league.

#include <memory>
#include <string>
#include <vector>

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/QmDateTime.h"

class LeaderBoard {
 public:
  LeaderBoard() = delete;

  struct User {
    std::string id;
    std::string pseudo;
    std::string flagName;
    int points = 0;
    int rank = 0;

    static constexpr const char* currentUserId = "current_user";
    static std::shared_ptr<User> getCurrentUser();
    bool isCurrentUser() const { return id == currentUserId; }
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
  // Far above the roster the shipped names make; a longer file is taken as damaged.
  static constexpr size_t maxRosterSize = 10'000;

  static void addPuzzlePoints();
  static void addGamePoints(int gamePoints);

  // The roster, loaded from the roster file or made once; a missing, damaged or too short file is rebuilt.
  // Failures are logged to the activity log and passed on.
  static std::vector<UserRef> getAllFakeUsers();
  static std::string getFakeUsersPath();
  static std::vector<UserRef> createAllFakeUsers();
  static std::vector<std::string> getUserPseudoList();
  static std::vector<std::string> getFlagList();
  static std::string decrypt(const std::string& bytes);
  // Drops the cached roster (a new data folder in tests).
  static void clearCache();

  static std::vector<UserRef> getWeeklyUsers();
  static std::vector<UserRef> getMonthlyUsers();

  static int getDailyBotPoints(const QmDateTime& lastUpdate, float botStrengthRatio, bool addOffset);
  static void updateBotPoints(QmPlayerPrefs::IntMap& usersPoints, const QmDateTime& lastUpdate,
                              bool addOffset);
};
