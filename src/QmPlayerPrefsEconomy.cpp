// Coins, hints, undos, daily bonuses, shop items and selections, achievement states and the rating prompt.
#include <algorithm>

#include "Achievements.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "platform/io/Log.h"

namespace {

// GetConfigParam works with text, so the default is text too and the result is parsed here.
// Callers hand it to getInt as the fallback for a missing key.
int remoteInt(ParameterKey key, const std::string& defaultValue) {
  return Utils::toInt(QmSingleton::GetConfigParam(key, defaultValue));
}

// The level achievements are reached at these unlocked level indices.
struct LevelAchievement {
  const char* id;
  int unlockedIndex;
};
// Each row turns an unlocked index into a reached or not reached answer in getAchievementItem.
// With a highest unlocked index of 10, the rows for 4, 7 and 10 read "1" and the later three read
// "0".
constexpr LevelAchievement kLevelAchievements[] = {
    {"reach_intermediate_difficulty", 4}, {"reach_hard_i_difficulty", 7},
    {"reach_expert_i_difficulty", 10},    {"reach_master_i_difficulty", 13},
    {"reach_champion_difficulty", 17},    {"beat_champion_difficulty", 18},
};

// Builds a record such as "a=;b=", with an empty state for each known achievement. It stands in
// for a missing collected record, so that reached achievements are found before any state was
// stored.
std::string allAchievementsUncollected() {
  std::vector<std::string> entries;
  for (const std::string& id : Achievements::Instance().getAchievementsId()) entries.push_back(id + "=");
  return playerprefs::join(entries, ';');
}

}  // namespace

int QmPlayerPrefs::getMarketCurrency() {
  return getInt("MarketCurrency", remoteInt(ParameterKey::Coins_Start, "0"));
}
void QmPlayerPrefs::setMarketCurrency(int currency) {
  setInt("MarketCurrency", currency);
}
void QmPlayerPrefs::addMarketCurrency(int currencyToAdd) {
  setMarketCurrency(getMarketCurrency() + currencyToAdd);
}
int QmPlayerPrefs::getNumHints() {
  return getInt("numHints", remoteInt(ParameterKey::Hints_Start, "3"));
}
void QmPlayerPrefs::setNumHints(int hints) {
  setInt("numHints", hints);
}
// Stops at zero, so removing 3 from 1 stores 0. On a new profile the first removal starts from the
// configured amount: with 3 to start, removing 1 stores 2. The used-hint counter is separate and
// is not changed here.
void QmPlayerPrefs::removeHint(int n) {
  setNumHints(std::max(0, getNumHints() - n));
}
int QmPlayerPrefs::getNumUndos() {
  return getInt("numUndos", remoteInt(ParameterKey::Undos_Start, "3"));
}
void QmPlayerPrefs::setNumUndos(int undos) {
  setInt("numUndos", undos);
}
void QmPlayerPrefs::removeUndos(int n) {
  setNumUndos(std::max(0, getNumUndos() - n));
}
int64_t QmPlayerPrefs::getDailyClaimTime() {
  return getLong("DailyClaimTime").value_or(0);
}
void QmPlayerPrefs::setDailyClaimTime(int64_t time) {
  setLong("DailyClaimTime", time);
}
// True means the bonus can still be claimed, and a missing key counts as claimable. Nothing here
// compares the flag with the claim time, so starting a new bonus day takes a call to the setters.
bool QmPlayerPrefs::getDailyClaimCoin() {
  return getBool("DailyClaimCoin", true);
}
void QmPlayerPrefs::setDailyClaimCoin(bool available) {
  setBool("DailyClaimCoin", available);
}
bool QmPlayerPrefs::getDailyClaimUndo() {
  return getBool("DailyClaimUndo", true);
}
void QmPlayerPrefs::setDailyClaimUndo(bool available) {
  setBool("DailyClaimUndo", available);
}
bool QmPlayerPrefs::getDailyClaimHint() {
  return getBool("DailyClaimHint", true);
}
void QmPlayerPrefs::setDailyClaimHint(bool available) {
  setBool("DailyClaimHint", available);
}
int QmPlayerPrefs::getNumAdSeen() {
  return getInt("NumAdSeen", 0);
}
void QmPlayerPrefs::setNumAdSeen(int n) {
  setInt("NumAdSeen", n);
}
void QmPlayerPrefs::addNumAdSeen(int n) {
  setNumAdSeen(getNumAdSeen() + n);
}
int QmPlayerPrefs::getNumHintUsed() {
  return getInt("NumHintUsed", 0);
}
void QmPlayerPrefs::setNumHintUsed(int n) {
  setInt("NumHintUsed", n);
}
void QmPlayerPrefs::addNumHintUsed(int n) {
  setNumHintUsed(getNumHintUsed() + n);
}

bool QmPlayerPrefs::hasMarketItem(const std::string& marketItemId) {
  const std::vector<std::string> items = getListValues("MarketItems", ';');
  return std::find(items.begin(), items.end(), marketItemId) != items.end();
}

void QmPlayerPrefs::addMarketItem(const std::string& marketItemId) {
  addListValue("MarketItems", marketItemId, ';');
}

// Removes every copy of the id and any empty entries, then writes the list back even when nothing
// matched. Removing the last item leaves an empty list, while resetMarketItem deletes the key
// itself.
void QmPlayerPrefs::removeMarketItem(const std::string& marketItemId) {
  std::vector<std::string> items = getListValues("MarketItems", ';');
  std::erase(items, marketItemId);
  std::erase(items, std::string());
  setString("MarketItems", playerprefs::join(items, ';'));
}

void QmPlayerPrefs::resetMarketItem() {
  deleteKey("MarketItems");
}
std::string QmPlayerPrefs::getSelectedBoardItemId() {
  return getString("SelectedBoardItemId", "default");
}
void QmPlayerPrefs::setSelectedBoardItemId(const std::string& boardId) {
  setString("SelectedBoardItemId", boardId);
}

// 2D and 3D pieces have separate keys, so each mode remembers its own choice. An empty stored id
// is treated like a missing one and gives the mode's default.
std::string QmPlayerPrefs::getSelectedPiecesItemId(bool is2D) {
  const std::string id = getString(is2D ? "SelectedPiecesItemId" : "SelectedPiecesItemId_3D");
  if (!id.empty()) return id;
  return is2D ? "default" : "default3D";
}

// Choosing a set also switches the display mode to the one it is chosen for.
void QmPlayerPrefs::setSelectedPiecesItemId(const std::string& piecesId, bool is2D) {
  setString(is2D ? "SelectedPiecesItemId" : "SelectedPiecesItemId_3D", piecesId);
  set2DPieces(is2D);
}

std::string QmPlayerPrefs::getSelectedAvatarItemId() {
  return getString("SelectedAvatarItemId", "P");
}
void QmPlayerPrefs::setSelectedAvatarItemId(const std::string& avatarId) {
  setString("SelectedAvatarItemId", avatarId);
}
std::string QmPlayerPrefs::getSelectedFrameItemId() {
  return getString("SelectedFrameItemId", "default");
}
void QmPlayerPrefs::setSelectedFrameItemId(const std::string& frameId) {
  setString("SelectedFrameItemId", frameId);
}
int QmPlayerPrefs::getFrameIndex() {
  return getInt("FrameIndex", -1);
}
void QmPlayerPrefs::setFrameIndex(int n) {
  setInt("FrameIndex", n);
}

// Progress that can be counted comes from the live counters and not from the stored record; with 7
// ads seen, "watch_20_ads" gives "7". An id that no rule claims is looked up under "Achievements".
// A value written with setAchievementItem for a counted id is therefore stored but not returned.
std::string QmPlayerPrefs::getAchievementItem(const std::string& achievementItemId) {
  const std::string& id = achievementItemId;
  // The goal check limits the prefix rule to ids with a known goal; others fall through to the
  // stored record. The solved counter is a callback that may be unset, which counts as 0.
  if (id.starts_with("solve_") && getAchievementItemMaxValue(id) > 0)
    return std::to_string(puzzleCatalogue.solvedCount ? puzzleCatalogue.solvedCount() : 0);
  // getDailyStreak zeroes an expired streak, so this read can write, and the progress falls back
  // to 0 with it.
  if (id.starts_with("daily_") && getAchievementItemMaxValue(id) > 0) return std::to_string(getDailyStreak());
  if (id == "watch_20_ads") return std::to_string(getNumAdSeen());
  if (id == "win_20_games" || id == "win_50_games" || id == "win_500_games")
    return std::to_string(getGamesWon());
  if (id == "complete_100_games") return std::to_string(getGamesPlayed());
  if (id == "use_20_hints" || id == "use_100_hints") return std::to_string(getNumHintUsed());
  for (const LevelAchievement& level : kLevelAchievements) {
    if (id == level.id) return getDifficultyMaxUnlocked() >= level.unlockedIndex ? "1" : "0";
  }
  return playerprefs::findPairValue(getString("Achievements"), id).value_or("");
}

int QmPlayerPrefs::getAchievementItemMaxValue(const std::string& achievementItemId) {
  const Achievement* achievement = Achievements::Instance().findAchievement(achievementItemId);
  return achievement ? achievement->goal : 0;
}

void QmPlayerPrefs::setAchievementItem(const std::string& achievementItemId, const std::string& value) {
  setString("Achievements", playerprefs::setPairValue(getString("Achievements"), achievementItemId, value));
}

void QmPlayerPrefs::resetAchievementItem() {
  deleteKey("Achievements");
}

std::string QmPlayerPrefs::getCollectedAchievementItem(const std::string& achievementItemId) {
  const std::string list = getString("AchievementsCollected");
  if (achievementItemId.empty() || list.empty()) return "";
  for (const std::string& entry : playerprefs::split(list, ';')) {
    const size_t cut = entry.find('=');
    // The whole text before "=" has to match, so an id that is the beginning of another one is not
    // mistaken for it.
    if (entry.substr(0, cut) != achievementItemId) continue;
    if (cut == std::string::npos) {
      platform::logWarning("Empty item " + achievementItemId);
      return "";
    }
    return playerprefs::findPairValue(entry, achievementItemId).value_or("");
  }
  return "";
}

void QmPlayerPrefs::setCollectedAchievementItem(const std::string& achievementItemId,
                                                const std::string& value) {
  std::string list = getString("AchievementsCollected");
  // The first write seeds an entry for each achievement. hasUncollectedAchievements walks only the
  // entries in the list, so without the seed it would see no achievement but the one just written.
  if (list.empty()) list = allAchievementsUncollected();
  setString("AchievementsCollected", playerprefs::setPairValue(list, achievementItemId, value));
}

bool QmPlayerPrefs::hasCollectedAchievementItem(const std::string& achievementItemId) {
  return playerprefs::hasPairKey(getString("AchievementsCollected"), achievementItemId);
}

void QmPlayerPrefs::resetCollectedAchievementItem() {
  deleteKey("AchievementsCollected");
}

bool QmPlayerPrefs::hasUncollectedAchievements() {
  std::string list = getString("AchievementsCollected");
  if (list.empty()) list = allAchievementsUncollected();
  for (const std::string& entry : playerprefs::split(list, ';')) {
    const size_t cut = entry.find('=');
    // An entry without "=" carries no state: it counts as not yet collected.
    const std::string id = entry.substr(0, cut);
    const std::string state = cut == std::string::npos ? "" : entry.substr(cut + 1);
    if (state == "collect") return true;
    const int goal = getAchievementItemMaxValue(id);
    // With a goal of 20 and 20 ads seen, an empty state gives true, while "done" and "used" mean
    // there is nothing left to claim. A goal of 0 is skipped, since a count of 0 would already
    // reach it.
    if (goal > 0 && Utils::toInt(getAchievementItem(id)) >= goal && state != "done" && state != "used")
      return true;
  }
  return false;
}

bool QmPlayerPrefs::getRateUsDone() {
  return getBool("RateUsDone", false);
}
void QmPlayerPrefs::setRateUsDone(bool done) {
  setBool("RateUsDone", done);
}
int QmPlayerPrefs::getNumRateUsPopupOpened() {
  return getInt("NumRateUsPopupOpened", 0);
}
void QmPlayerPrefs::setNumRateUsPopupOpened(int n) {
  setInt("NumRateUsPopupOpened", n);
}

// Counting a popup also stamps the session, so getRateUsSessionDone is true right after it.
void QmPlayerPrefs::addNumRateUsPopupOpened(int n) {
  setNumRateUsPopupOpened(getNumRateUsPopupOpened() + n);
  setRateUsSessionDone();
}

void QmPlayerPrefs::setRateUsSessionDone() {
  setDate("RateUsSession", QmDateTime::Now());
}

bool QmPlayerPrefs::getRateUsSessionDone() {
  const QmDateTime now = QmDateTime::Now();
  // Without a stamp the fallback is 168 hours back, far past the limit, so the answer is false. A
  // stamp 30 hours old gives true and one 40 hours old gives false.
  const QmDateTime last = getDate("RateUsSession", now.addDays(-7));
  return static_cast<double>(now - last) / static_cast<double>(QmDateTime::TicksPerHour) < 36.0;
}
