/*
 * Checks how the victory harness classifies a finished position and that its games reach a file.
 * Results are seen from White's side: a mated White is YOU_LOSE, a mated Black YOU_WIN. The second
 * test runs the harness in a temporary folder, first fresh and then appending.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Debug/ChessVictoryTests.h"
#include "platform/TempFolder.h"

namespace {

using V = ChessVictoryTests;
using E = GameEndRules;

TEST(ChessVictoryTestsTest, TheEndTestNamesEachWayAGameEnds) {
  struct Case {
    const char* fen;
    int repeats;  // how often the position stood on the board before
    V::GameFinished result;
    const char* reason;
  };
  // The cases sit on both sides of each limit: a half-move clock of 100 draws and 99 does not; two
  // earlier occurrences plus the present one make a repetition, one earlier does not.
  const Case cases[] = {
      {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 0, E::YOU_LOSE, "checkmate"},
      {"rnbqkbnr/ppppp2p/5p2/6pQ/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 3", 0, E::YOU_WIN, "checkmate"},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 0, E::YOU_DRAW, "pat"},
      {"8/8/4k3/8/8/4K3/8/8 w - - 0 1", 0, E::YOU_DRAW, "lack of pieces"},
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 100 80", 0, E::YOU_DRAW, "50 moves draw"},
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 99 80", 0, E::NOT_FINISHED, ""},
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 12 30", 2, E::YOU_DRAW, "position repetition"},
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 12 30", 1, E::NOT_FINISHED, ""},
      // A mate on the hundredth half-move without capture or pawn move wins, as in the game.
      {"7k/6Q1/6K1/8/8/8/8/8 b - - 100 90", 0, E::YOU_WIN, "checkmate"},
  };
  for (const Case& c : cases) {
    const tarnlock::ChessBoard board{tarnlock::Fen(c.fen)};
    // Earlier occurrences differ in their clocks only: placement and side make the repetition.
    const std::vector<tarnlock::Fen> positions(static_cast<std::size_t>(c.repeats),
                                               tarnlock::Fen("4k3/8/8/8/8/8/4P3/4K3 w - - 4 26"));
    // Starts with a text no case expects, so an unfinished game must also write its empty reason.
    std::string reason = "unchanged";
    EXPECT_EQ(V::isGameFinished(board, positions, reason), c.result) << c.fen;
    EXPECT_EQ(reason, c.reason) << c.fen;
  }
}

TEST(ChessVictoryTestsTest, GamesAreWrittenToAFileOfTheFolder) {
  platform::testing::TempFolder folder;
  V harness;
  harness.outputFolder = folder.path().string();
  harness.nIterationsMax = 3;
  ASSERT_TRUE(harness.run(11));
  harness.append = true;
  ASSERT_TRUE(harness.run(12));
  std::ifstream in(folder.path() / "games.txt");
  std::stringstream text;
  text << in.rdbuf();
  int games = 0;
  for (std::string line; std::getline(text, line);) {
    if (line.rfind("YOU_", 0) == 0) ++games;
  }
  // Three games from the first run and three appended by the second. The iteration counter below
  // reads 3 because it starts again with each run.
  EXPECT_EQ(games, 6) << text.str();
  EXPECT_EQ(harness.nIterations, 3);
  // The harness does not create a missing folder; the run reports failure.
  harness.outputFolder = (folder.path() / "missing").string();
  EXPECT_FALSE(harness.run(1));
}

}  // namespace
