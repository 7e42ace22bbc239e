// Game results, statistics, experience with its one-time repair, first use, daily streak and the saved
// unfinished game.
#include <algorithm>
#include <utility>

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsRandom.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "Records/AvatarLevels.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/EnginePositionCheck.h"
#include "platform/io/Log.h"

namespace {

constexpr int kLevelCount = 18;
// A saved game was dropped and the player is still to be told (main thread only).
bool droppedGameState = false;

std::string playedLevelKey(int level) {
  return "PlayedLevel_" + std::to_string(level);
}

// Replays a saved game's moves from its start position; nullopt when one does not replay legally, or when
// the start is a position no game can reach (the engine would be asked about it).
std::optional<std::vector<tarnlock::Move>> replaySavedMoves(const std::string& initialFen,
                                                            const std::vector<std::string>& moveTexts) {
  tarnlock::ChessBoard board;
  // An empty start position skips this check, and the moves are then played from the board's own
  // initial position. IsEngineSafeFen runs first, so setFen is not called with a position that
  // fails it.
  if (!initialFen.empty() &&
      (!tarnlock::IsEngineSafeFen(initialFen) || !board.setFen(tarnlock::Fen(initialFen))))
    return std::nullopt;
  std::vector<tarnlock::Move> moves;
  for (const std::string& text : moveTexts) {
    // Each text is read against the current board, so a move has to be played before the next one
    // is read. One bad move rejects the whole list; no shortened game is returned.
    const tarnlock::Move move = board.getMoveFromEngineString(text);
    if (!move.isValid() || !board.playAt(move, true)) return std::nullopt;
    moves.push_back(move);
  }
  return moves;
}

}  // namespace

int QmPlayerPrefs::getGamesWon() {
  return getInt("GamesWon", 0);
}
int QmPlayerPrefs::getGamesDrawn() {
  return getInt("GamesDrawn", 0);
}
int QmPlayerPrefs::getGamesLost() {
  return getInt("GamesLost", 0);
}
void QmPlayerPrefs::setGamesWon(int n) {
  setInt("GamesWon", n);
}
void QmPlayerPrefs::setGamesDrawn(int n) {
  setInt("GamesDrawn", n);
}
void QmPlayerPrefs::setGamesLost(int n) {
  setInt("GamesLost", n);
}

// Wins also lengthen the streak, and setCurrentWinningStreak raises the longest streak when it is
// passed. A draw or a loss sets the current streak to 0 and leaves the longest one alone.
void QmPlayerPrefs::addGamesWon(int n) {
  setGamesWon(getGamesWon() + n);
  setCurrentWinningStreak(getCurrentWinningStreak() + n);
}

void QmPlayerPrefs::addGamesDrawn(int n) {
  setGamesDrawn(getGamesDrawn() + n);
  setCurrentWinningStreak(0);
}

void QmPlayerPrefs::addGamesLost(int n) {
  setGamesLost(getGamesLost() + n);
  setCurrentWinningStreak(0);
}

int QmPlayerPrefs::getGamesPlayed() {
  return getGamesWon() + getGamesDrawn() + getGamesLost();
}
int QmPlayerPrefs::getCurrentWinningStreak() {
  return getInt("CurrentWinningStreak", 0);
}

void QmPlayerPrefs::setCurrentWinningStreak(int n) {
  setInt("CurrentWinningStreak", n);
  // With a longest streak of 5, storing 6 raises it and storing 0 leaves it at 5.
  if (getLongestWinningStreak() < n) setLongestWinningStreak(n);
}

int QmPlayerPrefs::getLongestWinningStreak() {
  return getInt("LongestWinningStreak", 0);
}
void QmPlayerPrefs::setLongestWinningStreak(int n) {
  setInt("LongestWinningStreak", n);
}
int QmPlayerPrefs::getDifficultyMaxUnlocked() {
  return getInt("MainMenu_difficultyMaxUnlockedIndex", 0);
}
void QmPlayerPrefs::setDifficultyMaxUnlocked(int difficulty) {
  setInt("MainMenu_difficultyMaxUnlockedIndex", difficulty);
}
int QmPlayerPrefs::getPlayedLevel(int level) {
  return getInt(playedLevelKey(level), 1);
}
void QmPlayerPrefs::setPlayedLevel(int level, int n) {
  setInt(playedLevelKey(level), n);
}
void QmPlayerPrefs::addPlayedLevel(int level, int n) {
  setPlayedLevel(level, getPlayedLevel(level) + n);
}

// The comparison is strict, so on equal counts the lowest level wins, and with all counts at 0 the
// answer is level 1.
int QmPlayerPrefs::getMostPlayedLevel() {
  int bestLevel = 1;
  int bestCount = 0;
  for (int level = 1; level <= kLevelCount; ++level) {
    const int count = getPlayedLevel(level);
    if (count > bestCount) {
      bestCount = count;
      bestLevel = level;
    }
  }
  return bestLevel;
}

void QmPlayerPrefs::resetPlayedLevels() {
  for (int level = 1; level <= kLevelCount; ++level) setPlayedLevel(level, 0);
}

int QmPlayerPrefs::getUserMovesPlayed() {
  return getInt("UserMovesPlayed", 0);
}
void QmPlayerPrefs::setUserMovesPlayed(int n) {
  setInt("UserMovesPlayed", n);
}

int QmPlayerPrefs::addUserMovesPlayed(int n) {
  const int total = getUserMovesPlayed() + n;
  setUserMovesPlayed(total);
  return total;
}

int QmPlayerPrefs::getNumGameSetups(const std::string& idGameSetup) {
  return playerprefs::lineCount(getString("numGameSetups"), idGameSetup);
}

void QmPlayerPrefs::incrementNumGameSetups(const std::string& idGameSetup) {
  setString("numGameSetups", playerprefs::incrementLineCount(getString("numGameSetups"), idGameSetup));
}

// Looks at the key and not at the counts. clearNumGameSetups writes the key instead of deleting
// it, so clearing the counts does not make the next game a first one.
bool QmPlayerPrefs::isFirstGameSetup() {
  return !hasKey("numGameSetups");
}
void QmPlayerPrefs::clearNumGameSetups() {
  setString("numGameSetups", "");
}

int QmPlayerPrefs::getCurrentXP() {
  return getInt("CurrentXP", 0);
}

void QmPlayerPrefs::setCurrentXP(int xp) {
  // The old level has to be read before the write. The flag is set only when the new total reaches
  // a higher level; a gain within a level, or a loss, leaves it as it was.
  const int levelBefore = static_cast<int>(AvatarLevels::levelOf(getCurrentXP()));
  setInt("CurrentXP", xp);
  if (static_cast<int>(AvatarLevels::levelOf(getCurrentXP())) > levelBefore) setAvatarBlinking(true);
}

void QmPlayerPrefs::addCurrentXP(int xp) {
  setCurrentXP(getCurrentXP() + xp);
}
void QmPlayerPrefs::setAvatarBlinking(bool blinking) {
  setBool("ShouldAvatarBlink2", blinking);
}
bool QmPlayerPrefs::isAvatarBlinking() {
  return getBool("ShouldAvatarBlink2", false);
}

void QmPlayerPrefs::recoverXPIfWiped() {
  if (getInt("XPRecoveryDone", 0) == 1) return;
  // Marked done before any work, so the repair gets a single attempt even when it returns early
  // below.
  setInt("XPRecoveryDone", 1);
  const int wins = getGamesWon();
  const int draws = getGamesDrawn();
  const int losses = getGamesLost();
  const int unlocked = getDifficultyMaxUnlocked();
  const int puzzles = static_cast<int>(getSolvedPuzzles().size());
  if (wins <= 0 && unlocked <= 0 && puzzles <= 0) return;

  const std::vector<int>& winXP = AvatarLevels::listXPWinsAgainstIA;
  const std::vector<int>& lossXP = AvatarLevels::listXPLossAgainstIA;
  const int last = static_cast<int>(winXP.size()) - 1;
  // 64-bit: a damaged counter must not overflow the estimate.
  int64_t estimate = 0;
  // The estimate assumes one first win on each unlocked level and puts the remaining wins on the
  // highest one. With 10 wins and 3 unlocked, it adds entries 0, 1 and 2 of the win list, then 7
  // times entry 2. With nothing unlocked, top is clamped to 0 and all wins count at entry 0. The
  // win list must not be empty, or the clamp has no valid range.
  const int firstWins = std::min(wins, unlocked);
  for (int i = 0; i < firstWins && i <= last; ++i) estimate += winXP[static_cast<size_t>(i)];
  const int top = std::clamp(unlocked - 1, 0, last);
  estimate += int64_t{std::max(0, wins - firstWins)} * winXP[static_cast<size_t>(top)];
  estimate += int64_t{std::max(0, draws)} * AvatarLevels::getDrawXP(top);
  estimate += int64_t{std::max(0, losses)} * lossXP[static_cast<size_t>(top)];
  estimate += 5 * int64_t{puzzles};
  estimate = std::min<int64_t>(estimate, INT32_MAX);

  const int current = getCurrentXP();
  // The estimate is rough, so a total of at least half of it is kept: against an estimate of 1000,
  // 600 stays and 400 is replaced.
  if (current >= estimate / 2) return;
  // Written directly and not through setCurrentXP, so the repair does not set the avatar blinking
  // as a gained level would.
  setInt("CurrentXP", static_cast<int>(estimate));
  platform::logInfo("XP recovery: " + std::to_string(current) + " -> " + std::to_string(estimate) +
                    " (wins=" + std::to_string(wins) + " draws=" + std::to_string(draws) +
                    " losses=" + std::to_string(losses) + " maxUnlocked=" + std::to_string(unlocked) +
                    " puzzles=" + std::to_string(puzzles) + ")");
}

QmDateTime QmPlayerPrefs::getFirstAppUsageDate() {
  // A damaged stamp is replaced like a missing one, so it does not read as "now" at every launch.
  const std::string stored = getString("FirstAppUsageDate");
  if (!stored.empty()) {
    if (const std::optional<QmDateTime> date = playerprefs::decodeFileTime(stored)) return *date;
    platform::logWarning("Stored date of FirstAppUsageDate is damaged and is set again: \"" + stored + "\"");
  }
  const QmDateTime now = QmDateTime::Now();
  setDate("FirstAppUsageDate", now);
  return now;
}

// Week and month numbers are counted from this date, so moving it renumbers the periods, while
// podiums already stored keep their old numbers.
void QmPlayerPrefs::resetFirstAppUsageDate() {
  setDate("FirstAppUsageDate", QmDateTime::Now());
}
void QmPlayerPrefs::addAppSessionCount() {
  setInt("AppSessionCount", getAppSessionCount() + 1);
}
int QmPlayerPrefs::getAppSessionCount() {
  return getInt("AppSessionCount", 0);
}

// Reading can write: an expired streak is stored as 0 here, which also moves the expiry date.
// addDailyStreak relies on this to start again from 0.
int QmPlayerPrefs::getDailyStreak() {
  const int streak = getInt("DailyStreak", 0);
  if (streak > 0 && isDailyStreakExpired()) {
    setDailyStreak(0);
    return 0;
  }
  return streak;
}

// A streak set on the 10th expires on the 12th at midnight, which leaves the whole of the 11th to
// extend it.
void QmPlayerPrefs::setDailyStreak(int value) {
  setInt("DailyStreak", value);
  setDailyStreakExpireDate(QmDateTime::Today().addDays(2));
}

bool QmPlayerPrefs::addDailyStreak(int value) {
  if (isDailyStreakDoneToday()) return false;
  setDailyStreak(getDailyStreak() + value);
  return true;
}

bool QmPlayerPrefs::isDailyStreakDoneToday() {
  if (getDailyStreak() <= 0) return false;
  // For a streak set on the 10th the expiry is the 12th. On the 10th that is later than the 11th,
  // so the day is done; on the 11th it is no longer later than the next day, so the streak can
  // grow.
  return getDailyStreakExpireDate() > QmDateTime::Today().addDays(1);
}

bool QmPlayerPrefs::isDailyStreakExpired() {
  return getDailyStreakExpireDate() <= QmDateTime::Now();
}

// Without a stored date the fallback is tomorrow's midnight, which reads as neither expired nor
// done today.
QmDateTime QmPlayerPrefs::getDailyStreakExpireDate() {
  return getPackedDate("DailyStreakExpireDate").value_or(QmDateTime::Today().addDays(1));
}

void QmPlayerPrefs::setDailyStreakExpireDate(const QmDateTime& date) {
  setPackedDate("DailyStreakExpireDate", date);
}

// This is a full read and not a bare key test, so it can drop a damaged record. A valid record
// without moves gives false but stays stored.
bool QmPlayerPrefs::hasGameState() {
  if (!hasKey("GameState")) return false;
  int color = 0, difficulty = 0;
  std::string title, subtitle, fen;
  std::vector<tarnlock::Move> moves;
  bool userWhite = true;
  return getGameState(color, difficulty, title, subtitle, fen, moves, userWhite);
}

// The record holds seven fields parted by "@": color, difficulty, title, subtitle, start position,
// moves parted by ";", and 1 when the user plays white. When the record is missing or dropped, the
// arguments other than moves and isUserWhite keep the caller's values.
bool QmPlayerPrefs::getGameState(int& color, int& difficulty, std::string& gameTitle,
                                 std::string& gameSubTitle, std::string& gameInitialFen,
                                 std::vector<tarnlock::Move>& moves, bool& isUserWhite) {
  moves.clear();
  isUserWhite = true;
  if (!hasKey("GameState")) return false;
  const std::string record = getString("GameState");
  const std::vector<std::string> fields = playerprefs::split(record, '@');
  // A record that lost fields or whose moves do not replay would start a broken game at every launch;
  // it is dropped instead.
  // So is one whose level is not on the ladder: no screen can show or play it.
  std::optional<std::vector<tarnlock::Move>> replayed;
  const bool onLadder =
      fields.size() == 7 && Utils::toInt(fields[1]) >= 1 && Utils::toInt(fields[1]) <= kLevelCount;
  if (onLadder) {
    if (fields[5].empty())
      replayed.emplace();
    else
      replayed = replaySavedMoves(fields[4], playerprefs::split(fields[5], ';'));
  }
  if (!replayed) {
    platform::logWarning(std::string("The saved game ")
                             .append(onLadder ? "does not replay" : "has no level of the ladder")
                             .append(" and is dropped: \"")
                             .append(record)
                             .append("\""));
    clearGameState();
    droppedGameState = true;
    return false;
  }
  color = Utils::toInt(fields[0]);
  difficulty = Utils::toInt(fields[1]);
  gameTitle = fields[2];
  gameSubTitle = fields[3];
  gameInitialFen = fields[4];
  // The fields above are already filled, so a game without moves still hands over its setup
  // although the answer is false.
  if (replayed->empty()) return false;
  moves = std::move(*replayed);
  isUserWhite = Utils::toInt(fields[6]) == 1;
  return true;
}

void QmPlayerPrefs::setGameState(int color, int difficulty, const std::string& gameTitle,
                                 const std::string& gameSubTitle, const std::string& gameInitialFen,
                                 const std::vector<tarnlock::Move>& moves, bool isUserWhite) {
  playerprefs::SavedGameRecord record{color,          difficulty, gameTitle,  gameSubTitle,
                                      gameInitialFen, {},         isUserWhite};
  for (const tarnlock::Move& move : moves) record.moves.push_back(move.toEngineString());
  setString("GameState", playerprefs::writeSavedGame(record));
}

void QmPlayerPrefs::clearGameState() {
  deleteKey("GameState");
}

// Returns true once after a drop and clears the flag, so the player is told a single time. The
// flag lives in memory and does not survive a restart.
bool QmPlayerPrefs::takeDroppedGameState() {
  return std::exchange(droppedGameState, false);
}

// Experience, the move counter, the game setup counts and the solved puzzles are not touched.
void QmPlayerPrefs::resetGameStats() {
  setGamesWon(0);
  setGamesDrawn(0);
  setGamesLost(0);
  setInt("CurrentWinningStreak", 0);
  setLongestWinningStreak(0);
  setDifficultyMaxUnlocked(0);
  resetPlayedLevels();
}
