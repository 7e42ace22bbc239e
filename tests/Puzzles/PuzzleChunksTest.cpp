// Every shipped puzzle chunk is checked against the rules library: the game trusts these files to play
// legally and to end the way their completion type promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chessapi/ChessBoard.h"
#include "chessapi/EnginePositionCheck.h"
#include "chessapi/Fen.h"
#include "chessapi/KingCheckState.h"
#include "chessapi/Move.h"

namespace {

using tarnlock::ChessBoard;
using tarnlock::Fen;
using tarnlock::KingCheckStatsUtils;

constexpr int kBands = 5;
constexpr int kChunks = 7;
constexpr int kPuzzlesPerChunk = 1000;

struct PuzzleRow {
  int line = 0;
  std::string id;
  std::string fen;
  std::vector<std::string> moves;
  std::string rating;
  std::string type;
};

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::string chunkPath(int band, int chunk) {
  return std::string(CHESS_SOURCE_DIR) + "/resources/ppp/ppp_d" + std::to_string(band) + "_" +
         std::to_string(chunk);
}

// The chunk format as the catalogue reads it: a header line, then one puzzle per non-empty line.
std::vector<PuzzleRow> readChunk(int band, int chunk) {
  std::ifstream in(chunkPath(band, chunk), std::ios::binary);
  EXPECT_TRUE(in) << "missing " << chunkPath(band, chunk);
  std::vector<PuzzleRow> rows;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (line == 1 || text.empty()) continue;
    const std::vector<std::string> fields = split(text, ',');
    EXPECT_GE(fields.size(), 5u) << "line " << line << ": " << text;
    if (fields.size() < 5) continue;
    rows.push_back({line, fields[0], fields[1], split(fields[2], ' '), fields[3], fields[4]});
  }
  return rows;
}

bool isMateType(const std::string& type) {
  return type == "1" || type == "2" || type == "B1" || type == "B2" || type == "M" || type == "BM";
}

bool isStrictInt(const std::string& text) {
  std::size_t used = 0;
  try {
    (void)std::stoi(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

// Plays the scripted line; returns the first fault found, or an empty text.
std::string lineFault(const PuzzleRow& row) {
  if (row.moves.size() < 2 || row.moves.size() % 2 != 0)
    return "the line needs an even number of moves, at least 2";
  if (!tarnlock::IsEngineSafeFen(row.fen)) return "a position no game can reach";
  ChessBoard board;
  if (!board.setFen(Fen(row.fen))) return "invalid FEN";
  if (!isStrictInt(row.rating)) return "rating is not an integer";
  const bool computerWhite = board.isWhiteTurn();
  for (std::size_t i = 0; i < row.moves.size(); ++i) {
    const std::string& text = row.moves[i];
    if (board.isWhiteTurn() != (computerWhite == (i % 2 == 0))) return "move " + text + " out of turn";
    const tarnlock::Move move = board.getMoveFromEngineString(text);
    if (!move.isValid() || move.toEngineString() != text) return "move " + text + " is not plain UCI here";
    if (!board.playAt(move, true)) return "move " + text + " is illegal";
    const auto state = board.getKingCheckState();
    const bool last = i + 1 == row.moves.size();
    if (KingCheckStatsUtils::IsPat(state)) return "move " + text + " stalemates";
    if (!last && KingCheckStatsUtils::IsCheckedMate(state)) return "move " + text + " mates before the end";
    if (last && KingCheckStatsUtils::IsCheckedMate(state) != isMateType(row.type))
      return "the final position and the completion type " + row.type + " disagree";
  }
  const std::size_t userMoves = row.moves.size() / 2;
  if ((row.type == "1" && userMoves != 1) || (row.type == "2" && userMoves != 2))
    return "completion type " + row.type + " with " + std::to_string(userMoves) + " user moves";
  return {};
}

struct ScriptCase {
  const char* what;
  const char* fen;
  const char* moves;
  const char* type;
  bool faulty;
};

// The checker itself must see each kind of fault, or a broken chunk would pass unseen.
TEST(PuzzleLineCheck, TellsSoundLinesFromFaultyOnes) {
  const char* mateFen = "1k6/8/1K6/8/8/8/8/7R b - - 0 1";
  const char* castleFen = "r3k3/8/8/8/8/8/8/4K2R b Kq - 0 1";
  const char* stalemateFen = "1k6/8/1K6/8/8/7p/7P/2Q5 b - - 0 1";
  const ScriptCase cases[] = {
      {"mate in one", mateFen, "b8a8 h1h8", "1", false},
      {"mate typed as a best line", mateFen, "b8a8 h1h8", "L", true},
      {"mate in one typed as mate in two", mateFen, "b8a8 h1h8", "2", true},
      {"odd length", mateFen, "b8a8", "L", true},
      {"illegal first move", mateFen, "b8a7 h1h8", "1", true},
      {"mate before the end", mateFen, "b8a8 h1h8 a8a7 h8h7", "M", true},
      {"castling as king to g1", castleFen, "a8a7 e1g1", "L", false},
      {"castling as king takes rook", castleFen, "a8a7 e1h1", "L", true},
      {"best line that is no mate", castleFen, "a8a7 e1g1", "M", true},
      {"stalemating user move", stalemateFen, "b8a8 c1c7", "L", true},
      {"invalid FEN", "1k6/8/1K6/8/8/8/8/7R x - - 0 1", "b8a8 h1h8", "1", true},
      {"a pawn on the first rank", "1k6/8/1K6/8/8/8/8/P6R b - - 0 1", "b8a8 h1h8", "1", true},
  };
  for (const ScriptCase& c : cases) {
    PuzzleRow row{1, "x", c.fen, split(c.moves, ' '), "1200", c.type};
    EXPECT_EQ(!lineFault(row).empty(), c.faulty) << c.what << ": " << lineFault(row);
  }
}

class PuzzleChunk : public testing::TestWithParam<int> {};

TEST_P(PuzzleChunk, EveryLinePlaysLegallyToItsPromisedEnd) {
  const int band = GetParam() / kChunks;
  const int chunk = GetParam() % kChunks;
  const std::vector<PuzzleRow> rows = readChunk(band, chunk);
  EXPECT_LE(rows.size(), static_cast<std::size_t>(kPuzzlesPerChunk));
  for (const PuzzleRow& row : rows) {
    const std::string fault = lineFault(row);
    EXPECT_EQ(fault, "") << chunkPath(band, chunk) << " line " << row.line << " (" << row.id << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(AllChunks, PuzzleChunk, testing::Range(0, kBands* kChunks),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string("d")
                               .append(std::to_string(param.param / kChunks))
                               .append("_")
                               .append(std::to_string(param.param % kChunks));
                         });

// Placement, side, castling and en passant: the clocks do not make a different puzzle.
std::string positionKey(const std::string& fen) {
  const std::vector<std::string> fields = split(fen, ' ');
  std::string key;
  for (std::size_t i = 0; i < fields.size() && i < 4; ++i) key += fields[i] + " ";
  return key;
}

// The middle value of a band's figures (the upper one of an even count).
int median(std::vector<int> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

TEST(PuzzleSet, FillsInOrderWithUniqueIdsAndPositionsAndRisingBands) {
  std::set<std::string> ids;
  std::set<std::string> positions;
  std::vector<std::vector<int>> ratings(kBands);
  std::vector<std::vector<int>> userMoves(kBands);
  for (int band = 0; band < kBands; ++band) {
    bool shortChunkSeen = false;
    for (int chunk = 0; chunk < kChunks; ++chunk) {
      const std::vector<PuzzleRow> rows = readChunk(band, chunk);
      // The catalogue numbers a band's puzzles by chunk windows of 1000: only the last puzzles of a band
      // may be missing, or later indices would name other puzzles than the grid expects.
      EXPECT_TRUE(rows.empty() || !shortChunkSeen)
          << "chunk d" << band << "_" << chunk << " after a short one";
      if (chunk == 0) {
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(kPuzzlesPerChunk)) << "band " << band;
      }
      shortChunkSeen = shortChunkSeen || rows.size() < static_cast<std::size_t>(kPuzzlesPerChunk);
      for (const PuzzleRow& row : rows) {
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " repeats";
        EXPECT_TRUE(positions.insert(positionKey(row.fen)).second) << "position repeats: " << row.fen;
        if (!isStrictInt(row.rating)) continue;
        // Players meet a band's puzzles in order: each is at least as hard as the one before.
        EXPECT_TRUE(ratings[band].empty() || ratings[band].back() <= std::stoi(row.rating))
            << "band " << band << " line " << row.line << " of chunk " << chunk
            << " is easier than the one before";
        ratings[band].push_back(std::stoi(row.rating));
        userMoves[band].push_back(static_cast<int>(row.moves.size() / 2));
      }
    }
  }
  // Bands are cut by line length as well as difficulty, so the harder bands overlap in rating; the
  // beginners' band stays below all of them, and each band is harder and no shorter than the one before.
  for (int band = 1; band < kBands; ++band) {
    if (ratings[band].empty() || ratings[band - 1].empty()) continue;
    EXPECT_LE(ratings[0].back(), ratings[band].front()) << "band " << band << " holds beginners' puzzles";
    EXPECT_LT(median(ratings[band - 1]), median(ratings[band])) << "band " << band << " is no harder";
    EXPECT_LE(median(userMoves[band - 1]), median(userMoves[band])) << "band " << band << " is shorter";
  }
}

}  // namespace
