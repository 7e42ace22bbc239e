/*
 * Turns a level, a position and a retry number into the settings of an engine search, and checks
 * the answer that comes back. Think times, strengths and random shares are read from QmPlayerPrefs
 * at each call; nothing is kept between calls. LevelMoveRun puts the parts together: attempt()
 * bounds a search, strength() sets its force, and legalMove() decides whether the answer is played
 * or the next attempt follows.
 */
#include "ChessGame/rules/LevelMoveChoice.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "Models/EngineWait.h"
#include "QmPlayerPrefs.h"

namespace {

constexpr int kLastLevelOfFirstTime = 12;
constexpr int kLastLevelOfSecondTime = 15;
constexpr int kLongHalfMoveClock = 44;
constexpr int kQuickDelayMillis = 500;
constexpr std::size_t kMinMovesOfWonEnding = 20;
constexpr int kMaxMenOfWonEnding = 3;
constexpr int kLeadOfWonEnding = 15;
// Against a bare king a single rook (5) is enough, while a bishop and a pawn (4) are not.
constexpr int kLeadAgainstBareKing = 5;

int material(int queens, int rooks, int bishops, int knights, int pawns) {
  return 9 * queens + 5 * rooks + 3 * bishops + 3 * knights + pawns;
}

// The pair is read by position: the strength comes first, the random share second.
std::pair<int, float> difficulty(int level, bool corvane) {
  const int index = GameLevel(level).index();
  return corvane ? QmPlayerPrefs::getCorvaneDifficulty(index) : QmPlayerPrefs::getSablecrestDifficulty(index);
}

}  // namespace

int LevelMoveChoice::thinkMillis(int level, bool startPosition) {
  // Levels 1 to 12 use the first time, 13 to 15 the second and 16 to 18 the third.
  if (startPosition || level <= kLastLevelOfFirstTime) return QmPlayerPrefs::getEngineMoveTime1();
  return level <= kLastLevelOfSecondTime ? QmPlayerPrefs::getEngineMoveTime2()
                                         : QmPlayerPrefs::getEngineMoveTime3();
}

int LevelMoveChoice::levelStrength(int level) {
  return levelStrength(level, QmPlayerPrefs::useCorvane());
}

int LevelMoveChoice::levelStrength(int level, bool corvane) {
  // The last level skips the table for its strength, but randomShare() still reads its entry
  // there.
  return level >= kLastLevel ? -1 : difficulty(level, corvane).first;
}

float LevelMoveChoice::randomShare(int level) {
  return difficulty(level, QmPlayerPrefs::useCorvane()).second;
}

bool LevelMoveChoice::isWonEnding(const tarnlock::ChessBoard& board, std::size_t movesPlayed) {
  std::int32_t qW, rW, bW, nW, pW, qB, rB, bB, nB, pB;
  board.countPieces(qW, rW, bW, nW, pW, qB, rB, bB, nB, pB);
  const bool white = board.isWhiteTurn();
  const int own = white ? material(qW, rW, bW, nW, pW) : material(qB, rB, bB, nB, pB);
  const int theirs = white ? material(qB, rB, bB, nB, pB) : material(qW, rW, bW, nW, pW);
  const int theirMen = white ? qB + rB + bB + nB + pB : qW + rW + bW + nW + pW;
  const int lead = own - theirs;
  // Kings are not counted, pawns are. Queen and two rooks (19) against a knight (3) lead by 16 and
  // pass; against a rook (5) they lead by 14 and fail.
  if (theirMen > kMaxMenOfWonEnding || movesPlayed < kMinMovesOfWonEnding) return false;
  return lead >= kLeadOfWonEnding || (theirMen == 0 && lead >= kLeadAgainstBareKing);
}

int LevelMoveChoice::strength(int level, const tarnlock::ChessBoard& board, std::size_t movesPlayed) {
  return strength(level, board, movesPlayed, QmPlayerPrefs::useCorvane());
}

int LevelMoveChoice::strength(int level, const tarnlock::ChessBoard& board, std::size_t movesPlayed,
                              bool corvane) {
  return isWonEnding(board, movesPlayed) ? -1 : levelStrength(level, corvane);
}

std::optional<std::string> LevelMoveChoice::legalMove(const tarnlock::ChessBoard& board,
                                                      const std::string& text) {
  const tarnlock::Move move = board.getMoveFromEngineString(text);
  if (!move.isValid()) return std::nullopt;
  const std::string written = move.toEngineString();
  // A promotion without its letter is read as a queen; any other difference is junk.
  if (text != written && text + "q" != written) return std::nullopt;
  // Returning the written form completes a bare promotion: "e7e8" comes back as "e7e8q".
  for (const tarnlock::Move& legal : board.getLegalMoves())
    if (legal.toEngineString() == written) return written;
  return std::nullopt;
}

int LevelMoveChoice::clampDelayForHalfmoveClock(int delay, const std::string& fen) {
  std::istringstream fields(fen);
  std::string field;
  // The loop leaves the fifth FEN field, the half-move clock, in `field`; a shorter text keeps the
  // delay as it is.
  for (int i = 0; i < 5; ++i)
    if (!(fields >> field)) return delay;
  int clock = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), clock);
  // The whole field must be a number, so "12x" is refused although its digits parse.
  if (error != std::errc() || end != field.data() + field.size()) return delay;
  return clock > kLongHalfMoveClock ? std::min(delay, kQuickDelayMillis) : delay;
}

LevelMoveChoice::Attempt LevelMoveChoice::attempt(std::int64_t thinkMillis, int index,
                                                  const std::string& fen) {
  // Each retry thinks longer: an engine that answered "0000" may have been given too little time.
  const std::int64_t once = engine_wait::thinkMillis(thinkMillis);
  // The half-move clamp comes last, so from a clock of 45 on even a retry gets at most 500 ms.
  // Otherwise, where engine_wait leaves the values alone, 1000 ms at index 2 becomes 3000, with
  // the soft stop at 4500.
  const int think = clampDelayForHalfmoveClock(engine_wait::thinkMillis(once * (index + 1)), fen);
  return {think, std::chrono::milliseconds(std::int64_t{think} + think / 2), engine_wait::watchdogFor(think)};
}
