/*
 * Plays puzzles move by move and checks how each try ends, with a scripted engine in place of a
 * real search. A user move that matches the line is answered by the next scripted move until the
 * line runs out and the puzzle is won. Off the line, a mate still wins, a stalemate loses at once,
 * and another move is first refuted by the engine and then lost. The counter script_.searches
 * tells these paths apart, and the retry tests check that nothing pending from one try reaches the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ChessGame/dialogs/ChessEndGamePopup.h"
#include "ChessGame/dialogs/PuzzleGamePanels.h"
#include "ChessGame/screen/GameScreenFixture.h"
#include "Puzzles/PuzzlesFile.h"
#include "platform/scene/GameObject.h"

namespace gamescreen {
namespace {

using R = GameEndRules;

// Black to move; the line's user moves are quiet ones, so only the script makes them right.
constexpr const char* kQuietLine = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR b KQkq - 3 3";

class PuzzlePlayTest : public GameScreenTest {
 protected:
  // The result and its panel, which come a second after the last move.
  void awaitResult() { frames(1.5); }
  bool wonPanelShown() { return game()._puzzleYouWonGamePanel->activeSelf(); }
  bool losePanelShown() { return game()._puzzleYouLoseGamePanel->IsDisplayed(); }
  bool endGamePopupShown() { return game().chessEndGamePopup->IsDisplayed(); }
};

TEST_F(PuzzlePlayTest, TheWholeLineWinsAndIsRecordedAsSolved) {
  openPuzzle(kQuietLine, {"a7a6", "d2d3", "b7b6", "b1c3"});
  EXPECT_EQ(game()._moves().size(), 1u) << "the computer's first move is played by itself";
  EXPECT_EQ(game()._ponderMove, "d2d3");
  userMove("d2", "d3");
  // Time for the computer's scripted reply: a7a6, d2d3 and then b7b6 make the three moves expected
  // below.
  frames(1.5);
  ASSERT_EQ(game()._moves().size(), 3u) << "the scripted reply follows";
  // Read just before the last move, so the difference measures what the win itself grants.
  const int points = QmPlayerPrefs::getWeeklyUserPoints();
  userMove("b1", "c3");
  awaitResult();
  EXPECT_EQ(game()._gameFinished, R::YOU_WIN) << "the last scripted move wins without a mate";
  EXPECT_GT(PuzzlesFile::Instance().getNumPuzzleSolved(), 0);
  EXPECT_EQ(QmPlayerPrefs::getWeeklyUserPoints() - points, 5);
  EXPECT_FALSE(wonPanelShown());
  EXPECT_TRUE(endGamePopupShown()) << "a first solve goes to the end-of-game popup";
  EXPECT_EQ(script_.searches, 0) << "a correct line never asks the engine";
}

TEST_F(PuzzlePlayTest, AWrongMoveIsRefutedByTheEngineThenLost) {
  // The engine's one answer, legal after a7a6 and g1e2 because Black's e-pawn already stands on e5
  // and leaves the bishop's diagonal open.
  script_.replies = {"f8c5"};
  openPuzzle(kQuietLine, {"a7a6", "d2d3", "b7b6", "b1c3"});
  // A legal move that neither matches d2d3 nor ends the game, which is what sends the puzzle to
  // the engine.
  userMove("g1", "e2");
  EXPECT_EQ(game()._gameFinished, R::NOT_FINISHED) << "the refutation comes first";
  frames(2);
  awaitResult();
  EXPECT_EQ(script_.searches, 1);
  ASSERT_EQ(game()._moves().size(), 3u);
  EXPECT_EQ(game()._moves().back().toEngineString(), "f8c5");
  EXPECT_EQ(game()._gameFinished, R::YOU_LOSE);
  EXPECT_TRUE(losePanelShown());
  EXPECT_EQ(PuzzlesFile::Instance().getNumPuzzleSolved(), 0);
}

TEST_F(PuzzlePlayTest, ARefutationAskedInAnEarlierPuzzleNeverPlaysInTheNext) {
  script_.replies = {"f8c5"};
  openPuzzle(kQuietLine, {"a7a6", "d2d3", "b7b6", "b1c3"});
  userMove("g1", "e2");
  // Retried before the refutation is shown.
  game().onGameResetYes();
  game().onStartPuzzle();
  // Long enough for a leftover f8c5 to show up. One recorded move means that only the new try's
  // a7a6 was played.
  frames(3);
  EXPECT_EQ(game()._moves().size(), 1u);
  EXPECT_EQ(game()._gameFinished, R::NOT_FINISHED);
  EXPECT_EQ(game()._ponderMove, "d2d3");
}

TEST_F(PuzzlePlayTest, APuzzleRetriedAsTheRefutationIsPlayedStartsAfresh) {
  script_.replies = {"f8c5"};
  openPuzzle(kQuietLine, {"a7a6", "d2d3", "b7b6", "b1c3"});
  userMove("g1", "e2");
  // The pause over, the refutation is handed on the next frame and played on the one after.
  for (double t = 0; t < 5 && game()._puzzlesEngineMove.empty(); t += kFrame) frame();
  ASSERT_FALSE(game()._puzzlesEngineMove.empty());
  frame();
  // The retry has to fall while the coroutine is running. Without this check the test could pass
  // without having met the case it is about.
  ASSERT_TRUE(game().puzzleAsyncEngineMoveCoroutine.running()) << "the refutation is on its way";
  game().onGameResetYes();
  game().onStartPuzzle();
  frames(3);
  std::vector<std::string> recorded;
  for (const tarnlock::Move& move : game()._moves()) recorded.push_back(move.toEngineString());
  EXPECT_EQ(recorded, std::vector<std::string>{"a7a6"}) << "the new try opens with its own scripted move";
  EXPECT_EQ(game()._gameFinished, R::NOT_FINISHED);
  EXPECT_FALSE(losePanelShown());
}

TEST_F(PuzzlePlayTest, AMateOffTheScriptWins) {
  openPuzzle(kQuietLine, {"a7a6", "d2d3", "b7b6", "b1c3"});
  // The queen takes on f7 covered by the bishop on c4, which is mate, although the line expects
  // d2d3 here.
  userMove("f3", "f7");
  awaitResult();
  EXPECT_EQ(game()._gameFinished, R::YOU_WIN);
  EXPECT_EQ(script_.searches, 0);
}

// After Kh8 both rooks mate on the back rank; the line names the first of them.
class TwoMatesInOneTest : public PuzzlePlayTest,
                          public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The first pair is the scripted move and wins by finishing the line; a1a8 differs from the script
// and wins only because the board shows a mate.
TEST_P(TwoMatesInOneTest, EitherMateWins) {
  openPuzzle("6k1/5ppp/8/8/8/8/5PPP/R3R1K1 b - - 0 1", {"g8h8", "e1e8"});
  userMove(GetParam().first, GetParam().second);
  awaitResult();
  EXPECT_EQ(game()._gameFinished, R::YOU_WIN);
  EXPECT_EQ(script_.searches, 0) << "a mate is never refuted";
  EXPECT_FALSE(losePanelShown());
}

INSTANTIATE_TEST_SUITE_P(ScriptedAndOther, TwoMatesInOneTest,
                         ::testing::Values(std::pair{"e1", "e8"}, std::pair{"a1", "a8"}));

TEST_F(PuzzlePlayTest, AStalematingMoveLosesWithoutARefutation) {
  openPuzzle("k7/p7/P7/2Q5/8/8/8/7K b - - 0 1", {"a8b8", "c5c7"});
  // With the king on b8, the queen on c6 covers a8, b7, c7 and c8, and the a7 pawn is blocked by
  // the one on a6. Black has no move and is not in check.
  userMove("c5", "c6");
  awaitResult();
  EXPECT_EQ(game()._gameFinished, R::YOU_LOSE);
  EXPECT_EQ(script_.searches, 0);
  EXPECT_TRUE(losePanelShown());
}

TEST_F(PuzzlePlayTest, APuzzleSolvedBeforeShowsTheWonPanelAndGrantsNothing) {
  // The last argument marks the puzzle as already solved. The line holds a single user move, so
  // d2d3 finishes it.
  openPuzzle(kQuietLine, {"a7a6", "d2d3"}, true);
  const int points = QmPlayerPrefs::getWeeklyUserPoints();
  userMove("d2", "d3");
  awaitResult();
  EXPECT_EQ(game()._gameFinished, R::YOU_WIN);
  EXPECT_TRUE(wonPanelShown());
  EXPECT_FALSE(endGamePopupShown());
  EXPECT_EQ(QmPlayerPrefs::getWeeklyUserPoints(), points);
  EXPECT_EQ(PuzzlesFile::Instance().getNumPuzzleSolved(), 0);
}

TEST_F(PuzzlePlayTest, ALineShorterThanItsIndexesNeverReadsPastItsEnd) {
  // Only index 0 exists. The hint at index 1 must come back empty, and the user's move has nothing
  // to be compared with.
  openPuzzle(kQuietLine, {"a7a6"});
  EXPECT_EQ(game()._ponderMove, "");
  userMove("d2", "d3");
  frames(2);
  awaitResult();
  EXPECT_EQ(game()._gameFinished, R::YOU_LOSE) << "no scripted move to match: a wrong move";
}

}  // namespace
}  // namespace gamescreen
