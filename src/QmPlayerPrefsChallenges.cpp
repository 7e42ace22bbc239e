// The daily series, the weekly challenge, the chest counters and the lesson marks.
#include <cstdio>

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"

namespace {

// Gives a packed date as text for the debug listing, or "0" when there is none or it does not
// unpack. The fields are zero-padded, so 5 March 2024 at 9:07 reads "2024-03-05 09:07:00".
std::string dateText(int64_t packed) {
  const std::optional<QmDateTime> date = playerprefs::unpackDate(packed);
  if (packed == 0 || !date) return "0";
  const platform::CivilDateTime c = date->civil();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                c.second);
  return text;
}

std::string boolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// The debug listing decodes this number with unpackDate, so callers must pass a packed local
// date-time and not some other count of time.
void QmPlayerPrefs::setDailyPuzzleLastPuzzleDoneTime(int64_t time) {
  setLong("DailyPuzzleLastPuzzleDoneTime", time);
}
int64_t QmPlayerPrefs::getDailyPuzzleLastPuzzleDoneTime() {
  // Absent and damaged values both become 0, which dateText shows as "0".
  return getLong("DailyPuzzleLastPuzzleDoneTime").value_or(0);
}
void QmPlayerPrefs::setDailyPuzzleNumDone(int n) {
  setInt("DailyPuzzleNumDone", n);
}
int QmPlayerPrefs::getDailyPuzzleNumDone() {
  return getInt("DailyPuzzleNumDone", 0);
}
void QmPlayerPrefs::setDailyPuzzleCurrentIndex(int idx) {
  setInt("DailyPuzzleCurrentIndex", idx);
}
int QmPlayerPrefs::getDailyPuzzleCurrentIndex() {
  return getInt("DailyPuzzleCurrentIndex", 0);
}
void QmPlayerPrefs::setDailyPuzzleCurrentDone(bool done) {
  setBool("DailyPuzzleCurrentDone", done);
}
bool QmPlayerPrefs::getDailyPuzzleCurrentDone() {
  return getBool("DailyPuzzleCurrentDone", false);
}
void QmPlayerPrefs::setDailyPuzzleCurrentClaimed(bool claimed) {
  setBool("DailyPuzzleCurrentClaimed", claimed);
}
bool QmPlayerPrefs::getDailyPuzzleCurrentClaimed() {
  return getBool("DailyPuzzleCurrentClaimed", false);
}

bool QmPlayerPrefs::hasDoneDailyPuzzleRecently(int idxPuzzle) {
  for (const std::string& piece : getListValues("RecentDailyPuzzle", ';')) {
    if (Utils::toInt(piece) == idxPuzzle) return true;
  }
  return false;
}

void QmPlayerPrefs::addRecentDailyPuzzle(int idxPuzzle, int historySize) {
  std::vector<std::string> history = playerprefs::split(getString("RecentDailyPuzzle"), ';');
  // A first piece that is empty means there is no history yet; keeping it would make the joined
  // text start with a separator.
  if (!history.empty() && history.front().empty()) history.clear();
  // Trims before appending, so the stored list can hold one entry more than historySize. With
  // historySize 3 and "1;2;3;4" stored, adding 5 drops the 1 and stores "2;3;4;5". A negative size
  // trims nothing.
  if (historySize >= 0 && history.size() > static_cast<size_t>(historySize))
    history.erase(history.begin(), history.end() - historySize);
  history.push_back(std::to_string(idxPuzzle));
  setString("RecentDailyPuzzle", playerprefs::join(history, ';'));
}

void QmPlayerPrefs::resetRecentDailyPuzzle() {
  deleteKey("RecentDailyPuzzle");
}

void QmPlayerPrefs::setWeeklyChallengeLastGameDoneTime(int64_t time) {
  // The key says Puzzle where the method says Challenge; renaming it would lose the time already
  // stored.
  setLong("WeeklyPuzzleLastGameDoneTime", time);
}
int64_t QmPlayerPrefs::getWeeklyChallengeLastGameDoneTime() {
  return getLong("WeeklyPuzzleLastGameDoneTime").value_or(0);
}

// The date is rewritten even when n equals the stored count or is 0. A caller that wants another
// time must call setWeeklyChallengeLastGameDoneTime after this, not before.
void QmPlayerPrefs::setWeeklyPuzzleNumDone(int n) {
  // Every change of the count restarts the challenge's seven days from today.
  setWeeklyChallengeLastGameDoneTime(playerprefs::packLocal(QmDateTime::Today()));
  setInt("WeeklyPuzzleNumDone", n);
}

int QmPlayerPrefs::getWeeklyPuzzleNumDone() {
  return getInt("WeeklyPuzzleNumDone", 0);
}
void QmPlayerPrefs::setWeeklyPuzzleCurrentDone(bool done) {
  setBool("WeeklyPuzzleCurrentDone", done);
}
bool QmPlayerPrefs::getWeeklyGamesDone() {
  // Reads the entry that setWeeklyPuzzleCurrentDone writes, although the two names differ.
  return getBool("WeeklyPuzzleCurrentDone", false);
}
void QmPlayerPrefs::setWeeklyChallengeCurrentGameClaimed(bool claimed) {
  setBool("WeeklyPuzzleCurrentClaimed", claimed);
}
bool QmPlayerPrefs::getWeeklyGamesClaimed() {
  return getBool("WeeklyPuzzleCurrentClaimed", false);
}
int QmPlayerPrefs::getChestDailyPuzzleRarity() {
  return getInt("ChestDailyPuzzleRarity", 0);
}
void QmPlayerPrefs::setChestDailyPuzzleRarity(int n) {
  setInt("ChestDailyPuzzleRarity", n);
}
int QmPlayerPrefs::getChestWeeklyGameRarity() {
  return getInt("ChestWeeklyGameRarity", 0);
}
void QmPlayerPrefs::setChestWeeklyGameRarity(int n) {
  setInt("ChestWeeklyGameRarity", n);
}

void QmPlayerPrefs::setLessonExerciseRank(const std::string& exerciseId, int value) {
  // Keeps the best rank: with 2 stored, a 1 is ignored and a 3 replaces it. An exercise without a
  // rank reads as 0, so a first rank of 0 is stored but a negative one is not.
  if (value >= getLessonExerciseRank(exerciseId))
    setPropValueInt("LessonExerciseRank", exerciseId, value, '\n', ';');
}

int QmPlayerPrefs::getLessonExerciseRank(const std::string& exerciseId) {
  return getPropValueInt("LessonExerciseRank", exerciseId, '\n', ';');
}

void QmPlayerPrefs::setLessonOpenedOnce(const std::string& lessonId) {
  // Setting the mark again changes nothing. One lesson cannot be unmarked by itself here;
  // resetLessonOpenedOnce clears them all.
  setPropValue("LessonOpenedOnce", lessonId, "1", '\n', ';');
}

bool QmPlayerPrefs::getLessonOpenedOnce(const std::string& lessonId) {
  // A lesson without an entry falls back to empty text, which is not "1" and so reads as not
  // opened.
  return getPropValue("LessonOpenedOnce", lessonId, '\n', ';').value_or("") == "1";
}

void QmPlayerPrefs::resetLessonExerciseRank() {
  deleteKey("LessonExerciseRank");
}
void QmPlayerPrefs::resetLessonOpenedOnce() {
  deleteKey("LessonOpenedOnce");
}

std::string QmPlayerPrefs::getDebugChallengesString() {
  std::string text;
  // Holds text by reference, so the lines appear in the order of the calls below, each as label,
  // space, value and line break, such as "dailyPuzzleDone True".
  const auto line = [&text](const std::string& label, const std::string& value) {
    text += label + " " + value + "\n";
  };
  // Despite its label, this is the time the last puzzle was done, not a claim time;
  // weeklyClaimTime below likewise shows the last game's time.
  line("dailyClaimTime", dateText(getDailyPuzzleLastPuzzleDoneTime()));
  line("dailyPuzzleDone", boolText(getDailyPuzzleCurrentDone()));
  line("dailyPuzzleClaimed", boolText(getDailyPuzzleCurrentClaimed()));
  line("dailyPuzzleIndex", std::to_string(getDailyPuzzleCurrentIndex()));
  line("dailyPuzzleNumDone", std::to_string(getDailyPuzzleNumDone()));
  line("dailyPuzzleChestRarity", std::to_string(getChestDailyPuzzleRarity()));
  line("weeklyClaimTime", dateText(getWeeklyChallengeLastGameDoneTime()));
  line("weeklyPuzzleDone", boolText(getWeeklyGamesDone()));
  line("weeklyPuzzleClaimed", boolText(getWeeklyGamesClaimed()));
  line("weeklyPuzzleNumDone", std::to_string(getWeeklyPuzzleNumDone()));
  line("weeklyPuzzleChestRarity", std::to_string(getChestWeeklyGameRarity()));
  return text;
}
