// The league family: pools of simulated users, period ends and update dates, the player's totals, final
// and zero-points ranks, period numbers, cup podiums and the league flags. The weekly and the monthly
// league share every rule; they differ only in the keys, the places and the period calendar below.
#include <algorithm>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/RandomExtension.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "platform/io/Log.h"

namespace {

// Holds the key names, so that the functions below take a League and do not name a key themselves.
// The two instances share no key, which keeps weekly and monthly data apart. The player's own
// place is included in places.
struct League {
  const char* pool;
  const char* userPoints;
  const char* timeout;
  const char* lastUpdate;
  const char* zeroRank;
  const char* zeroRankTimeout;
  const char* podiums;
  const char* unseenCup;
  const char* endedRanks;
  int places;
  bool weekly;
};

constexpr League kWeekly{"WeeklyUsersPoints",
                         "WeeklyUserPoints",
                         "WeeklyUsersPointsTimeoutDate",
                         "WeeklyUsersLastUpdateDate",
                         "WeeklyZeroPointsRank",
                         "WeeklyZeroPointsRankTimeout",
                         "WeeklyCupPodiums",
                         "UnseenWeeklyCup",
                         "WeeklyEndedPeriodRanks",
                         LeagueRoster::nWeeklyUsersByLeague,
                         true};
constexpr League kMonthly{"MonthlyUsersPoints",
                          "MonthlyUserPoints",
                          "MonthlyUsersPointsTimeoutDate",
                          "MonthlyUsersLastUpdateDate",
                          "MonthlyZeroPointsRank",
                          "MonthlyZeroPointsRankTimeout",
                          "MonthlyCupPodiums",
                          "UnseenMonthlyCup",
                          "MonthlyEndedPeriodRanks",
                          LeagueRoster::nMonthlyUsersByLeague,
                          false};

const League& otherLeague(const League& league) {
  return league.weekly ? kMonthly : kWeekly;
}

// The end of the period that contains today: the next Monday strictly after today, or the first day of
// the next month.
QmDateTime periodEndAfter(const League& league, const QmDateTime& now) {
  const QmDateTime today = now.date();
  // Going to the first of the month before adding a month avoids a day that the next month lacks:
  // January 31 becomes January 1, then February 1.
  if (!league.weekly) return today.addDays(1 - today.day()).addMonths(1);
  const int weekday = static_cast<int>(today.dayOfWeek());
  // Sunday is 0 here. Wednesday gives (8 - 3) % 7 = 5 days and Sunday gives 1. Monday gives 0,
  // which is replaced by 7, because a period must not end on the day it begins.
  const int k = (8 - weekday) % 7;
  return today.addDays(k == 0 ? 7 : k);
}

// Expects a period end as periodEndAfter gives it, a Monday or the first of a month; one step back
// from there is the start.
QmDateTime periodStartOf(const League& league, const QmDateTime& end) {
  return league.weekly ? end.date().addDays(-7) : end.date().addMonths(-1);
}

QmDateTime timeoutDate(const League& league, bool clearTimeout) {
  const QmDateTime computed = periodEndAfter(league, QmDateTime::Now());
  // clearTimeout deletes nothing from the store; it only ignores the stored date and gives the end
  // computed from now.
  return clearTimeout ? computed : QmPlayerPrefs::getDate(league.timeout, computed);
}

QmDateTime lastUpdateDate(const League& league) {
  return QmPlayerPrefs::getDate(league.lastUpdate, periodStartOf(league, timeoutDate(league, false)));
}

int periodIndexSince(const League& league, const QmDateTime& date) {
  return league.weekly ? QmPlayerPrefs::getWeekIndexSince(date) : QmPlayerPrefs::getMonthIndexSince(date);
}

int finalRank(const League& league) {
  const int total = QmPlayerPrefs::getInt(league.userPoints, 0);
  if (!QmPlayerPrefs::hasKey(league.pool) || total == 0) return -1;
  // The player is placed ahead of simulated users with the same total: a tie on the podium edge is the
  // player's.
  int ahead = 0;
  for (const auto& [id, points] : QmPlayerPrefs::getPropValuesInt(league.pool, '\n', ';')) {
    if (points > total) ++ahead;
  }
  // Ranks count from 0, so the podium is 0 to 2 and anything else is -1. With 50 points against
  // 80, 50 and 30, one user is ahead and the rank is 1.
  return ahead <= 2 ? ahead : -1;
}

void updatePool(const League& league, bool addOffset) {
  QmPlayerPrefs::IntMap pool = QmPlayerPrefs::getPropValuesInt(league.pool, '\n', ';');
  // The last update date has to be read before it is overwritten below; in the other order
  // updateBotPoints would be given today's date.
  LeagueRoster::updateBotPoints(pool, lastUpdateDate(league), addOffset);
  QmPlayerPrefs::setPropValuesInt(league.pool, pool, '\n', ';');
  // Stored as a midnight, so the next update is due as soon as the date changes and not 24 hours
  // after this call.
  QmPlayerPrefs::setDate(league.lastUpdate, QmDateTime::Today());
}

// Ended exactly when hasWeekly/MonthlyUsersPointsTimedout says so, so the two never disagree at midnight.
bool periodEnded(const League& league, const QmDateTime& now) {
  return QmPlayerPrefs::hasKey(league.pool) && QmPlayerPrefs::hasKey(league.timeout) &&
         QmPlayerPrefs::getDate(league.timeout, now) <= now;
}

// Reading is also what starts a new period: a running pool is returned as stored, while a missing
// or ended one is replaced and the player's total is deleted. After that, the rank of the ended
// period can only be had from the kept ranks.
QmPlayerPrefs::IntMap usersPoints(const League& league) {
  const QmDateTime now = QmDateTime::Now();
  const bool ended = periodEnded(league, now);
  if (QmPlayerPrefs::hasKey(league.pool) && QmPlayerPrefs::hasKey(league.timeout) && !ended) {
    return QmPlayerPrefs::getPropValuesInt(league.pool, '\n', ';');
  }

  // The final rank of an ended period is kept for its reward before the totals are wiped, so a reader
  // that renews the pool first does not lose the podium.
  if (ended) {
    // The current time already lies in a later period, hence the minus one: in week 5 the ended
    // week is stored as 4. A result off the podium is stored too, as "4=-1".
    const int period = periodIndexSince(league, now) - 1;
    QmPlayerPrefs::addListValue(league.endedRanks,
                                std::to_string(period) + "=" + std::to_string(finalRank(league)), ';');
  }
  const QmDateTime end = timeoutDate(league, true);
  // updatePool reads this date below, so the fresh pool is updated from the start of the period
  // and not from the last update of the old pool.
  QmPlayerPrefs::setDate(league.lastUpdate, periodStartOf(league, end));
  QmPlayerPrefs::setDate(league.timeout, end);
  QmPlayerPrefs::deleteKey(league.userPoints);

  const QmPlayerPrefs::IntMap otherPool =
      QmPlayerPrefs::getPropValuesInt(otherLeague(league).pool, '\n', ';');
  std::vector<std::string> candidates;
  for (const LeagueRoster::UserRef& user : QmPlayerPrefs::getLeagueRoster()) {
    // A user already in the other league's pool is left out, so that a renewal does not put anyone
    // in both.
    const bool inOther = std::any_of(otherPool.begin(), otherPool.end(),
                                     [&](const auto& entry) { return entry.first == user->id; });
    if (!inOther) candidates.push_back(user->id);
  }
  // One place is kept for the player, who is not in the pool. With 30 places and 100 candidates,
  // 29 are drawn; with 12 candidates, all 12.
  const int members = std::min<int>(league.places - 1, static_cast<int>(candidates.size()));
  QmPlayerPrefs::IntMap pool;
  for (const std::string& id : RandomExtension::Sample(candidates, members)) pool.emplace_back(id, 0);
  // Has to be stored before updatePool, which works on the stored pool; for the same reason the
  // result is read again afterwards.
  QmPlayerPrefs::setPropValuesInt(league.pool, pool, '\n', ';');
  updatePool(league, true);
  return QmPlayerPrefs::getPropValuesInt(league.pool, '\n', ';');
}

// Points earned after a period's end belong to the next period: the ended pool is renewed first, which
// keeps the ended period's final rank without them.
void addUserPoints(const League& league, int pts) {
  if (periodEnded(league, QmDateTime::Now())) usersPoints(league);
  QmPlayerPrefs::setInt(league.userPoints, QmPlayerPrefs::getInt(league.userPoints, 0) + pts);
}

int zeroPointsRank(const League& league) {
  const QmDateTime now = QmDateTime::Now();
  // The fallback lies a year back, so a missing stamp counts as run out and the first call draws a
  // rank. That rank then stays the same for 24 hours. Drawing starts above the number of places,
  // which puts a player without points behind the members.
  if (QmPlayerPrefs::getDate(league.zeroRankTimeout, now.addYears(-1)) <= now) {
    const int rank = Utils::getNextInt(league.places + 1, 999);
    QmPlayerPrefs::setInt(league.zeroRank, rank);
    QmPlayerPrefs::setDate(league.zeroRankTimeout, now.addHours(24));
    return rank;
  }
  return QmPlayerPrefs::getInt(league.zeroRank, 0);
}

// Reads "4=1;7=0" as the pairs (4, 1) and (7, 0). An entry without "=" is logged and skipped, and
// the others are still returned. The kept ranks of ended periods have the same form and are read
// here too.
std::vector<std::pair<int, int>> readPodiums(const std::string& text) {
  std::vector<std::pair<int, int>> podiums;
  for (const std::string& part : playerprefs::splitSkippingEmpty(text, ';')) {
    const size_t cut = part.find('=');
    if (cut == std::string::npos) {
      platform::logWarning("Podium without rank skipped: \"" + part + "\"");
      continue;
    }
    podiums.emplace_back(Utils::toInt(part.substr(0, cut)), Utils::toInt(part.substr(cut + 1)));
  }
  return podiums;
}

void addPodium(const League& league, int period, int rank) {
  QmPlayerPrefs::addListValue(league.podiums, std::to_string(period) + "=" + std::to_string(rank), ';');
  QmPlayerPrefs::setBool(league.unseenCup, true);
}

// Reading removes the ranks, so a second call gives an empty list and the caller has to use what
// it gets. The list can include -1 for a period without a podium.
std::vector<std::pair<int, int>> takeEndedRanks(const League& league) {
  const std::vector<std::pair<int, int>> ranks = readPodiums(QmPlayerPrefs::getString(league.endedRanks));
  QmPlayerPrefs::deleteKey(league.endedRanks);
  return ranks;
}

// With the pool and the timeout gone, the next read of the users' points builds a new pool. Kept
// ranks that were not yet taken are lost.
void clearLeague(const League& league) {
  for (const char* key : {league.userPoints, league.pool, league.lastUpdate, league.timeout, league.podiums,
                          league.zeroRankTimeout, league.zeroRank, league.endedRanks}) {
    QmPlayerPrefs::deleteKey(key);
  }
}

}  // namespace

std::vector<LeagueRoster::UserRef> QmPlayerPrefs::getLeagueRoster() {
  try {
    return LeagueRoster::loadAllFakeUsers();
  } catch (const std::exception& error) {
    // A load error is reported and then thrown on, so it reaches the callers that renew a pool
    // instead of looking like an empty roster.
    QmSingleton::addLog(std::string("@getAllFakes=") + error.what());
    QmSingleton::sendLog();
    throw;
  }
}

void QmPlayerPrefs::addUsersPoints(int pts) {
  addWeeklyUserPoints(pts);
  addMonthlyUserPoints(pts);
}

void QmPlayerPrefs::addWeeklyUserPoints(int pts) {
  addUserPoints(kWeekly, pts);
}
void QmPlayerPrefs::addMonthlyUserPoints(int pts) {
  addUserPoints(kMonthly, pts);
}
int QmPlayerPrefs::getWeeklyUserPoints() {
  return getInt(kWeekly.userPoints, 0);
}
int QmPlayerPrefs::getMonthlyUserPoints() {
  return getInt(kMonthly.userPoints, 0);
}

// Called for its effect: the returned pool is dropped, and getWeeklyUsersPoints does the creating.
// A pool that has both keys is left alone here, even when its period has ended.
void QmPlayerPrefs::initWeeklyUsersPointsIfRequired() {
  if (!hasKey(kWeekly.timeout) || !hasKey(kWeekly.pool)) getWeeklyUsersPoints();
}

void QmPlayerPrefs::initMonthlyUsersPointsIfRequired() {
  if (!hasKey(kMonthly.timeout) || !hasKey(kMonthly.pool)) getMonthlyUsersPoints();
}

QmPlayerPrefs::IntMap QmPlayerPrefs::getWeeklyUsersPoints() {
  return usersPoints(kWeekly);
}
QmPlayerPrefs::IntMap QmPlayerPrefs::getMonthlyUsersPoints() {
  return usersPoints(kMonthly);
}
void QmPlayerPrefs::setWeeklyUsersPoints(const IntMap& pool) {
  setPropValuesInt(kWeekly.pool, pool, '\n', ';');
}
void QmPlayerPrefs::setMonthlyUsersPoints(const IntMap& pool) {
  setPropValuesInt(kMonthly.pool, pool, '\n', ';');
}
void QmPlayerPrefs::updateWeeklyUsersPoints(bool addOffset) {
  updatePool(kWeekly, addOffset);
}
void QmPlayerPrefs::updateMonthlyUsersPoints(bool addOffset) {
  updatePool(kMonthly, addOffset);
}

bool QmPlayerPrefs::shouldUpdateWeeklyUsersPoints() {
  return hasKey(kWeekly.pool) && QmDateTime::Now() >= lastUpdateDate(kWeekly).addDays(1);
}
bool QmPlayerPrefs::shouldUpdateMonthlyUsersPoints() {
  return hasKey(kMonthly.pool) && QmDateTime::Now() >= lastUpdateDate(kMonthly).addDays(1);
}
// A pool without a stored timeout gives false, because the fallback is the end of the running
// period, which still lies ahead.
bool QmPlayerPrefs::hasWeeklyUsersPointsTimedout() {
  return hasKey(kWeekly.pool) && QmDateTime::Now() >= timeoutDate(kWeekly, false);
}
bool QmPlayerPrefs::hasMonthlyUsersPointsTimedout() {
  return hasKey(kMonthly.pool) && QmDateTime::Now() >= timeoutDate(kMonthly, false);
}

QmDateTime QmPlayerPrefs::getWeeklyUsersPointsTimeoutDate(bool clearTimeout) {
  return timeoutDate(kWeekly, clearTimeout);
}
QmDateTime QmPlayerPrefs::getMonthlyUsersPointsTimeoutDate(bool clearTimeout) {
  return timeoutDate(kMonthly, clearTimeout);
}
void QmPlayerPrefs::setWeeklyUsersPointsTimeoutDate(const QmDateTime& date) {
  setDate(kWeekly.timeout, date);
}
void QmPlayerPrefs::setMonthlyUsersPointsTimeoutDate(const QmDateTime& date) {
  setDate(kMonthly.timeout, date);
}
QmDateTime QmPlayerPrefs::getWeeklyUsersLastUpdateDate() {
  return lastUpdateDate(kWeekly);
}
QmDateTime QmPlayerPrefs::getMonthlyUsersLastUpdateDate() {
  return lastUpdateDate(kMonthly);
}
void QmPlayerPrefs::setWeeklyUsersLastUpdateDate(const QmDateTime& date) {
  setDate(kWeekly.lastUpdate, date);
}
void QmPlayerPrefs::setMonthlyUsersLastUpdateDate(const QmDateTime& date) {
  setDate(kMonthly.lastUpdate, date);
}
int QmPlayerPrefs::getWeeklyUserFinalRank() {
  return finalRank(kWeekly);
}
int QmPlayerPrefs::getMonthlyUserFinalRank() {
  return finalRank(kMonthly);
}
std::vector<std::pair<int, int>> QmPlayerPrefs::takeWeeklyEndedPeriodRanks() {
  return takeEndedRanks(kWeekly);
}
std::vector<std::pair<int, int>> QmPlayerPrefs::takeMonthlyEndedPeriodRanks() {
  return takeEndedRanks(kMonthly);
}
int QmPlayerPrefs::getWeeklyZeroPointsRank() {
  return zeroPointsRank(kWeekly);
}
int QmPlayerPrefs::getMonthlyZeroPointsRank() {
  return zeroPointsRank(kMonthly);
}
int QmPlayerPrefs::getCurrentWeekIndex() {
  return getWeekIndexSince(QmDateTime::Now());
}
int QmPlayerPrefs::getCurrentMonthIndex() {
  return getMonthIndexSince(QmDateTime::Now());
}

int QmPlayerPrefs::getWeekIndexSince(const QmDateTime& date) {
  const QmDateTime first = getFirstAppUsageDate().date();
  // Steps back to the Monday of the first week, so that week numbers change on Mondays whatever
  // the first day was. First use on a Wednesday gives k = 5 and steps back 2 days; a Sunday gives
  // 1 and steps back 6. A date 10 days after that Monday is then in week 1.
  const int k = (8 - static_cast<int>(first.dayOfWeek())) % 7;
  const QmDateTime monday = k != 0 ? first.addDays(-(7 - k)) : first;
  const double days = static_cast<double>(date - monday) / static_cast<double>(QmDateTime::TicksPerDay);
  return static_cast<int>(days / 7.0);
}

// Counts calendar months and ignores the day: first use on November 30 and a date on February 1 of
// the next year give 12 + 2 - 11 = 3.
int QmPlayerPrefs::getMonthIndexSince(const QmDateTime& date) {
  const QmDateTime first = getFirstAppUsageDate();
  return (date.year() - first.year()) * 12 + date.month() - first.month();
}

void QmPlayerPrefs::addWeeklyCupPodiums(int weekNumber, int rank) {
  addPodium(kWeekly, weekNumber, rank);
}
void QmPlayerPrefs::addMonthlyCupPodiums(int monthNumber, int rank) {
  addPodium(kMonthly, monthNumber, rank);
}
std::vector<std::pair<int, int>> QmPlayerPrefs::getWeeklyCupPodiums() {
  return readPodiums(getString(kWeekly.podiums));
}
std::vector<std::pair<int, int>> QmPlayerPrefs::getMonthlyCupPodiums() {
  return readPodiums(getString(kMonthly.podiums));
}
void QmPlayerPrefs::setUnseenWeeklyCup(bool unseen) {
  setBool(kWeekly.unseenCup, unseen);
}
void QmPlayerPrefs::setUnseenMonthlyCup(bool unseen) {
  setBool(kMonthly.unseenCup, unseen);
}
bool QmPlayerPrefs::hasUnseenWeeklyCup() {
  return getBool(kWeekly.unseenCup, false);
}
bool QmPlayerPrefs::hasUnseenMonthlyCup() {
  return getBool(kMonthly.unseenCup, false);
}
void QmPlayerPrefs::clearWeeklyLeagues() {
  clearLeague(kWeekly);
}
void QmPlayerPrefs::clearMonthlyLeagues() {
  clearLeague(kMonthly);
}
bool QmPlayerPrefs::getUserLeaguesDisplayDot() {
  return getBool("UserLeaguesDisplayDot", false);
}
void QmPlayerPrefs::setUserLeaguesDisplayDot(bool display) {
  setBool("UserLeaguesDisplayDot", display);
}
