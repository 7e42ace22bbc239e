/*
 * Plays whole games between two ScriptedEngine processes and checks the result that playGame
 * reports. A line of moves is split into one script for each side, the scripts become the
 * programs' arguments, and each go command uses up one answer. A script that has run out answers
 * 0000, so a game that goes on past its expected end shows up as an illegal move instead of
 * hanging.
 */
#include <gtest/gtest.h>

#include "Game.h"

namespace match {
namespace {

EngineSpec scripted(const std::string& name, const std::vector<std::string>& answers) {
  // The first argument is the program itself, and the answers follow in playing order. The engine
  // passes over commands it does not know, so the Hash option does not change its answers.
  EngineSpec spec{name, {SCRIPTED_ENGINE}, {{"Hash", "16"}}};
  spec.argv.insert(spec.argv.end(), answers.begin(), answers.end());
  return spec;
}

// White's and Black's moves of a line, for two scripted engines.
std::pair<std::vector<std::string>, std::vector<std::string>> split(const std::vector<std::string>& line) {
  std::pair<std::vector<std::string>, std::vector<std::string>> sides;
  for (std::size_t i = 0; i < line.size(); ++i) (i % 2 == 0 ? sides.first : sides.second).push_back(line[i]);
  return sides;
}

struct GameCase {
  const char* what;
  std::vector<std::string> opening;
  std::vector<std::string>
      played;  // the programs' moves, alternating from the side to move after the opening
  Outcome outcome;
  const char* reason;
  // The opening counts, a refused move does not: e2e4 as the opening and 0000 as the answer give
  // 1.
  std::size_t plies;
};

TEST(GameTest, RulesAndFaultsEndTheGame) {
  const std::vector<std::string> stalemate = {"e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4",
                                              "a6h6", "a5c7", "f7f6", "c7d7", "e8f7", "d7b7", "d8d3",
                                              "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"};
  // In the repetition case the start position stands after plies 0, 4 and 8, so its third
  // occurrence ends the game with the eighth move.
  const GameCase cases[] = {
      {"checkmate", {}, {"f2f3", "e7e5", "g2g4", "d8h4"}, Outcome::BlackWins, "checkmate", 4},
      {"checkmate after an opening", {"f2f3", "e7e5", "g2g4"}, {"d8h4"}, Outcome::BlackWins, "checkmate", 4},
      {"stalemate", {}, stalemate, Outcome::Draw, "stalemate", 19},
      {"threefold repetition",
       {},
       {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
       Outcome::Draw,
       "repetition",
       8},
      {"illegal move", {}, {"e2e5"}, Outcome::BlackWins, "illegal move e2e5", 0},
      {"null move while moves remain", {"e2e4"}, {"0000"}, Outcome::WhiteWins, "illegal move 0000", 1},
      {"no answer", {}, {"e2e4", "silent"}, Outcome::WhiteWins, "no move in time", 1},
      {"program ends", {"d2d4"}, {"exit"}, Outcome::WhiteWins, "no move in time", 1},
  };
  TimeControl tc;
  tc.moveTimeMs = 20;
  tc.graceMs = 1500;  // generous: only the silent program may run out of time
  for (const auto& c : cases) {
    // The side to move after the opening plays first.
    auto [first, second] = split(c.played);
    // An opening of odd length leaves Black to move: after f2f3 e7e5 g2g4 the first script, d8h4,
    // has to go to Black.
    const bool whiteFirst = c.opening.size() % 2 == 0;
    const auto white = scripted("w", whiteFirst ? first : second);
    const auto black = scripted("b", whiteFirst ? second : first);
    const GameResult result = playGame(white, black, c.opening, tc);
    EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.reason;
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.what << ": " << result.reason;
    EXPECT_EQ(result.moves.size(), c.plies) << c.what;
  }
}

TEST(GameTest, ClockGamesSendBothClocks) {
  TimeControl tc;
  tc.baseMs = 5000;
  tc.incrementMs = 100;
  // Each script holds only its own side's moves; d8h4 mates on the fourth ply.
  const auto result = playGame(scripted("w", {"f2f3", "g2g4"}), scripted("b", {"e7e5", "d8h4"}), {}, tc);
  EXPECT_EQ(result.outcome, Outcome::BlackWins) << result.reason;
}

TEST(GameTest, OwnTimeLeavesTheThinkTimeToEachProgram) {
  // Each program answers only a bare "go"; a limited one gets "0000", an illegal move.
  TimeControl own;
  own.ownTimeMs = 1000;
  TimeControl fixed;
  fixed.moveTimeMs = 20;
  const auto white = scripted("w", {"bare:f2f3", "bare:g2g4"});
  const auto black = scripted("b", {"bare:e7e5", "bare:d8h4"});
  const GameResult mate = playGame(white, black, {}, own);
  EXPECT_EQ(mate.outcome, Outcome::BlackWins) << mate.reason;
  EXPECT_EQ(mate.moves.size(), 4u);
  // The same scripts now fail at once: with a fixed move time the go command carries a limit, so
  // White's first answer is already 0000.
  const GameResult limited = playGame(white, black, {}, fixed);
  EXPECT_NE(limited.reason.find("illegal move 0000"), std::string::npos) << limited.reason;

  // The own time still bounds a move: a program that never answers loses on it.
  own.ownTimeMs = 50;
  own.graceMs = 50;
  // Black's script is not used, as White's first move does not come.
  const GameResult silent = playGame(scripted("w", {"silent"}), black, {}, own);
  EXPECT_EQ(silent.outcome, Outcome::BlackWins);
  EXPECT_NE(silent.reason.find("no move in time"), std::string::npos) << silent.reason;
}

TEST(GameTest, AProgramThatCannotStartLoses) {
  TimeControl tc;
  tc.moveTimeMs = 20;
  // This program plays Black, so White gets the win, and the reason names it by the name given
  // here, not by its path.
  const EngineSpec missing{"missing", {"/nonexistent/engine"}, {}};
  const auto result = playGame(scripted("w", {"e2e4"}), missing, {}, tc);
  EXPECT_EQ(result.outcome, Outcome::WhiteWins);
  EXPECT_NE(result.reason.find("missing did not start"), std::string::npos) << result.reason;
}

}  // namespace
}  // namespace match
