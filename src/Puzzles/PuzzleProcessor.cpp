/*
 * Turns an absolute puzzle index into a difficulty and a chunk, loads that chunk from the
 * resources and serves puzzles from it. One chunk is held at a time, as a window starting at a
 * known absolute index; a request outside it replaces the window. The base class does the
 * arithmetic, parsing and window handling, while each derived class marks the loaded puzzles from
 * its own form of stored progress. Solving a puzzle updates both the puzzle in memory and the
 * stored progress, because the stored progress is read only when a chunk loads.
 */
#include "Puzzles/PuzzleProcessor.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "Puzzles/PuzzlesFile.h"
#include "QmPlayerPrefs.h"
#include "Records/PlayerPrefsFormats.h"
#include "chessapi/EnginePositionCheck.h"
#include "platform/io/Resources.h"

namespace Chess::Puzzles {
namespace {

// A rating is a signed 32-bit decimal number, white space around it allowed.
int parseRating(const std::string& field) {
  const size_t first = field.find_first_not_of(" \t\r");
  const size_t last = field.find_last_not_of(" \t\r");
  if (first == std::string::npos) throw std::runtime_error("puzzle without rating");
  const char* begin = field.data() + first;
  const char* end = field.data() + last + 1;
  // from_chars does not accept a leading plus sign, so it is skipped here.
  if (*begin == '+') ++begin;
  int rating = 0;
  const auto [stop, error] = std::from_chars(begin, end, rating);
  // The stop check rejects trailing characters: "1500x" parses as 1500 but ends before the x.
  if (error != std::errc() || stop != end)
    throw std::runtime_error("puzzle rating is not a number: " + field);
  return rating;
}

}  // namespace

Cache::Cache(int difficulties, int puzzlesByCache, int totalVisiblePuzzles, int repeatOffset,
             int puzzlesByDifficulty, int cacheByDifficulty)
    // Every divisor of the index arithmetic is at least 1.
    : nDifficulties(difficulties),
      nPuzzlesByCache(std::max(1, puzzlesByCache)),
      TOTAL_VISIBLE_PUZZLES(std::max(1, totalVisiblePuzzles)),
      REPEAT_OFFSET(repeatOffset),
      nPuzzlesByDifficulty(puzzlesByDifficulty),
      nCacheByDifficulty(std::max(1, cacheByDifficulty)) {}

int Cache::getCacheIndexOffset(int difficultyIndex, int cacheIndex) const {
  // With 1000 visible puzzles and chunks of 100, chunk 3 of difficulty 2 starts at 2300.
  return difficultyIndex * TOTAL_VISIBLE_PUZZLES + cacheIndex * nPuzzlesByCache;
}

std::pair<int, int> Cache::getDifficultyCacheFromAbsIndex(int index) const {
  // The last modulo reuses chunks when more puzzles are visible than are stored. With 1000
  // visible, chunks of 100 and 5 chunks per difficulty, index 2750 lies in block 7 of difficulty 2
  // and reads chunk 2.
  return {index / TOTAL_VISIBLE_PUZZLES,
          ((index % TOTAL_VISIBLE_PUZZLES) / nPuzzlesByCache) % nCacheByDifficulty};
}

int PuzzleProcessor::getDifficultyIndex(int puzzleIndex) const {
  // The upper bound counts visible puzzles, not stored ones; -1 means the index belongs to no
  // difficulty.
  if (puzzleIndex < 0 || puzzleIndex >= cache_.nDifficulties * cache_.TOTAL_VISIBLE_PUZZLES) return -1;
  return puzzleIndex / cache_.TOTAL_VISIBLE_PUZZLES;
}

void PuzzleProcessor::loadCacheForPuzzleIndex(int index) {
  if (getDifficultyIndex(index) < 0) throw std::out_of_range("no puzzle " + std::to_string(index));
  const auto [d, c] = cache_.getDifficultyCacheFromAbsIndex(index);
  // The start uses the block number before the modulo, so a reused chunk still gets the absolute
  // indexes of the place it is shown at.
  const int start =
      getDifficultyStartIndex(d) + cache_.nPuzzlesByCache * (relativeIndex(index) / cache_.nPuzzlesByCache);
  std::vector<PuzzleRef> puzzles = loadPuzzles(d, c, start);
  // A difficulty whose visible count is not a whole number of chunks ends inside its last chunk.
  const int difficultyEnd = getDifficultyStartIndex(d) + cache_.TOTAL_VISIBLE_PUZZLES;
  // With 250 visible puzzles and chunks of 100, difficulty 1 ends at 500 and its last chunk starts
  // at 450, so 50 puzzles are kept. The rest would take indexes of the next difficulty.
  if (start + static_cast<int>(puzzles.size()) > difficultyEnd)
    puzzles.resize(static_cast<size_t>(difficultyEnd - start));
  // Assigned only after everything that can throw, so puzzles and start index change together or
  // not at all.
  puzzles_ = std::move(puzzles);
  windowStart_ = start;
}

PuzzleRef PuzzleProcessor::getPuzzle(int index) {
  const auto inWindow = [&] {
    return index - windowStart_ >= 0 && index - windowStart_ < static_cast<int>(puzzles_.size());
  };
  if (!inWindow()) loadCacheForPuzzleIndex(index);
  // Tested again because a chunk may hold fewer puzzles than its nominal size. In that case the
  // short chunk has already replaced the previous one.
  if (!inWindow())
    throw std::out_of_range("puzzle " + std::to_string(index) + " lies beyond its chunk's data");
  // The shared pointer keeps a caller's puzzle alive after its chunk is replaced. Loading the
  // chunk again creates new objects, so an old reference no longer sees later changes.
  return puzzles_[static_cast<size_t>(index - windowStart_)];
}

std::vector<PuzzleRef> PuzzleProcessor::loadPuzzles(const std::string& text) {
  std::vector<std::string> lines = playerprefs::split(text, '\n');
  std::vector<PuzzleRef> puzzles;
  // Starts at 1 to pass over the header line.
  for (size_t i = 1; i < lines.size(); ++i) {
    // Splitting at '\n' leaves a lone '\r' for a blank line in a file with Windows line ends.
    if (lines[i].empty() || lines[i] == "\r") continue;
    const std::vector<std::string> fields = playerprefs::split(lines[i], ',');
    if (fields.size() < 5) throw std::runtime_error("puzzle line with fewer than five fields: " + lines[i]);
    // The engine answers the puzzle's moves, so its position must be one an engine may be given.
    if (!tarnlock::IsEngineSafeFen(fields[1]))
      throw std::runtime_error("puzzle line with a position no game can reach: " + lines[i]);
    auto puzzle = std::make_shared<Puzzle>();
    puzzle->id = fields[0];
    // Counts parsed puzzles, so skipped lines leave no gap. This index is relative to the chunk;
    // the derived classes overwrite it with the absolute one.
    puzzle->index = static_cast<int>(puzzles.size());
    puzzle->fen = fields[1];
    puzzle->engineMoves = playerprefs::split(fields[2], ' ');
    puzzle->rating = parseRating(fields[3]);
    puzzle->completionType = fields[4];
    puzzles.push_back(std::move(puzzle));
  }
  return puzzles;
}

std::vector<PuzzleRef> PuzzleProcessor::readChunk(int d, int c) const {
  // Chunk 3 of difficulty 2 is "ppp/ppp_d2_3".
  const std::string path = "ppp/ppp_d" + std::to_string(d) + "_" + std::to_string(c);
  const std::optional<std::string> text = platform::Resources::loadText(path);
  if (!text) throw std::runtime_error("missing puzzle resource " + path);
  return PuzzleProcessor::loadPuzzles(*text);
}

void PuzzleArrayProcessor::addSolvedPuzzle(int index) {
  // Looking up the flag also loads the chunk, so a bad index or unreadable chunk throws before any
  // progress is stored, and a puzzle already solved is not recorded twice.
  if (isSolvedPuzzle(index)) return;
  getPuzzle(index)->solved = true;
  QmPlayerPrefs::addSolvedPuzzleNewSystem(getDifficultyIndex(index), relativeIndex(index));
}

int PuzzleArrayProcessor::getNumPuzzleSolved() {
  return QmPlayerPrefs::getSolvedPuzzlesNewSystemTotal();
}

int PuzzleArrayProcessor::getPuzzlesSolvedByDifficultyCount(int difficultyIndex) {
  return QmPlayerPrefs::getSolvedPuzzlesNewSystemCount(difficultyIndex);
}

std::vector<PuzzleRef> PuzzleArrayProcessor::loadPuzzles(int d, int c, int windowStart) {
  std::vector<PuzzleRef> puzzles = readChunk(d, c);
  const std::vector<int> solved = QmPlayerPrefs::GetSolvedPuzzlesNewSystem(d);
  for (size_t k = 0; k < puzzles.size(); ++k) {
    puzzles[k]->index = windowStart + static_cast<int>(k);
    // binary_search needs the stored list in ascending order. The list holds indexes relative to
    // the difficulty, hence the conversion.
    puzzles[k]->solved = std::binary_search(solved.begin(), solved.end(), relativeIndex(puzzles[k]->index));
  }
  return puzzles;
}

void PuzzleLastProcessor::addSolvedPuzzle(int index) {
  if (isSolvedPuzzle(index)) return;
  getPuzzle(index)->solved = true;
  // Progress is stored relative to the difficulty, the same scale that loading compares against.
  QmPlayerPrefs::AddLastSolvedPuzzleNewSystem(getDifficultyIndex(index), relativeIndex(index));
}

int PuzzleLastProcessor::getNumPuzzleSolved() {
  int total = 0;
  for (int d = 0; d < cache().nDifficulties; ++d) total += QmPlayerPrefs::GetSolvedPuzzleNewSystemCount(d);
  return total;
}

int PuzzleLastProcessor::getPuzzlesSolvedByDifficultyCount(int difficultyIndex) {
  return QmPlayerPrefs::GetSolvedPuzzleNewSystemCount(difficultyIndex);
}

std::vector<PuzzleRef> PuzzleLastProcessor::loadPuzzles(int d, int c, int windowStart) {
  std::vector<PuzzleRef> puzzles = readChunk(d, c);
  const int last = QmPlayerPrefs::GetLastSolvedPuzzleNewSystem(d);
  for (size_t k = 0; k < puzzles.size(); ++k) {
    puzzles[k]->index = windowStart + static_cast<int>(k);
    // One number stands for the whole progress: a last index of 41 marks relative indexes 0 to 41
    // as solved.
    puzzles[k]->solved = relativeIndex(puzzles[k]->index) <= last;
  }
  return puzzles;
}

}  // namespace Chess::Puzzles
