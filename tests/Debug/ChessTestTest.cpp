/*
 * Runs the move-list check and the process launcher against a real engine program, so these tests
 * need one installed at kEngine. ChessTest reads positions line by line and compares the rules
 * library's moves with those the engine lists over QmProcess; it stops at a position it cannot
 * use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Debug/ChessTest.h"
#include "Debug/QmProcess.h"

namespace {

constexpr const char* kEngine = "/usr/games/stockfish";

TEST(ChessTestTest, TheRulesLibraryListsTheEnginesMovesForEveryPositionOfTheFile) {
  QmProcess engine;
  ASSERT_TRUE(engine.start(kEngine, ""));
  std::ifstream positions(QmProcess::joinPath(CHESS_SOURCE_DIR, "tests/Debug/data/positions.fen"));
  ASSERT_TRUE(positions.good());
  ChessTest check(engine);
  const ChessTest::Result result = check.run(positions);
  // The message is evaluated only when the expectation fails, which is when the optional holds a
  // text to dereference.
  EXPECT_FALSE(result.failure.has_value()) << *result.failure;
  // Guards against a run that reports no failure because it read few or no positions.
  EXPECT_GT(result.linesChecked, 600);
}

TEST(ChessTestTest, SkippedLinesAreNotCheckedAndAnUnusablePositionStopsTheCheck) {
  QmProcess engine;
  ASSERT_TRUE(engine.start(kEngine, ""));
  ChessTest check(engine);
  // Lines below the skip count are never read as positions: the first two would stop the check.
  std::istringstream positions(
      "8/8/8/8/8/8/8/8 w - - 0 1\nnot checked\n"
      "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1\n4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1\n");
  const ChessTest::Result result = check.run(positions, 3);
  EXPECT_FALSE(result.failure.has_value()) << *result.failure;
  EXPECT_EQ(result.linesChecked, 2);

  // White is to move while its rook on e2 already attacks the king on e8 down the open file.
  std::istringstream unusable("4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\n");
  const ChessTest::Result refused = check.run(unusable);
  ASSERT_TRUE(refused.failure.has_value());
  EXPECT_EQ(refused.failure->rfind("Unusable position on line 1", 0), 0u) << *refused.failure;
}

TEST(ChessTestTest, TheLauncherRunsNoShellAndReadsWithATimeLimit) {
  QmProcess echo;
  ASSERT_TRUE(echo.start("/bin/echo", "one; echo two"));
  EXPECT_EQ(echo.readLine(), "one; echo two") << "the text is an argument, not a command";
  EXPECT_EQ(echo.readLine(), "") << "the output ended";

  QmProcess missing;
  EXPECT_FALSE(missing.start("/nonexistent/program", ""));
  EXPECT_FALSE(missing.write("uci"));
  EXPECT_EQ(missing.readLine(), "");

  QmProcess engine;
  ASSERT_TRUE(engine.start(kEngine, ""));
  EXPECT_EQ(engine.readLine(100).rfind("Stockfish", 0), 0u);
  EXPECT_EQ(engine.readLine(100), "") << "nothing more comes unasked";
  EXPECT_EQ(engine.write("isready", "readyok").get(), "readyok");
  // A line feed would turn one command into two, so the write is refused.
  EXPECT_FALSE(engine.write("isready\nquit"));
  EXPECT_EQ(QmProcess::joinPath("games/out", "games.txt"), "games/out/games.txt");
}

}  // namespace
