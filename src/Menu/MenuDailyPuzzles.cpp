/*
 * Rolls the daily series and the weekly challenge forward by comparing their stored day stamps
 * with the present time, and picks the puzzles and reward texts. An update settles the daily
 * series first, which stays, moves on by a day or starts over, and then the challenge, which stays
 * or starts over. The progress itself is kept in the player data.
 */
#include "Menu/MenuDailyPuzzles.h"

#include <algorithm>

#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"

namespace {

// Enough draws to step over any realistic history; a catalogue too small to avoid it still gets a puzzle.
constexpr int kMaxDraws = 256;

int64_t packedToday() {
  return playerprefs::packLocal(QmDateTime::Today());
}

}  // namespace

void MenuDailyPuzzles::updateState(MenuDailyPuzzles* /*menuDailyPuzzles*/) {
  const QmDateTime now = QmDateTime::Now();

  // A damaged day stamp restarts its series, as an absent one does.
  const std::optional<QmDateTime> seriesDay =
      playerprefs::unpackDate(QmPlayerPrefs::getDailyPuzzleLastPuzzleDoneTime());
  if (QmPlayerPrefs::getDailyPuzzleLastPuzzleDoneTime() == 0 || !seriesDay) {
    resetDailyPuzzles();
  } else {
    // Cutting the stamp to its date makes the rollover fall at midnight, whatever hour it holds.
    const QmDateTime day = seriesDay->date();
    if (now >= day.addDays(1)) {
      const int daysDone = QmPlayerPrefs::getDailyPuzzleNumDone();
      // The count covers the days finished before the current one, so it runs from 0 to 6. A
      // finished puzzle at count 5 leads to the last day with count 6; a finished one at 6, or an
      // unfinished one, starts the series over.
      if (QmPlayerPrefs::getDailyPuzzleCurrentDone() && daysDone < seriesDays - 1) {
        QmPlayerPrefs::setDailyPuzzleCurrentIndex(randNextDailyPuzzle());
        QmPlayerPrefs::setDailyPuzzleLastPuzzleDoneTime(playerprefs::packLocal(day.addDays(1)));
        QmPlayerPrefs::setDailyPuzzleCurrentDone(false);
        QmPlayerPrefs::setDailyPuzzleCurrentClaimed(false);
        QmPlayerPrefs::setDailyPuzzleNumDone(daysDone + 1);
      } else {
        resetDailyPuzzles();
      }
    }
  }

  const int64_t challengeStamp = QmPlayerPrefs::getWeeklyChallengeLastGameDoneTime();
  const std::optional<QmDateTime> challengeDay = playerprefs::unpackDate(challengeStamp);
  // A challenge stamped on the 1st starts over from midnight on the 8th, won or not.
  if (challengeStamp == 0 || !challengeDay || now >= challengeDay->date().addDays(challengeDays)) {
    resetWeeklyPuzzles();
  }
}

void MenuDailyPuzzles::resetDailyPuzzles() {
  const int puzzle = randNextDailyPuzzle();
  QmPlayerPrefs::setDailyPuzzleLastPuzzleDoneTime(packedToday());
  QmPlayerPrefs::setDailyPuzzleNumDone(0);
  QmPlayerPrefs::setDailyPuzzleCurrentIndex(puzzle);
  QmPlayerPrefs::setDailyPuzzleCurrentDone(false);
  QmPlayerPrefs::setDailyPuzzleCurrentClaimed(false);
}

void MenuDailyPuzzles::resetWeeklyPuzzles() {
  QmPlayerPrefs::setWeeklyChallengeLastGameDoneTime(packedToday());
  QmPlayerPrefs::setWeeklyPuzzleNumDone(0);
  QmPlayerPrefs::setWeeklyPuzzleCurrentDone(false);
  QmPlayerPrefs::setWeeklyChallengeCurrentGameClaimed(false);
}

int MenuDailyPuzzles::randNextDailyPuzzle() {
  const int count = PuzzlesFile::Instance().getNumPuzzles();
  if (count <= 0) return -1;
  const int base = QmPlayerPrefs::getCurrentPuzzleMaxUnlocked(-1);
  int index = 0;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    // With a base of 100 the draw starts at 150, so in a catalogue of 120 puzzles each candidate
    // is clamped to 119. The 64-bit sum can't overflow before the clamp.
    const int64_t candidate = int64_t{base} + puzzleRandOffset + Utils::getNextInt(0, puzzleRandRange);
    index = static_cast<int>(std::clamp<int64_t>(candidate, 0, count - 1));
    // Index 0 is never accepted here; it comes back only from the fallback below, as with a
    // catalogue of one puzzle.
    if (index != 0 && !QmPlayerPrefs::hasDoneDailyPuzzleRecently(index)) return index;
  }
  return index;
}

std::array<std::string, 4> MenuDailyPuzzles::GetRewardsRange() {
  // The order must match builtInRewardsRange, since one index reads both.
  static constexpr ParameterKey kKeys[] = {
      ParameterKey::Range_Nb_Nuggets_Chest_Rare,
      ParameterKey::Range_Nb_Nuggets_Chest_Super_Rare,
      ParameterKey::Range_Nb_Nuggets_Chest_Epic,
      ParameterKey::Range_Nb_Nuggets_Chest_Legendary,
  };
  std::array<std::string, 4> ranges;
  for (size_t i = 0; i < ranges.size(); ++i) {
    const std::string remote = QmSingleton::GetConfigParam(kKeys[i], "");
    ranges[i] = remote.empty() ? builtInRewardsRange[i] : remote;
  }
  return ranges;
}
