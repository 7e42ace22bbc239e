/*
 * Checks the counts of undos and hints a player has left, and the rules for when an undo is free
 * and how many half-moves it takes back. The stock is loaded from the player's stored data, and
 * each use or refund is then written through, so the tests compare the object with the store after
 * every change.
 */
#include <gtest/gtest.h>

#include "ChessGame/commands/UndoHintStock.h"
#include "support/PlayerDataFixture.h"

namespace {

class UndoHintStockTest : public testsupport::PlayerDataTest {};

TEST_F(UndoHintStockTest, StartsFromTheRemoteStartingStockOrThreeAndKeepsTheStoreInStep) {
  UndoHintStock stock;
  stock.load();
  EXPECT_EQ(stock.undosLeft(), 3);
  EXPECT_EQ(stock.hintsLeft(), 3);

  // The first load fell back to 3, yet the next one takes the remote values, so the fallback does
  // not stick.
  QmSingleton::Instance().setRemoteConfigs(
      {{ParameterKey::Undos_Start, "1"}, {ParameterKey::Hints_Start, "2"}});
  stock.load();
  ASSERT_EQ(stock.undosLeft(), 1);
  EXPECT_TRUE(stock.useUndo());
  EXPECT_EQ(stock.undosLeft(), 0);
  EXPECT_EQ(QmPlayerPrefs::getNumUndos(), 0);
  EXPECT_FALSE(stock.useUndo());  // used up: the screen turns to the empty face
  EXPECT_EQ(QmPlayerPrefs::getNumUndos(), 0);

  EXPECT_TRUE(stock.useHint());
  EXPECT_TRUE(stock.useHint());
  EXPECT_FALSE(stock.useHint());
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 0);
  // Only the two granted hints count as used; the refused third call leaves this counter alone.
  EXPECT_EQ(QmPlayerPrefs::getNumHintUsed(), 2);
}

TEST_F(UndoHintStockTest, ARefundedHintComesBackHereAndInTheStore) {
  QmPlayerPrefs::setNumHints(1);
  UndoHintStock stock;
  stock.load();
  // Using the hint moves 1 left and 0 used to 0 and 1; the refund must reverse both numbers.
  ASSERT_TRUE(stock.useHint());
  stock.refundHint();
  EXPECT_EQ(stock.hintsLeft(), 1);
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 1);
  EXPECT_EQ(QmPlayerPrefs::getNumHintUsed(), 0);
  // Nothing used, nothing to give back: a refund never raises the stock beyond what was loaded.
  stock.refundHint();
  EXPECT_EQ(stock.hintsLeft(), 1);
  EXPECT_EQ(QmPlayerPrefs::getNumHints(), 1);
}

TEST_F(UndoHintStockTest, ALoadAfterARefillStartsCountingAfresh) {
  QmPlayerPrefs::setNumUndos(1);
  UndoHintStock stock;
  stock.load();
  ASSERT_TRUE(stock.useUndo());
  QmPlayerPrefs::setNumUndos(3);  // the bonus popup's refill
  // Without this load the object would still count 0 undos and refuse the next one, since the
  // refill went straight to the store.
  stock.load();
  EXPECT_EQ(stock.undosLeft(), 3);
  EXPECT_TRUE(stock.useUndo());
  EXPECT_EQ(QmPlayerPrefs::getNumUndos(), 2);
}

TEST(UndoRulesTest, OnlyTheTwoEasiestLevelsUndoWithoutCounting) {
  for (int level = 1; level <= 18; ++level)
    EXPECT_EQ(UndoHintStock::unlimitedUndos(level), level <= 2) << level;
}

TEST(UndoRulesTest, TakesBackTheComputersReplyWithTheUsersMoveOnlyWhenTheUserIsToMove) {
  struct Case {
    bool whiteToMove, userWhite, userBlack;
    int halfMoves;
  };
  // White to move with a white user means the computer has just replied, so two half-moves go. If
  // the computer is to move, or both sides are users, only the last one goes.
  for (const Case c : {Case{true, true, false, 2}, Case{false, false, true, 2}, Case{false, true, false, 1},
                       Case{true, false, true, 1}, Case{true, true, true, 1}, Case{false, true, true, 1}}) {
    EXPECT_EQ(UndoHintStock::undoHalfMoves(c.whiteToMove, c.userWhite, c.userBlack), c.halfMoves)
        << c.whiteToMove << c.userWhite << c.userBlack;
  }
}

}  // namespace
