// Solved-puzzle progress in its three generations, the unlock marks, the puzzle streaks and the resets.
#include <algorithm>
#include <cctype>
#include <set>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Records/PuzzleLayout.h"

namespace {

std::string bandListKey(int d) {
  return QmPlayerPrefs::prefixNewPuzzleArraySystem + std::to_string(d);
}
std::string bandLastKey(int d) {
  return QmPlayerPrefs::prefixNewPuzzleLastSolvedSystem + std::to_string(d);
}
// The shared "puzzleMax" key has no suffix, so difficulty 2 gets its own mark under "puzzleMax_2"
// and the two can exist side by side.
std::string bandMarkKey(int d) {
  return "puzzleMax_" + std::to_string(d);
}

// Order and duplicates are kept as given: {3, 1, 3} is stored as "3,1,3".
std::string joinInts(const std::vector<int>& ids) {
  std::vector<std::string> texts;
  for (int id : ids) texts.push_back(std::to_string(id));
  return playerprefs::join(texts, ',');
}

std::vector<int> readInts(const std::string& text) {
  std::vector<int> values;
  for (const std::string& piece : playerprefs::splitSkippingEmpty(text, ','))
    values.push_back(Utils::toInt(piece));
  return values;
}

// The cast matters: std::isalnum has undefined behaviour for a negative char, which a non-ASCII
// byte can be.
bool isWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

std::vector<std::string> QmPlayerPrefs::getSolvedPuzzlesOld() {
  return playerprefs::splitSkippingEmpty(getString("solvedPuzzlesId"), ',');
}
void QmPlayerPrefs::clearSolvedPuzzlesOld() {
  deleteKey("solvedPuzzlesId");
}
std::vector<int> QmPlayerPrefs::getSolvedPuzzles() {
  return readInts(getString("solvedPuzzlesId2"));
}
// Hands back the pieces as text and, unlike getSolvedPuzzles, does not convert them to numbers.
std::vector<std::string> QmPlayerPrefs::getSolvedPuzzlesMigration() {
  return playerprefs::split(getString("solvedPuzzlesId2"), ',');
}

// This list has no difficulty of its own, so its unlocks are written to the mark of difficulty 0.
void QmPlayerPrefs::addSolvedPuzzle(int idxPuzzle) {
  addListValueInt("solvedPuzzlesId2", idxPuzzle, ',');
  unlockNextPuzzles(idxPuzzle, 0);
}

// Replaces the whole list and leaves the unlock marks alone; unlike setSolvedPuzzlesNewSystem, it
// also writes an empty list.
void QmPlayerPrefs::setSolvedPuzzles(const std::vector<int>& ids) {
  setString("solvedPuzzlesId2", joinInts(ids));
}
bool QmPlayerPrefs::HasSolvedPuzzlesOldSystem() {
  return hasKey("solvedPuzzlesId2");
}
void QmPlayerPrefs::clearSolvedPuzzlesOldSystem() {
  deleteKey("solvedPuzzlesId2");
}
bool QmPlayerPrefs::HasSolvedPuzzlesNewSystem(int d) {
  return hasKey(bandListKey(d));
}

// Passing through a set sorts the ids and drops duplicates: "7,2,7" gives {2, 7}.
// clampCurrentPuzzleMaxUnlocked relies on this ascending order.
std::vector<int> QmPlayerPrefs::GetSolvedPuzzlesNewSystem(int d) {
  const std::vector<int> ids = readInts(getString(bandListKey(d)));
  const std::set<int> distinct(ids.begin(), ids.end());
  return {distinct.begin(), distinct.end()};
}

// Counts separators, not distinct ids: "3,8,8" gives 2 commas + 1 = 3.
int QmPlayerPrefs::getSolvedPuzzlesNewSystemCount(int d) {
  const std::string text = getString(bandListKey(d));
  return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
}

// Counts the pieces that hold something other than white space, in one pass and without converting
// them: "3, ,8" gives 2. Duplicates still count.
int QmPlayerPrefs::getSolvedPuzzlesNewSystemFastCount(int d) {
  const std::string text = getString(bandListKey(d));
  int count = 0;
  bool pieceHasContent = false;
  for (const char c : text) {
    if (c == ',') {
      count += pieceHasContent ? 1 : 0;
      pieceHasContent = false;
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      pieceHasContent = true;
    }
  }
  // The last piece has no comma after it, so it is counted here.
  return count + (pieceHasContent ? 1 : 0);
}

// The sum over all difficulties is cached. Code that changes a band's list must set
// solvedPuzzleCountDirty, or this keeps returning the old total.
int QmPlayerPrefs::getSolvedPuzzlesNewSystemTotal() {
  if (!solvedPuzzleCountDirty) return solvedPuzzleCount;
  int total = 0;
  for (int d = 0; d < PuzzleLayout::nDifficulties; ++d) total += getSolvedPuzzlesNewSystemFastCount(d);
  solvedPuzzleCount = total;
  solvedPuzzleCountDirty = false;
  return total;
}

// An empty list is ignored and leaves the stored one in place; emptying a band takes
// clearSolvedPuzzlesNewSystem.
void QmPlayerPrefs::setSolvedPuzzlesNewSystem(int d, const std::vector<int>& ids) {
  if (ids.empty()) return;
  setString(bandListKey(d), joinInts(ids));
  solvedPuzzleCountDirty = true;
}

void QmPlayerPrefs::clearSolvedPuzzlesNewSystem(int d) {
  solvedPuzzleCountDirty = true;
  deleteKey(bandListKey(d));
}

// Searches the stored text for the index as a whole word, without building a list. For 12 in
// "112,12", the hit at position 1 follows a digit and is rejected; the hit at position 4 follows a
// comma and ends the text, so it counts.
bool QmPlayerPrefs::isSolvedPuzzleNewSystem(int d, int idxPuzzle) {
  const std::string text = getString(bandListKey(d));
  const std::string word = std::to_string(idxPuzzle);
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !isWordChar(text[at - 1]) || !isWordChar(word.front());
    const size_t after = at + word.size();
    const bool endsWord = after == text.size() || !isWordChar(text[after]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

void QmPlayerPrefs::addSolvedPuzzleNewSystem(int d, int idxPuzzle) {
  addListValueInt(bandListKey(d), idxPuzzle, ',');
  unlockNextPuzzles(idxPuzzle, d);
  solvedPuzzleCountDirty = true;
}

// -1 stands for no puzzle solved, which lets callers add 1 to get a count or the next index.
int QmPlayerPrefs::GetLastSolvedPuzzleNewSystem(int d) {
  const std::string text = getString(bandLastKey(d));
  return text.empty() ? -1 : Utils::toInt(text);
}

bool QmPlayerPrefs::HasSolvedPuzzleNewSystem(int d) {
  return !getString(bandLastKey(d)).empty();
}

// The stored index is a high-water mark: with 5 stored, puzzles 0 to 5 all count as solved.
bool QmPlayerPrefs::IsSolvedPuzzleNewSystem(int d, int idxPuzzle) {
  return HasSolvedPuzzleNewSystem(d) && GetLastSolvedPuzzleNewSystem(d) >= idxPuzzle;
}

// The mark does not move back: an index at or below it returns before anything is written or
// unlocked.
void QmPlayerPrefs::AddLastSolvedPuzzleNewSystem(int d, int idxPuzzle) {
  if (HasSolvedPuzzleNewSystem(d) && GetLastSolvedPuzzleNewSystem(d) >= idxPuzzle) return;
  setString(bandLastKey(d), std::to_string(idxPuzzle));
  unlockNextPuzzles(idxPuzzle, d);
}

int QmPlayerPrefs::GetSolvedPuzzleNewSystemCount(int d) {
  return GetLastSolvedPuzzleNewSystem(d) + 1;
}
void QmPlayerPrefs::ClearLastSolvedPuzzleNewSystem(int d) {
  deleteKey(bandLastKey(d));
}

// A band without its own mark falls back to the shared one, as does a negative difficulty.
int QmPlayerPrefs::getCurrentPuzzleMaxUnlocked(int idxDiff) {
  if (idxDiff >= 0 && hasKey(bandMarkKey(idxDiff))) return getInt(bandMarkKey(idxDiff), 0);
  return getInt("puzzleMax", 0);
}

void QmPlayerPrefs::setCurrentPuzzleMaxUnlocked(int pMax, int difficulty) {
  setInt(difficulty < 0 ? "puzzleMax" : bandMarkKey(difficulty), pMax);
}

void QmPlayerPrefs::clearCurrentPuzzleMaxUnlocked() {
  deleteKey("puzzleMax");
  for (int d = 0; d < PuzzleLayout::nDifficulties; ++d) deleteKey(bandMarkKey(d));
}

// Taking the maximum means that solving an early puzzle again cannot lower the mark. The first
// unlock in a band starts from the shared mark, through the fallback in
// getCurrentPuzzleMaxUnlocked.
int QmPlayerPrefs::unlockNextPuzzles(int idxPuzzle, int difficulty) {
  const int mark =
      std::max(getCurrentPuzzleMaxUnlocked(difficulty), idxPuzzle + PuzzleLayout::NUM_PUZZLES_UNLOCKED);
  setCurrentPuzzleMaxUnlocked(mark, difficulty);
  return mark;
}

// Limits a mark to what the band's recorded progress supports, without storing the result. With
// last solved 4 and the list {0, 1, 2, 5}, the bounds are 5 and 3; the larger wins, so a mark of
// 14 becomes 5. A negative difficulty has no band to check and passes through.
int QmPlayerPrefs::clampCurrentPuzzleMaxUnlocked(int currentPuzzleMaxUnlocked, int difficulty) {
  if (difficulty < 0) return currentPuzzleMaxUnlocked;
  int bound = GetLastSolvedPuzzleNewSystem(difficulty) + 1;
  if (HasSolvedPuzzlesNewSystem(difficulty)) {
    int firstGap = 0;
    // Finds the first unsolved index. The ids come in ascending order, so the first one above
    // firstGap proves a gap and ends the search.
    for (int solved : GetSolvedPuzzlesNewSystem(difficulty)) {
      if (solved == firstGap)
        ++firstGap;
      else if (solved > firstGap)
        break;
    }
    bound = std::max(bound, firstGap);
  }
  // The inner max keeps the upper limit from falling below 0, since std::clamp requires its low
  // bound not to exceed its high one.
  bound = std::clamp(bound, 0, std::max(0, getTotalVisiblePuzzles() - 1));
  return std::clamp(currentPuzzleMaxUnlocked, 0, bound);
}

int QmPlayerPrefs::getCurrentPuzzleStreak() {
  return getInt("CurrentPuzzleStreak", 0);
}

// The best streak follows upwards only: with a best of 7, setting 8 raises it, while setting 0
// leaves it.
void QmPlayerPrefs::setCurrentPuzzleStreak(int n) {
  setInt("CurrentPuzzleStreak", n);
  if (getBestPuzzleStreak() < n) setBestPuzzleStreak(n);
}

void QmPlayerPrefs::addCurrentPuzzleStreak() {
  setCurrentPuzzleStreak(getCurrentPuzzleStreak() + 1);
}
int QmPlayerPrefs::getBestPuzzleStreak() {
  return getInt("BestPuzzleStreak", 0);
}
void QmPlayerPrefs::setBestPuzzleStreak(int n) {
  setInt("BestPuzzleStreak", n);
}

void QmPlayerPrefs::resetPuzzles() {
  deleteKey("solvedPuzzlesId2");
  setBestPuzzleStreak(0);
  setInt("CurrentPuzzleStreak", 0);
  resetRecentDailyPuzzle();
  clearCurrentPuzzleMaxUnlocked();
  for (int d = 0; d < PuzzleLayout::nDifficulties; ++d) {
    ClearLastSolvedPuzzleNewSystem(d);
    clearSolvedPuzzlesNewSystem(d);
  }
  // Runs last, when the lists and marks above are already gone, so a policy that reads them sees
  // cleared progress.
  if (puzzleCatalogue.chooseProgressPolicy) puzzleCatalogue.chooseProgressPolicy();
}

// A remote value out of range is not moved to the nearest limit: 0 gives the full
// nPuzzlesByDifficulty, not 1.
int QmPlayerPrefs::getTotalVisiblePuzzles() {
  const int visible = Utils::toInt(QmSingleton::GetConfigParam(ParameterKey::PUZZLES_TOTAL_VISIBLE, "7000"));
  // Beyond the files' size the chunks would repeat, and below 1 no index is valid.
  if (visible < 1 || visible > PuzzleLayout::nPuzzlesByDifficulty) return PuzzleLayout::nPuzzlesByDifficulty;
  return visible;
}
