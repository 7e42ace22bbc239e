/*
 * Plays the user's commands (hints, undo, draw, restart, review and autoplay) on the board screen
 * and checks what they leave on the board, in the move record and in the stored counters. Time
 * passes by the frames a test runs, so the waits are seconds of the fake clocks, and the scripted
 * engine decides what a search returns. The tables run their cases on one screen: the store is
 * wiped before a game opens, and the game is hidden before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChessGame/screen/GameScreenFixture.h"
#include "chessapi/book/OpeningBookResource.h"

namespace gamescreen {
namespace {

using R = GameEndRules;
using testsupport::MoveScriptEngine;

// A position out of the book: hints there come from the engine.
constexpr const char* kOutOfBook = "k7/8/8/8/8/8/1R6/K7 w - - 0 40";

class GameCommandsTest : public GameScreenTest {
 protected:
  // Asks for a counted hint and lets it come.
  void hint() {
    game().triggerUseHint(true, 0);
    frames(1.5);
  }
};

TEST_F(GameCommandsTest, AHintShowsItsArrowFromTheLineTheBookOrTheEngine) {
  struct Case {
    const char* name;
    bool puzzle;
    const char* fen;
    int searches;
  };
  // The search count tells where the arrow came from: 0 for the line and the book, 1 for the
  // engine. In the puzzle the computer has already played a7a6 when the hint is asked for, which
  // leaves d2d3 to show.
  const Case cases[] = {
      {"puzzle line", true, "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR b KQkq - 3 3", 0},
      {"book", false, "", 0},
      {"engine", false, kOutOfBook, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmPlayerPrefs::deleteAll();
    script_.searches = 0;
    if (c.puzzle)
      openPuzzle(c.fen, {"a7a6", "d2d3"});
    else
      open(1, 5, c.fen);
    hint();
    EXPECT_TRUE(board().isShowingHintArrow());
    EXPECT_EQ(script_.searches, c.searches);
    EXPECT_EQ(QmPlayerPrefs::getNumHints(), 2) << "one of the three hints of the start is used";
    EXPECT_EQ(game().nHintsUsed, 1);
    hint();
    EXPECT_EQ(QmPlayerPrefs::getNumHints(), 2) << "a second tap while the arrow shows counts nothing";
    game().Hide();
    frame();
  }
}

TEST_F(GameCommandsTest, AnEngineHintThatFindsNothingIsGivenBack) {
  struct Case {
    const char* name;
    std::vector<std::string> replies;
  };
  // 0000 is the null move of the engine protocol and zz99 names no square of the board, so neither
  // can become an arrow.
  const Case cases[] = {{"answers 0000", {"0000"}}, {"answers junk", {"zz99"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmPlayerPrefs::deleteAll();
    script_.replies = {c.replies.begin(), c.replies.end()};
    open(1, 5, kOutOfBook);
    hint();
    EXPECT_FALSE(board().isShowingHintArrow());
    EXPECT_EQ(QmPlayerPrefs::getNumHints(), 3);
    EXPECT_EQ(game()._stock.hintsLeft(), 3);
    game().Hide();
    frame();
  }
}

TEST_F(GameCommandsTest, ARestartWhileTheEngineSeeksAHintEndsItAndGivesItBack) {
  script_.replies = {MoveScriptEngine::kSilent};
  open(1, 5, kOutOfBook);
  game().triggerUseHint(true, 0);
  // The engine stays silent, so the search is still open after 0.2 s and the restart falls into
  // it.
  frames(0.2);
  ASSERT_EQ(game()._stock.hintsLeft(), 2) << "the hint is paid while it is sought";
  game().onGameResetYes();  // the restart, confirmed
  frames(3);
  EXPECT_FALSE(board().isShowingHintArrow()) << "no arrow of the last position on the new board";
  EXPECT_EQ(game()._stock.hintsLeft(), 3);
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 3);
}

TEST_F(GameCommandsTest, APuzzleHintWithNoMoveLeftDoesNothing) {
  // The line's one move is the computer's and openPuzzle has played it, so there is nothing to
  // show and the count stays at 3.
  openPuzzle("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR b KQkq - 3 3", {"a7a6"});
  hint();
  EXPECT_FALSE(board().isShowingHintArrow());
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 3);
}

TEST_F(GameCommandsTest, UndoTakesBackTheUsersTurnCountedAboveLevelTwo) {
  struct Case {
    int level;
    bool counted;
  };
  for (const Case c : {Case{2, false}, Case{5, true}}) {
    SCOPED_TRACE(c.level);
    QmPlayerPrefs::deleteAll();
    open(1, c.level, kOutOfBook);
    userMove("b2", "b3");
    awaitUserTurn();
    // Taken after the reply, as the undo goes back to a user's turn: of the 4 moves two go, which
    // leaves 2 and puts the index of the move shown at 1.
    const std::string afterFirstTurn = board().getFen();
    userMove("b3", "b4");
    awaitUserTurn();
    ASSERT_EQ(game()._moves().size(), 4u);
    if (c.counted)
      game().onUndoButton();
    else
      game().onUndoButtonInfinite();
    frames(0.5);
    EXPECT_EQ(game()._moves().size(), 2u);
    EXPECT_EQ(game()._iPosition, 1);
    EXPECT_EQ(board().getFen(), afterFirstTurn);
    EXPECT_EQ(QmPlayerPrefs::getNumUndos(), c.counted ? 2 : 3);
    EXPECT_TRUE(game().isUserTurn());
    game().Hide();
    frame();
  }
}

TEST_F(GameCommandsTest, MoreUndosThanMovesRestoreTheStartPosition) {
  open(1, 5, kOutOfBook);
  userMove("b2", "b3");
  awaitUserTurn();
  // The record holds 2 moves, so a count of 10 stops at its start, where the index is -1: before
  // the first move.
  game().undoLastMove(10, false);
  EXPECT_TRUE(game()._moves().empty());
  EXPECT_EQ(game()._iPosition, -1);
  EXPECT_EQ(board().getFen(), kOutOfBook);
}

TEST_F(GameCommandsTest, AnAcceptedDrawEndsTheGameAndTheThinkingComputerNeverMoves) {
  open(1, 5, kOutOfBook);
  userMove("b2", "b3");
  ASSERT_FALSE(game().isUserTurn());
  game().onDrawProposalYes();
  frames(4);
  EXPECT_EQ(game()._gameFinished, R::YOU_DRAW);
  EXPECT_EQ(game()._drawReason, R::AGREEMENT);
  EXPECT_EQ(game()._moves().size(), 1u) << "no computer move after the end";
  EXPECT_EQ(QmPlayerPrefs::getGamesDrawn(), 1);
}

TEST_F(GameCommandsTest, TheReviewStepsThroughTheGameAndAutoplayStopsAtTheEnd) {
  open(1, 5, kOutOfBook);
  userMove("b2", "b3");
  awaitUserTurn();
  userMove("b3", "b4");
  awaitUserTurn();
  const std::string last = board().getFen();
  game().onDrawProposalYes();
  frames(2);
  game().onNavFirst();
  frame();
  EXPECT_EQ(board().getFen(), kOutOfBook);
  game().onNavNext();
  frames(0.5);
  EXPECT_EQ(game()._iPosition, 0);
  game().onNavLast();
  frame();
  EXPECT_EQ(board().getFen(), last);
  // Autoplay from the last position starts again from the first.
  game().onNavPlay();
  EXPECT_EQ(game()._iPosition, -1);
  // The looks fall 1.0, 2.3 and 4.9 s after the start and find moves 0, 1 and 3, the last of four.
  frames(1.0);
  EXPECT_EQ(game()._iPosition, 0) << "the first step comes at once";
  frames(1.3);
  EXPECT_EQ(game()._iPosition, 1);
  frames(2.6);
  EXPECT_EQ(game()._iPosition, 3);
  EXPECT_FALSE(game().review().playing()) << "autoplay stops at the last move";
  EXPECT_EQ(board().getFen(), last);
}

TEST_F(GameCommandsTest, ABeginnerGetsOneHandHintOnEachOfHisFirstTwoTurnsAfterHeIdles) {
  open(-1, 1);
  awaitUserTurn();
  // awaitUserTurn runs on for 0.3 s once the turn has come, so these looks fall at about 2.8 and
  // 3.8 s, either side of 3000 ms. Those of the second turn fall at about 3.8 and 4.8 s, around
  // 4000 ms.
  frames(2.5);
  EXPECT_FALSE(board().isShowingHintHand()) << "not before 3000 ms on the first turn";
  frames(1);
  EXPECT_TRUE(board().isShowingHintHand());
  // A move of the book, so that the next turn has a book move to show too.
  const std::optional<std::string> book =
      OpeningBookResource::Instance()->randLegalNextMoveFor(board().getChessBoard(), game()._moves(), true);
  ASSERT_TRUE(book.has_value());
  // Put away by hand, so that a hand seen later belongs to the second turn.
  board().hideHintHand();
  userMove(book->substr(0, 2).c_str(), book->substr(2, 2).c_str());
  awaitUserTurn();
  frames(3.5);
  EXPECT_FALSE(board().isShowingHintHand()) << "4000 ms on the second turn";
  frames(1);
  EXPECT_TRUE(board().isShowingHintHand()) << "the second armed turn gives its hint too";
}

}  // namespace
}  // namespace gamescreen
