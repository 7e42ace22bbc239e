/*
 * Supplies the simulated league players and moves their points forward. A roster request is
 * answered from the cache, then from the file, and failing both by building users from the names
 * and flags resources and writing them out for the next run. The point updates work apart from the
 * roster, on a map from user id to points: each entry gains by its strength, the two leaders get a
 * bonus, and totals are rounded to whole puzzles.
 */
#include "Records/LeagueRoster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Records/LeagueNamesCipher.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"

namespace {

// Empty means not loaded yet. Callers get a copy of the vector but share the User objects, so a
// change to a user's points is seen by every holder.
std::vector<LeagueRoster::UserRef> rosterCache;
constexpr const char* kRosterFile = "/leagueUsers.txt";

constexpr const char* kVeryCommonFlags[] = {"flag-brazil", "flag-unitedstates", "flag-india"};
constexpr const char* kCommonFlags[] = {"flag-russia", "flag_unitedkingdom", "flag-germany", "flag-spain",
                                        "flag-france", "flag-italy",         "flag-greece",  "flag-belgium",
                                        "flag-poland", "flag-portugal"};

template <size_t N>
bool isOneOf(const std::string& flag, const char* const (&names)[N]) {
  return std::any_of(std::begin(names), std::end(names), [&](const char* name) { return flag == name; });
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The roster file, or nullopt when it is missing, damaged or too short to draw both pools from.
std::optional<std::vector<LeagueRoster::UserRef>> readRosterFile(const std::string& path) {
  const std::optional<std::string> text = platform::DataFolder::readText(path);
  if (!text) return std::nullopt;
  std::vector<LeagueRoster::UserRef> users;
  for (const std::string& line : playerprefs::splitSkippingEmpty(*text, '\n')) {
    const std::vector<std::string> fields = playerprefs::split(line, ';');
    // One bad line rejects the whole file, and the caller then builds a new roster. Fields past
    // the third are ignored.
    if (fields.size() < 3 || fields[0].empty()) return std::nullopt;
    // The flag ends the line, so trimming it also removes the carriage return of a file with CRLF
    // line ends.
    users.push_back(
        std::make_shared<LeagueRoster::User>(LeagueRoster::User{fields[0], fields[1], trimmed(fields[2])}));
  }
  if (users.size() < LeagueRoster::minRosterSize) return std::nullopt;
  return users;
}

// The second draw happens only when the first fails. With even draws from 0 to 1 the groups come
// up with chances of 0.4, 0.6 * 0.5 = 0.3 and the remaining 0.3. No group may be empty, since one
// of its elements is always taken.
std::string drawFlag(const std::vector<std::string>& veryCommon, const std::vector<std::string>& common,
                     const std::vector<std::string>& others) {
  const std::vector<std::string>* group = &others;
  if (Utils::getNextDouble() <= LeagueRoster::rProbaVeryCommonFlag)
    group = &veryCommon;
  else if (Utils::getNextDouble() <= LeagueRoster::rProbaCommonFlag)
    group = &common;
  return (*group)[static_cast<size_t>(Utils::getNextInt(0, static_cast<int>(group->size()) - 1))];
}

}  // namespace

std::string LeagueRoster::getFakeUsersPath() {
  return (platform::DataFolder::path() / "leagueUsers.txt").string();
}
void LeagueRoster::clearCache() {
  // Users already handed out stay alive through their shared pointers; the next load makes new
  // objects.
  rosterCache.clear();
}

std::vector<LeagueRoster::UserRef> LeagueRoster::loadAllFakeUsers() {
  if (rosterCache.empty()) {
    std::optional<std::vector<UserRef>> users = readRosterFile(kRosterFile);
    // The cache is assigned only once building has succeeded, so after an exception it is still
    // empty and the next call tries again.
    rosterCache = users ? std::move(*users) : createAllFakeUsers();
  }
  return rosterCache;
}

std::vector<LeagueRoster::UserRef> LeagueRoster::createAllFakeUsers() {
  std::vector<std::string> names = getUserPseudoList();
  // Ids follow this order, so the last name of the resource gets id 1.
  std::reverse(names.begin(), names.end());
  std::vector<std::string> veryCommon, common, others;
  for (const std::string& flag : getFlagList()) {
    if (isOneOf(flag, kVeryCommonFlags)) veryCommon.push_back(flag);
    if (isOneOf(flag, kCommonFlags))
      common.push_back(flag);
    else
      others.push_back(flag);
  }
  // Must come before the first drawFlag call. A missing flags resource also ends here, because
  // getFlagList returns an empty list for it.
  if (veryCommon.empty() || common.empty() || others.empty())
    throw std::runtime_error("the flags list lacks the common league flags");

  std::vector<UserRef> users;
  const auto addUser = [&](const std::string& pseudo) {
    users.push_back(std::make_shared<User>(
        User{std::to_string(users.size() + 1), pseudo, drawFlag(veryCommon, common, others)}));
  };
  for (const std::string& name : names) addUser(name);
  // One guest for every four names, rounded down: 403 names add 100 guests.
  const size_t guests = names.size() / 4;
  for (size_t i = 0; i < guests; ++i) {
    addUser("Guest_" + std::to_string(Utils::getNextInt(100000, 999999)) +
            std::to_string(Utils::getNextInt(0, 100)));
  }
  // Checked before writing, so a roster that readRosterFile would reject for its length is never
  // stored. The minimum is 30 + 50 - 2 = 78.
  if (users.size() < minRosterSize) throw std::runtime_error("the league names list is too short");

  std::vector<std::string> lines;
  for (const UserRef& user : users) lines.push_back(user->id + ";" + user->pseudo + ";" + user->flagName);
  if (!platform::DataFolder::writeTextAtomically(kRosterFile, playerprefs::join(lines, '\n')))
    throw std::runtime_error("cannot write the league roster " + getFakeUsersPath());
  return users;
}

std::vector<std::string> LeagueRoster::getUserPseudoList() {
  const std::optional<std::vector<uint8_t>> bytes = platform::Resources::loadBytes("usrnm");
  if (!bytes) throw std::runtime_error("the league names resource usrnm is missing");
  std::string text = decrypt(std::string(bytes->begin(), bytes->end()));
  // Names are split at line feeds only, so a carriage return left here would become part of the
  // name.
  std::erase(text, '\r');
  return playerprefs::splitSkippingEmpty(text, '\n');
}

std::vector<std::string> LeagueRoster::getFlagList() {
  const std::optional<std::string> text = platform::Resources::loadText("flags");
  if (!text) return {};
  std::vector<std::string> flags;
  for (const std::string& line : playerprefs::split(*text, '\n')) {
    if (!trimmed(line).empty()) flags.push_back(trimmed(line));
  }
  return flags;
}

std::string LeagueRoster::decrypt(const std::string& bytes) {
  return league_names::unscramble(bytes);
}

int LeagueRoster::getDailyBotPoints(const QmDateTime& lastUpdate, float botStrengthRatio, bool addOffset) {
  // Counts full days only, so 47 hours make one day. A last update in the future, as after the
  // clock was set back, counts as 0 instead of taking points away.
  const int64_t days = std::max<int64_t>(0, (QmDateTime::Now() - lastUpdate) / QmDateTime::TicksPerDay);
  constexpr int span = botMaxDailyPoints - botMinDailyPoints;
  // The span is 489, so a strength of 0.5 gives a base of 244. Each day then brings 244 + 11 = 255
  // points plus a random 0 to 73, which is 15 percent of the span.
  const int base = static_cast<int>(static_cast<float>(span) * botStrengthRatio);
  int64_t gain = 0;
  for (int64_t day = 0; day < days; ++day) {
    gain += base + botMinDailyPoints +
            static_cast<int>(Utils::getNextDouble() * static_cast<double>(botRandomDeviationRatio) * span);
  }
  // Added once, however many days have passed, and in whole puzzles.
  if (addOffset) gain += Utils::getNextInt(1, 40) * puzzlePoints;
  // The sum is kept in 64 bits and capped before narrowing, so a very long absence cannot wrap the
  // result.
  return static_cast<int>(std::min<int64_t>(gain, INT32_MAX / 2));
}

void LeagueRoster::updateBotPoints(playerprefs::OrderedMap<int>& usersPoints, const QmDateTime& lastUpdate,
                                   bool addOffset) {
  // The leader's bonus below needs at least one entry.
  if (usersPoints.empty()) return;
  // Strength follows the id compared as text, so it stays fixed for as long as the pool lasts.
  std::vector<size_t> byId(usersPoints.size());
  for (size_t i = 0; i < byId.size(); ++i) byId[i] = i;
  // Sorts positions and leaves the map's own order alone. As text, "10" comes before "2".
  std::sort(byId.begin(), byId.end(),
            [&](size_t a, size_t b) { return usersPoints[a].first < usersPoints[b].first; });
  const double n = static_cast<double>(usersPoints.size());
  for (size_t k = 0; k < byId.size(); ++k) {
    // The fourth power keeps most users weak: among 30, position 15 gets 0.0625 and the last, 29,
    // about 0.87. The strength stays below 1 because k never reaches n.
    const auto strength = static_cast<float>(std::pow(static_cast<double>(k) / n, 4.0));
    usersPoints[byId[k]].second += getDailyBotPoints(lastUpdate, strength, addOffset);
  }
  std::vector<size_t> byPoints(byId.size());
  for (size_t i = 0; i < byPoints.size(); ++i) byPoints[i] = i;
  // Runs after the daily gains, so the bonuses go to the new leaders; on equal points the earlier
  // entry of the map comes first.
  std::stable_sort(byPoints.begin(), byPoints.end(),
                   [&](size_t a, size_t b) { return usersPoints[a].second > usersPoints[b].second; });
  usersPoints[byPoints[0]].second += 2 * puzzlePoints;
  if (byPoints.size() > 1) usersPoints[byPoints[1]].second += puzzlePoints;
  for (auto& entry : usersPoints) {
    // Rounds up to the next multiple of 5: 12 has remainder 2 and becomes 15. The extra addition
    // keeps the remainder positive for negative totals, so -7 gives 3 and becomes -5.
    const int remainder = ((entry.second % puzzlePoints) + puzzlePoints) % puzzlePoints;
    if (remainder != 0) entry.second += puzzlePoints - remainder;
  }
}
